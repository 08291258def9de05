// The stack guard of the programs' own builds. A measuring build of the library links
// a counting guard in its place (harness/measuring/), which also says what it counted.
#include "stack_check.h"

int console_detail::stack_in_use = 0;

// Runs on entry to every routine; stays a call, so that a failing guard names its place.
[[gnu::noinline]] void stack_guard(int frame) { check_and_charge(frame); }

void say_what_was_measured() {}
