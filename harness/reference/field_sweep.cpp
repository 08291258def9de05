// A program of the tests: writes the fields of field_sweep.h, so that short fields meet
// the end of a block at every offset, each pass after one more leading byte.
#include "console.h"
#include "field_sweep.h"

int main()
{
    stack_charge(saved_frame);
    stack_guard(0);
    using namespace field_sweep;
    for (int prefix = 0; prefix < prefixes; ++prefix) {
        for (int lead = 0; lead < prefix; ++lead)
            write_char('.', 0);
        for (int width = 0; width < widest; ++width) {
            for (const std::int32_t number : numbers)
                write_number(number, static_cast<std::int16_t>(width));
            for (std::size_t length = 0; length <= letters.size(); ++length)
                write_text(letters.substr(0, length), static_cast<std::int16_t>(width));
            write_char('#', static_cast<std::int16_t>(width));
            end_line();
        }
    }
    finish(0);
}
