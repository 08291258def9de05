// The start of a program and the console operations themselves.
#include "console.h"

#include "ending.h"
#include "input.h"
#include "output.h"
#include "platform.h"
#include "requests.h"

std::atomic<int> console_detail::stack_limit{stack_budget - stack_reserve};

namespace {

InputStream input{.fill = read_standard_input};

bool start_console()
{
    give_back_at_every_end(input);
    start_requests();
    watch_stack_count(&console_detail::stack_in_use, stack_budget, console_detail::stack_limit.load());
    start_output(output_is_device());
    input.lf_ends_line = input_is_terminal();
    return true;
}

// Runs before main, while the program-wide variables are set up, so that the console
// is ready before the main block's first operation.
const bool console_started = start_console();

// A failure of an operation, at the place in the program's code that called it: the
// collected output is passed on, then the report written.
[[noreturn]] void fail_at(const void* caller, int code)
{
    note_caller(caller);
    end_with_error(code);
}

// The output itself failed: what it held is dropped, and the report written.
[[noreturn]] void output_failed_at(const void* caller, int code)
{
    note_caller(caller);
    end_with_report(code);
}

}  // namespace

// ---- The operations ----
// Each stays a call in every build, link-time optimisation included: its return
// address, taken when it fails (in a web page, where taking it is dear, only then), is
// the place in the program's code that an error report names.

[[gnu::noinline]] void read_line(ShortText& target)
{
    take_line(input, target);
    if (input.failure != 0) [[unlikely]]
        fail_at(__builtin_return_address(0), input.failure);
}

[[gnu::noinline]] std::int32_t read_number()
{
    const auto value = take_number(input);
    if (input.failure != 0) [[unlikely]]
        fail_at(__builtin_return_address(0), input.failure);
    if (!value)
        fail_at(__builtin_return_address(0), error_bad_number);
    return *value;
}

bool input_ended() { return input.ended; }

[[gnu::noinline]] void write_text(const ShortText& text, std::int16_t width)
{
    if (const int failure = put_field(text.chars, text.length, width)) [[unlikely]]
        output_failed_at(__builtin_return_address(0), failure);
}

[[gnu::noinline]] void write_text(std::string_view literal, std::int16_t width)
{
    const int size = literal.size() < short_text_capacity ? static_cast<int>(literal.size()) : short_text_capacity;
    if (const int failure = put_field(reinterpret_cast<const unsigned char*>(literal.data()), size, width))
        output_failed_at(__builtin_return_address(0), failure);
}

[[gnu::noinline]] void write_char(unsigned char character, std::int16_t width)
{
    if (const int failure = put_byte(character, width))
        output_failed_at(__builtin_return_address(0), failure);
}

[[gnu::noinline]] void write_number(std::int32_t value, std::int16_t width)
{
    const auto bits = static_cast<std::uint32_t>(value);
    if (const int failure = put_number(value < 0 ? 0u - bits : bits, value < 0, width))
        output_failed_at(__builtin_return_address(0), failure);
}

[[gnu::noinline]] void write_number(std::uint64_t value, std::int16_t width)
{
    if (const int failure = put_number(value, false, width))
        output_failed_at(__builtin_return_address(0), failure);
}

[[gnu::noinline]] void end_line()
{
    if (const int failure = put_line_end())
        output_failed_at(__builtin_return_address(0), failure);
}

[[gnu::noinline]] void finish(std::uint8_t status)
{
    if (const int failure = pass_on())
        output_failed_at(__builtin_return_address(0), failure);
    end_with_status(status);
}

[[gnu::noinline]] void run_error(std::uint8_t code) { fail_at(__builtin_return_address(0), code); }
