// The words of a line in reverse order, found in one scan from its end; a word is
// written as soon as the blank in front of it is reached.
#include <cstdint>

#include "console.h"

namespace {

ShortText line;
std::int16_t position;
std::int16_t word_end;  // the last byte of the word under way, or no_word

constexpr std::int16_t no_word = -1;
constexpr unsigned char blank = ' ';
constexpr int main_frame = 256;  // the temporary text that receives each word

}  // namespace

int main()
{
    stack_charge(saved_frame);
    stack_guard(main_frame);
    write_text("Program vypise zadany text pozpatku po slovech.", 0);
    end_line();
    write_text("Zadejte text:  ", 0);
    read_line(line);
    write_text("Text pozpatku: ", 0);
    word_end = no_word;
    for (position = line.length; position >= 1; --position) {
        if (word_end == no_word && char_at(line, position) != blank)
            word_end = position;
        if (word_end != no_word && char_at(line, position) == blank) {
            const ShortText word = copy_text(
                line, static_cast<std::int16_t>(position + 1), static_cast<std::int16_t>(word_end - position));
            write_text(word, 0);
            write_char(blank, 0);
            word_end = no_word;
        }
    }
    if (word_end != no_word)
        write_text(copy_text(line, 1, word_end), 0);
    end_line();
    finish(0);
}
