// How a program ends, above the platform: where an error is raised, the input given
// back at every end, the end with a status or as a request to end asked, and the codes
// of the system's failures.
#pragma once

#include <cstdint>

struct InputStream;

// ---- Where an error is raised ----

// Notes the return address into the program's code of the console operation now
// running: the location that a run-time error report names.
namespace console_detail {
extern const void* operation_caller;
}
inline void note_caller(const void* return_address) { console_detail::operation_caller = return_address; }

// ---- The end ----

// From now on every end moves a seekable standard input to just after the bytes that
// input has used.
void give_back_at_every_end(const InputStream& input);
// Ends the program with status.
[[noreturn]] void end_with_status(int status);
// Ends the program as request asked: with 255 after the console's interrupt.
[[noreturn]] void end_as_requested(int request);

// What a measuring build of the library has counted, said at the end of a run; the
// programs' own builds count nothing and say nothing (stack_guard.cpp).
void say_what_was_measured();

// ---- Failure codes ----

// The code of a failure that the system reports: its error number, but for those that
// equal codes of the library's own, on Linux ENETDOWN (100), ENETUNREACH (101) and
// EISCONN (106), given 50 above them, where no error number lies.
int failure_code(int error);
// The code of a failed write: to a file or a pipe, one for want of room is a short
// write, 101.
int write_failure_code(int error, bool no_room, bool to_device);
