// A measuring build of the library (console_counting) counts the guards run and the
// output operations made, and says both on standard error when the program finishes.
// With CONSOLE_STOP_AFTER=K in the environment it finishes the program after its K-th
// output operation. The programs' own builds count nothing.
#pragma once

void count_guard();
// Gives true when the program is to finish now.
bool count_operation();
void say_counts();
