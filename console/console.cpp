// The start of a program and the console operations themselves.
#include "console.h"

#include "ending.h"
#include "input.h"
#include "output.h"
#include "platform.h"
#include "requests.h"

namespace {

int fill_from_standard_input(unsigned char* bytes, int size)
{
    const int got = read_standard_input(bytes, size);
    if (got < 0)
        end_with_error(-got);
    return got;
}

InputStream input{.fill = fill_from_standard_input};

bool start_console()
{
    give_back_at_every_end(input);
    start_requests();
    start_output(output_is_device());
    input.lf_ends_line = input_is_terminal();
    return true;
}

// Runs before main, while the program-wide variables are set up, so that the console
// is ready before the main block's first operation.
const bool console_started = start_console();

}  // namespace

// ---- The operations ----
// Each stays a call in every build, link-time optimisation included: its return
// address is the place in the program's code that an error report names.

[[gnu::noinline]] void read_line(ShortText& target)
{
    note_caller(__builtin_return_address(0));
    take_line(input, target);
}

[[gnu::noinline]] std::int32_t read_number()
{
    note_caller(__builtin_return_address(0));
    const auto value = take_number(input);
    if (!value)
        end_with_error(error_bad_number);
    return *value;
}

bool input_ended() { return input.ended; }

[[gnu::noinline]] void write_text(const ShortText& text, std::int16_t width)
{
    note_caller(__builtin_return_address(0));
    put_field(text.chars, text.length, width);
}

[[gnu::noinline]] void write_text(std::string_view literal, std::int16_t width)
{
    note_caller(__builtin_return_address(0));
    const int size = literal.size() < short_text_capacity ? static_cast<int>(literal.size()) : short_text_capacity;
    put_field(reinterpret_cast<const unsigned char*>(literal.data()), size, width);
}

[[gnu::noinline]] void write_char(unsigned char character, std::int16_t width)
{
    note_caller(__builtin_return_address(0));
    put_byte(character, width);
}

[[gnu::noinline]] void write_number(std::int32_t value, std::int16_t width)
{
    note_caller(__builtin_return_address(0));
    const auto bits = static_cast<std::uint32_t>(value);
    put_number(value < 0 ? 0u - bits : bits, value < 0, width);
}

[[gnu::noinline]] void write_number(std::uint64_t value, std::int16_t width)
{
    note_caller(__builtin_return_address(0));
    put_number(value, false, width);
}

[[gnu::noinline]] void end_line()
{
    note_caller(__builtin_return_address(0));
    put_line_end();
}

[[gnu::noinline]] void finish(std::uint8_t status)
{
    note_caller(__builtin_return_address(0));
    if (const int failure = pass_on())
        end_with_report(failure);
    end_with_status(status);
}

[[gnu::noinline]] void run_error(std::uint8_t code)
{
    note_caller(__builtin_return_address(0));
    end_with_error(code);
}
