// Three words, one per line, sorted in place into ascending byte order and written
// with a separator after each; two backspaces and a blank then hide the last comma
// on a console.
#include <cstdint>

#include "console.h"

namespace {

ShortText words[1 + 3];  // indexed 1 to 3
ShortText spare_word;
std::int16_t word_index;

constexpr int main_frame = 0;

}  // namespace

int main()
{
    stack_charge(saved_frame);
    stack_guard(main_frame);
    write_text("\r\nProgram vypise dve zadana slova podle abecedy.", 0);
    end_line();
    for (word_index = 1; word_index <= 3; ++word_index) {
        write_text("Zadejte ", 0);
        write_number(word_index, 0);
        write_text(". slovo: ", 0);
        read_line(words[word_index]);
    }
    // Two passes carry the greatest word to the end, one more orders the first two.
    for (word_index = 1; word_index <= 2; ++word_index) {
        if (compare_text(words[word_index], words[word_index + 1]) == Order::greater) {
            spare_word = words[word_index];
            words[word_index] = words[word_index + 1];
            words[word_index + 1] = spare_word;
        }
    }
    if (compare_text(words[1], words[2]) == Order::greater) {
        spare_word = words[1];
        words[1] = words[2];
        words[2] = spare_word;
    }
    for (word_index = 1; word_index <= 3; ++word_index) {
        write_text(words[word_index], 0);
        write_text(", ", 0);
    }
    write_text("\b\b ", 0);
    end_line();
    finish(0);
}
