// Input that ends at any prompt of any program: no program waits or asks for ever.
// The prompt loops end with the report for code 100; the other programs go on with
// the empty text and 0, as reads at the end of input give them.
#include <gtest/gtest.h>

#include <string>

#include "dialogue.h"
#include "expect.h"
#include "files.h"
#include "process.h"
#include "program_case.h"

namespace {

using namespace dialogue;

// Holds no state: each case carries its program, its input, the whole expected output and the exit
// status.
class EndOfInput : public testing::TestWithParam<ProgramCase> {};

TEST_P(EndOfInput, EndsTheRunWithoutWaiting)
{
    // The same bytes are given first from a file and then through a pipe, and must lead to the
    // same output and status both ways.
    expect_case(GetParam(), InputKind::file);
    expect_case(GetParam(), InputKind::pipe);
}

// These strings are initialised from top to bottom, so a string built from another, as three is
// from two, must stay below it.
const std::string linear = linear_title + x_prompt + n_prompt;
const std::string halving = halving_title + x_prompt + n_prompt;
const std::string fibonacci = fibonacci_title + n_prompt;
const std::string two = words_in_order_title + first_word_prompt + second_word_prompt;
const std::string three = two + third_word_prompt;
const std::string squeeze = squeeze_title + text_prompt + "Upraveny text: ";
const std::string letters = letters_title + text_prompt + "Text pozpatku: ";
const std::string words = words_title + text_prompt + "Text pozpatku: ";

// Where the input stops decides the result. For knight_tours, 9 and 3 lie outside 4 to 8, so the
// prompt comes a second time and the end of input there gives 100. For power_linear, "5" and then
// the end reads N as 0 and prints 5^0 = 1, while a 3 with no line end still counts as N and prints
// 5^3 = 125. A missing word is empty and sorts first, so "b" alone gives ", b". count_words asks
// again after an empty line: two of them make three prompts, then 100.
INSTANTIATE_TEST_SUITE_P(AtEveryPrompt, EndOfInput,
    testing::Values(ProgramCase{"ToursAtTheFirstPrompt", "knight_tours", "", tours_prompt, 100},
        ProgramCase{"ToursAtTheSecondPrompt", "knight_tours", "9\r\n", tours_prompt + tours_prompt, 100},
        ProgramCase{"ToursAfterALoneCr", "knight_tours", "3\r", tours_prompt + tours_prompt, 100},
        ProgramCase{"LinearAtX", "power_linear", "", linear + "0^0 neni definovano.\r\n", 0},
        ProgramCase{"LinearAtN", "power_linear", "5\r\n", linear + "Volana fukce X_NA_N(5, 0)\r\n5^0 = 1\r\n", 0},
        ProgramCase{"LinearInsideN", "power_linear", "5\r\n3",
            linear
                + "Volana fukce X_NA_N(5, 3)\r\nVolana fukce X_NA_N(5, 2)\r\n"
                  "Volana fukce X_NA_N(5, 1)\r\n5^3 = 125\r\n",
            0},
        ProgramCase{"HalvingAtX", "power_halving", "", halving + "0^0 neni definovano.\r\n", 0},
        ProgramCase{"HalvingAtN", "power_halving", "-2\r\n", halving + "Volana fukce X_NA_N(-2, 0)\r\n-2^0 = 1\r\n", 0},
        ProgramCase{"FibonacciAtN", "fibonacci", "",
            fibonacci + "Volana fukce Fib(0)\r\n0. clen Fibonacciho posloupnosti = 1\r\n", 0},
        ProgramCase{"TwoWordsAtTheFirst", "order_two_words", "", two + ", \r\n", 0},
        ProgramCase{"TwoWordsAtTheSecond", "order_two_words", "a\r\n", two + ", a\r\n", 0},
        ProgramCase{"TwoWordsInsideTheFirst", "order_two_words", "b", two + ", b\r\n", 0},
        ProgramCase{"ThreeWordsAtTheFirst", "order_three_words", "", three + ", , , \b\b \r\n", 0},
        ProgramCase{"ThreeWordsAtTheSecond", "order_three_words", "b\r\n", three + ", , b, \b\b \r\n", 0},
        ProgramCase{"ThreeWordsAtTheThird", "order_three_words", "b\r\na\r\n", three + ", a, b, \b\b \r\n", 0},
        ProgramCase{"CountAtTheFirstPrompt", "count_words", "", count_title + sentence_prompt, 100},
        ProgramCase{"CountAfterALoneCr", "count_words", "\r", count_title + sentence_prompt + sentence_prompt, 100},
        ProgramCase{"CountAtALaterPrompt", "count_words", "\r\n\r\n",
            count_title + sentence_prompt + sentence_prompt + sentence_prompt, 100},
        ProgramCase{"CountInsideASentence", "count_words", "\r\nab cd",
            count_title + sentence_prompt + sentence_prompt + "Pocet slov: 2\r\n", 0},
        ProgramCase{"Squeeze", "squeeze_spaces", "", squeeze + "\r\n", 0},
        ProgramCase{"Letters", "reverse_letters", "", letters + "\r\n", 0},
        ProgramCase{"Words", "reverse_words", "", words + "\r\n", 0}));

// A CR ends a line at once: on a pipe that stays open, a line is acted on without
// waiting for the byte after its CR.
struct LiveLines {
    std::string program;
    std::string lines;  // each ended by a lone CR
};

// Test listings and failure messages name a case by its program alone.
std::ostream& operator<<(std::ostream& out, const LiveLines& c) { return out << c.program; }

class LoneCrOnALivePipe : public testing::TestWithParam<LiveLines> {};

TEST_P(LoneCrOnALivePipe, EndsTheLineAtOnce)
{
    std::string with_lf;
    // "pes\rkocka\r" becomes "pes\r\nkocka\r\n", the same lines with ordinary ends, whose run
    // gives the output to compare with.
    for (const char byte : GetParam().lines)
        with_lf += byte == '\r' ? std::string("\r\n") : std::string(1, byte);
    const std::string expected = run(GetParam().program, with_lf).output;
    Child child = start({.program = GetParam().program, .input_kind = InputKind::pipe});
    // The pipe is left open, so the end of input cannot be what finishes the last line.
    feed_input(child, GetParam().lines, false);
    // The last ten bytes mark where to stop, such as "cka, pes\r\n" for the two words. An expected
    // output shorter than ten bytes would make substr throw.
    const std::string output = read_until(child, expected.substr(expected.size() - 10), 10);
    EXPECT_TRUE(output == expected) << first_difference(output, expected);
    // The program must also finish while its input is still open.
    EXPECT_EQ(wait_for(child), exited(0));
}

INSTANTIATE_TEST_SUITE_P(Programs, LoneCrOnALivePipe,
    testing::Values(LiveLines{"knight_tours", "5\r"}, LiveLines{"order_two_words", "pes\rkocka\r"},
        LiveLines{"power_linear", "2\r3\r"}));

// Written to a file, the three-word result line keeps its backspaces as bytes.
TEST(Files, ThreeWordsKeepTheBackspacesAsBytes)
{
    Launch launch;
    launch.program = "order_three_words";
    launch.input = "c\r\nb\r\na\r\n";
    launch.output_kind = OutputKind::file;
    launch.output_path = temporary_path("three_words");
    // The run has to be over before the file is read, or the result line could be incomplete.
    EXPECT_EQ(run(launch).exit, exited(0));
    // After "c, " the two backspaces step back onto the last comma and the space covers it on a
    // screen; in the file all of these bytes remain.
    EXPECT_EQ(read_file(launch.output_path), three + "a, b, c, \x08\x08 \r\n");
}

}  // namespace
