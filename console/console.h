// The console library: reading lines and whole numbers from standard input, writing
// texts and numbers to standard output, the end of a program, the run-time error
// report, and the stack budget that the calls of a program's routines are charged to.
//
// No operation hands a failure back: a failure ends the program through run_error.
#pragma once

#include <atomic>
#include <cstdint>
#include <string_view>

#include "error_codes.h"
#include "requests.h"
#include "short_text.h"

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
// A count of the bytes in use. A call of a routine charges, in this order, what its
// caller holds pending, its parameters, its return address and its saved frame; the
// routine then runs stack_guard with its local frame. Returning releases it all.

constexpr int stack_budget = 16384;
constexpr int stack_reserve = 512 + 4;  // kept free for the library, and the guard's call
constexpr int return_address = 2;
constexpr int saved_frame = 2;

namespace console_detail {
extern int stack_in_use;
}

inline void stack_charge(int bytes) { console_detail::stack_in_use += bytes; }
inline void stack_release(int bytes) { console_detail::stack_in_use -= bytes; }
inline int stack_used() { return console_detail::stack_in_use; }

// Ends the program with 202 unless the budget has room for a local frame of frame
// bytes above the reserve; on success charges the frame. A request to end that has
// come ends the program here instead.
void stack_guard(int frame);

namespace console_detail {
inline bool stack_short_of(int frame) { return stack_in_use + frame >= stack_limit.load(std::memory_order_relaxed); }
// A measuring build of a program counts the guards' tests (harness/measuring/).
#if defined(CONSOLE_COUNTING_GUARDS)
extern unsigned long long guards_counted;
#endif
}  // namespace console_detail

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
