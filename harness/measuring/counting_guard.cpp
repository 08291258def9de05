// The stack guard of a measuring build of the library (console_counting): the guard of
// the programs' own builds, counting the guards run, one per routine called (so one per
// cell the knight's tour search visits). At every end of the run, by finish or by a
// run-time error such as a file-size limit reached, it says "guards N" on standard
// error.
#include <cstdio>

#include "stack_check.h"

int console_detail::stack_in_use = 0;

namespace {
unsigned long long guards = 0;
}

[[gnu::noinline]] void stack_guard(int frame)
{
    ++guards;
    check_and_charge(frame);
}

void say_what_was_measured() { std::fprintf(stderr, "guards %llu\n", guards); }
