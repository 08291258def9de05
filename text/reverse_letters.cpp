// A line written backwards, byte by byte.
#include <cstdint>

#include "console.h"

namespace {

ShortText line;
std::int16_t position;

constexpr int main_frame = 0;

}  // namespace

int main()
{
    stack_charge(saved_frame);
    stack_guard(main_frame);
    write_text("\r\nProgram vypise zadany text pozpatku po pismenech.", 0);
    end_line();
    write_text("Zadejte text:  ", 0);
    read_line(line);
    write_text("Text pozpatku: ", 0);
    // Bytes count from 1, so abc is written as c, b, a. An empty line has length 0 and skips the
    // loop, leaving the label with nothing after it.
    for (position = line.length; position >= 1; --position)
        write_char(char_at(line, position), 0);
    end_line();
    finish(0);
}
