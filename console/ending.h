// What the parts of the library share of the system: how a program ends, and the wait
// for a descriptor that its parent left non-blocking.
#pragma once

// Passes on all collected output, writes the run-time error report and ends with code.
[[noreturn]] void end_with_error(int code);

// Ends the program when a signal asked for its end while the main path was writing.
void end_if_requested();

// Waits until descriptor is ready for events; gives 0, or the system's error number
// when the wait is refused.
int wait_until_ready(int descriptor, short events);
