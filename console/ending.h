// How a program ends, below the rest of the library: where an error is raised, the
// requests to end by signal, writing to standard output and waiting for a descriptor,
// giving back the input that was read ahead, and the end itself. Uses no other part
// of the library but the formatting of the report.
#pragma once

#include <cstdint>

#include "input.h"

// ---- Where an error is raised ----

// Notes the return address into the program's code of the console operation now
// running: the location that a run-time error report names.
namespace console_detail {
extern const void* operation_caller;
}
inline void note_caller(const void* return_address) { console_detail::operation_caller = return_address; }

// ---- Requests to end by signal ----
// The first request asks for the collected output to be passed on and the program
// ended. A repeated one ends it at once, dropping what is not passed on, but only
// while the output is found waiting; while the output moves it changes nothing.

// The signals that ask for the end, and that the library takes over.
extern const int end_request_signals[];
extern const int end_request_signal_count;

// Notes a request by signal_number; gives true for the first one.
bool note_request(int signal_number);
// Whether the run-time error report has begun: then a first request lets it finish.
bool report_begun();
// Lets the requests to end through, in a signal handler that blocked them.
void unblock_end_requests();
// Ends the program when a request came while the main path was writing.
void end_if_requested();
// Ends the program as the first request asked: with 255 after the interrupt, else by
// the signal itself. Async-signal-safe.
[[noreturn]] void end_by_request();

// ---- Descriptors ----

// A write that took no byte at all.
constexpr int nothing_written = -1;

// Writes all size bytes to standard output, going on after a partial write and
// waiting while the output is not ready; gives 0, the system's error number, or
// nothing_written. Async-signal-safe.
int write_standard_output(const unsigned char* bytes, int size);

// Waits until descriptor is ready for events; gives 0, or the system's error number
// when the wait is refused. Async-signal-safe.
int wait_until_ready(int descriptor, short events);

// From now on every end moves a seekable standard input back to just after what
// input has used, so that the next reader of the file starts there.
void give_back_input_at_end(InputStream& input);

// ---- The end ----

// Ends the program with status.
[[noreturn]] void end_with_status(int status);
// Writes the run-time error report for code and ends the program with code. The
// collected output has been passed on or dropped.
[[noreturn]] void end_with_report(int code);
