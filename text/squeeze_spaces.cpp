// A line with every run of blanks squeezed to one blank: the first blank of the
// leftmost pair is removed until no two blanks stand side by side.
#include <cstdint>

#include "console.h"

namespace {

ShortText line;
std::int16_t pair_position;

const ShortText two_blanks = to_short_text("  ");
constexpr int main_frame = 0;

}  // namespace

int main()
{
    stack_charge(saved_frame);
    stack_guard(main_frame);
    write_text("\r\nProgram odstrani ze zadaneho textu vicenasobne mezery.", 0);
    end_line();
    write_text("Zadejte text:  ", 0);
    read_line(line);
    do {
        pair_position = find_text(two_blanks, line);
        if (pair_position > 0)
            delete_text(line, pair_position, 1);
    } while (pair_position != 0);
    write_text("Upraveny text: ", 0);
    write_text(line, 0);
    end_line();
    finish(0);
}
