// How a program ends, above the platform: where an error is raised, and the ends with
// a status or with the run-time error report. Uses no other part of the library but
// the platform and the formatting of the report.
#pragma once

#include <cstdint>

// ---- Where an error is raised ----

// Notes the return address into the program's code of the console operation now
// running: the location that a run-time error report names.
namespace console_detail {
extern const void* operation_caller;
}
inline void note_caller(const void* return_address) { console_detail::operation_caller = return_address; }

// ---- The end ----

// Ends the program with status.
[[noreturn]] void end_with_status(int status);
// Writes the run-time error report for code and ends the program with code. The
// collected output has been passed on or dropped.
[[noreturn]] void end_with_report(int code);

// What a measuring build of the library has counted, said at the end of a run; the
// programs' own builds count nothing and say nothing (stack_guard.cpp).
void say_what_was_measured();
