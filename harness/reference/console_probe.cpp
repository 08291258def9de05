// A program of the tests: writes fields of every width through the console library,
// so that their bytes can be compared whole.
#include <cstdint>
#include <limits>

#include "console.h"

int main()
{
    stack_charge(saved_frame);
    stack_guard(0);
    const ShortText empty = to_short_text("");
    write_text(empty, 0);
    write_char('|', 0);
    write_text(empty, 3);
    write_char('|', 0);
    write_text("ab", 5);
    write_char('|', 0);
    write_text("abcdef", 3);
    write_char('|', 0);
    write_text(to_short_text("xy"), -7);
    write_char('|', 0);
    write_char('x', 4);
    write_char('|', 0);
    write_char('y', -2);
    write_char('|', 0);
    write_number(-5, 3);
    write_char('|', 0);
    write_number(1234, 3);
    write_char('|', 0);
    write_number(7, 3);
    write_char('|', 0);
    write_number(0, 0);
    write_char('|', 0);
    write_number(std::numeric_limits<std::int32_t>::min(), 0);
    write_char('|', 0);
    write_number(std::numeric_limits<std::uint64_t>::max(), 22);
    write_char('|', 0);
    write_number(42, 20);
    end_line();
    // Fields wider than a block, and the widest there is.
    write_number(9, 300);
    write_char('z', 200);
    write_text("end", 32767);
    end_line();
    finish(0);
}
