// The console library: reading lines and whole numbers from standard input, writing
// texts and numbers to standard output, the end of a program, the run-time error
// report, and the stack budget that the calls of a program's routines are charged to.
//
// No operation hands a failure back: a failure ends the program through run_error.
#pragma once

#include <cstdint>
#include <string_view>

#include "error_codes.h"
#include "short_text.h"
#include "stack_budget.h"

// ---- Reading ----

// Reads one line into target: its first 255 characters; the rest of the line is lost.
void read_line(ShortText& target);

// Reads a whole number (decimal, or hexadecimal after "$") and discards the rest of its
// line. Gives 0 at the end of input; an unreadable number ends the program with 106.
std::int32_t read_number();

// True once a read has looked for a byte and found none, or met a Ctrl-Z.
bool input_ended();

// ---- Writing ----
// Each writes width minus its own size blanks first, when that is positive.

void write_text(const ShortText& text, std::int16_t width);
void write_text(std::string_view literal, std::int16_t width);
void write_char(unsigned char character, std::int16_t width);
void write_number(std::int32_t value, std::int16_t width);
void write_number(std::uint64_t value, std::int16_t width);
void end_line();

// ---- Ending ----

// Passes on all collected output and ends the program with status.
[[noreturn]] void finish(std::uint8_t status);

// Passes on all collected output, writes the run-time error report and ends the
// program with code as its exit status.
[[noreturn]] void run_error(std::uint8_t code);

// ---- Wrap-around arithmetic ----
// Signed 32-bit sums and products are never tested for overflow: they wrap around
// modulo 2^32.

constexpr std::int32_t wrap_sum(std::int32_t a, std::int32_t b)
{
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(a) + static_cast<std::uint32_t>(b));
}

constexpr std::int32_t wrap_product(std::int32_t a, std::int32_t b)
{
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(a) * static_cast<std::uint32_t>(b));
}

// ---- Stack budget ----
// The budget, the count in use and its charges are in stack_budget.h.

// Ends the program with 202 unless the budget has room for a local frame of frame
// bytes above the reserve; on success charges the frame. A request to end that has
// come ends the program here instead.
void stack_guard(int frame);

// The guard's test alone: whether stack_guard(frame) would end the program now. A
// routine that runs millions of times may make the test itself and call stack_guard
// only when it fails, charging its frame itself otherwise: the same sum, and the
// failing guard names the routine's line all the same.
inline bool stack_runs_out(int frame)
{
#if defined(CONSOLE_COUNTING_GUARDS)
    ++console_detail::guards_counted;
#endif
    return console_detail::stack_short_of(frame);
}
