// Two words, one per line, written in ascending byte order: the smaller first.
#include <cstdint>

#include "console.h"

namespace {

// Slot 0 stays unused, so the index is also the number shown in the prompt.
ShortText words[1 + 2];  // indexed 1 and 2
std::int16_t word_index;

constexpr int main_frame = 0;

}  // namespace

int main()
{
    stack_charge(saved_frame);
    stack_guard(main_frame);
    write_text("\r\nProgram vypise dve zadana slova podle abecedy.", 0);
    end_line();
    for (word_index = 1; word_index <= 2; ++word_index) {
        write_text("Zadejte ", 0);
        write_number(word_index, 0);
        write_text(". slovo: ", 0);
        read_line(words[word_index]);
    }
    // Equal words take the else branch, where their order makes no visible difference. With b
    // typed before a, the first is not less, so the second is written first: a, b.
    if (compare_text(words[1], words[2]) == Order::less) {
        write_text(words[1], 0);
        write_text(", ", 0);
        write_text(words[2], 0);
    } else {
        write_text(words[2], 0);
        write_text(", ", 0);
        write_text(words[1], 0);
    }
    end_line();
    finish(0);
}
