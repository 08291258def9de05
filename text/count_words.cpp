// The number of words in a sentence; words are separated by blanks alone.
#include <cstdint>

#include "console.h"

namespace {

ShortText sentence;
std::int16_t word_count;
std::int16_t position;

constexpr unsigned char blank = ' ';
constexpr int main_frame = 2;  // the bound of the counting loop

}  // namespace

int main()
{
    stack_charge(saved_frame);
    stack_guard(main_frame);
    write_text("\r\nProgram vypise pocet slov ve vete.", 0);
    end_line();
    do {
        write_text("Zadejte vetu:  ", 0);
        read_line(sentence);
        // At the end of input no sentence can come: asking again would never end.
        if (sentence.length == 0 && input_ended())
            run_error(error_input_ended);
    } while (sentence.length == 0);

    word_count = char_at(sentence, 1) == blank ? 0 : 1;
    const std::int16_t last_position = sentence.length;
    for (position = 2; position <= last_position; ++position) {
        if (char_at(sentence, position - 1) == blank && char_at(sentence, position) != blank)
            ++word_count;
    }
    write_text("Pocet slov: ", 0);
    write_number(word_count, 0);
    end_line();
    finish(0);
}
