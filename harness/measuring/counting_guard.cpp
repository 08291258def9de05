// The stack guard of a measuring build of the library (console_counting): the guard of
// the programs' own builds, counting the guards run, one per routine called (so one per
// cell the knight's tour search visits), and the tests that a routine makes itself
// (stack_runs_out, in a program built with CONSOLE_COUNTING_GUARDS). At every end of
// the run, by finish or by a run-time error such as a file-size limit reached, it says
// "guards N" on standard error.
#include <cstdio>

#include "stack_check.h"

int console_detail::stack_in_use = 0;

unsigned long long console_detail::guards_counted = 0;

[[gnu::noinline]] void stack_guard(int frame)
{
    ++console_detail::guards_counted;
    check_and_charge(frame);
}

void say_what_was_measured() { std::fprintf(stderr, "guards %llu\n", console_detail::guards_counted); }
