// Hostile input: lines of hundreds of megabytes, with and without line ends, every
// byte value, Ctrl-Z in odd places. The answers stay right and memory stays flat.
#include <gtest/gtest.h>

#include <string>
#include <thread>

#include "dialogue.h"
#include "expect.h"
#include "needs_posix.h"
#include "process.h"
#include "watch.h"

namespace {

using namespace dialogue;

// What reverse_letters writes ahead of the reversed text, so the expected outputs add only that
// text and a line end.
const std::string letters_head = letters_title + text_prompt + "Text pozpatku: ";
const std::size_t huge = 300u << 20;

// The input is before, then count copies of repeated, then after; a byte and a count spare the
// test a string of 300 MB.
struct Feed {
    std::string before;
    char repeated;
    std::size_t count;
    std::string after;
};

struct FedResult {
    Result result;
    long peak_kb;  // peak resident memory once the long part has been read
};

FedResult run_fed(const std::string& program, const Feed& feed)
{
    Launch launch;
    launch.program = program;
    launch.input_kind = InputKind::pipe;
    Child child = start(launch);
    // Stays -1 when the wait below fails, so a missing measurement differs from a real one.
    long peak_kb = -1;
    // Writing has a thread of its own because a child with much output could fill its output pipe
    // and stop reading; a single thread still writing input would then wait for ever.
    std::thread feeder([&child, &feed, &peak_kb] {
        feed_input(child, feed.before, false);
        feed_repeated(child, feed.repeated, feed.count);
        if (wait_until_reading_input(child.pid))  // all read: waiting for more
            peak_kb = peak_memory_kb(child.pid);
        // Closes the input even when after is empty, so that the child meets the end of input.
        feed_input(child, feed.after, true);
    });
    FedResult fed;
    fed.result.output = read_all_output(child);
    // The join comes before peak_kb is copied, since the thread writes it, and before wait_for,
    // since the thread still uses the child's pid.
    feeder.join();
    fed.result.exit = wait_for(child);
    fed.peak_kb = peak_kb;
    return fed;
}

struct LongCase {
    std::string name;
    std::string program;
    Feed feed;
    std::string expected;
};

std::ostream& operator<<(std::ostream& out, const LongCase& c) { return out << c.name; }

class LongLines : public testing::TestWithParam<LongCase> {};

TEST_P(LongLines, GiveRightAnswersInFlatMemory)
{
    SKIP_UNLESS_POSIX_PROGRAMS("it measures the memory through /proc");
    const auto& c = GetParam();
    // One repeated byte between the same ends gives the baseline, so that a higher peak comes from
    // the length of the line.
    const FedResult small = run_fed(c.program, Feed{c.feed.before, c.feed.repeated, 1, c.feed.after});
    const FedResult large = run_fed(c.program, c.feed);
    EXPECT_EQ(large.result.exit, exited(0));
    EXPECT_EQ(large.result.output, c.expected);
    // The same few pages whatever the length of the line: a line of 300 MB may cost
    // no more than page-sized noise over a line of a few bytes.
    ASSERT_GT(small.peak_kb, 0);
    EXPECT_LE(large.peak_kb, small.peak_kb + 1024) << "peak resident memory in KB";
}

// The expected texts follow from a kept part of 255 characters: "ab" and 253 x reverse to 253 x
// and "ba", and "a" with 254 blanks squeezes to "a " while the b is lost. Blanks before the 4 are
// skipped; the zeros ending in 5 bring the prompt back, and the 4 on the next line is the answer.
INSTANTIATE_TEST_SUITE_P(Programs, LongLines,
    testing::Values(LongCase{"LineWithoutLineEnd", "reverse_letters", {"", 'x', huge, ""},
                        letters_head + std::string(255, 'x') + "\r\n"},
        LongCase{"LineWithLineEnd", "reverse_letters", {"ab", 'x', huge, "\r\nnext\r\n"},
            letters_head + std::string(253, 'x') + "ba\r\n"},
        LongCase{"BlanksSqueezed", "squeeze_spaces", {"a", ' ', huge, "b\r\n"},
            squeeze_title + text_prompt + "Upraveny text: a \r\n"},
        LongCase{"BlanksBeforeANumber", "knight_tours", {"", ' ', huge, "4\r\n"},
            tours_prompt + "Nalezeno celkem 0 reseni.\r\n"},
        LongCase{"ZerosAsANumber", "knight_tours", {"", '0', huge, "5\r\n4\r\n"},
            tours_prompt + tours_prompt + "Nalezeno celkem 0 reseni.\r\n"}));

TEST(LongInput, AMillionEmptyLinesEachBringThePromptBack)
{
    const std::size_t empty_lines = 1000000;
    const Result result = run_fed("count_words", Feed{"", '\r', empty_lines, "a b c\r\n"}).result;
    EXPECT_EQ(result.exit, exited(0));
    // One prompt at the start and one more after each empty line: 1,000,001.
    EXPECT_EQ(count_of(result.output, sentence_prompt), empty_lines + 1);
    EXPECT_TRUE(result.output.ends_with(sentence_prompt + "Pocet slov: 3\r\n"));
}

std::string letters_reversed(const std::string& line)
{
    return letters_head + std::string(line.rbegin(), line.rend()) + "\r\n";
}

TEST(OddBytes, EveryByteButCrAndCtrlZIsACharacter)
{
    std::string line;
    // The counter is an int, as a char could never reach 256. The 254 bytes left fit in the 255
    // kept, so none is cut off.
    for (int byte = 0; byte < 256; ++byte)
        if (byte != 13 && byte != 26)
            line += static_cast<char>(byte);
    ASSERT_EQ(line.size(), 254u);
    const Result result = run("reverse_letters", line + "\r\n");
    EXPECT_EQ(result.exit, exited(0));
    EXPECT_EQ(result.output, letters_reversed(line));
}

TEST(OddBytes, NulSortsFirst)
{
    // The explicit length keeps the NUL, where a plain literal would end at once. The words differ
    // only behind it, so the order shows that the comparison goes past a NUL.
    const std::string a("\0a", 2), b("\0b", 2);
    const Result result = run("order_two_words", b + "\r\n" + a + "\r\n");
    EXPECT_EQ(result.output, words_in_order_title + first_word_prompt + second_word_prompt + a + ", " + b + "\r\n");
}

struct CtrlZCase {
    std::string name, program, input, expected;
};

std::ostream& operator<<(std::ostream& out, const CtrlZCase& c) { return out << c.name; }

class CtrlZ : public testing::TestWithParam<CtrlZCase> {};

TEST_P(CtrlZ, EndsTheInputWhereverItStands)
{
    const Result result = run(GetParam().program, GetParam().input);
    EXPECT_EQ(result.exit, exited(0));
    EXPECT_EQ(result.output, GetParam().expected);
}

const std::string two_words = words_in_order_title + first_word_prompt + second_word_prompt;

// After "b" and its CR, Ctrl-Z leaves the second word empty, and it sorts first: ", b". "3" cut by
// Ctrl-Z is still 3, and the n that never comes counts as 0. The literals are split after \x1A
// because a hex escape would take a following "a" or "1" as a digit of its own.
INSTANTIATE_TEST_SUITE_P(Places, CtrlZ,
    testing::Values(CtrlZCase{"RightAfterCr", "order_two_words",
                        "b\r\x1A"
                        "a\r\n",
                        two_words + ", b\r\n"},
        CtrlZCase{"InsideANumber", "power_linear",
            "3\x1A"
            "1\r\n7\r\n",
            linear_title + x_prompt + n_prompt + "Volana fukce X_NA_N(3, 0)\r\n3^0 = 1\r\n"},
        CtrlZCase{"PastTheKeptPart", "reverse_letters",
            std::string(280, 'q')
                + "\x1A"
                  "tail\r\n",
            letters_reversed(std::string(255, 'q'))},
        CtrlZCase{"BeforeALineEnd", "reverse_words", "ahoj svete\x1A\r\n",
            words_title + text_prompt + "Text pozpatku: svete ahoj\r\n"}));

}  // namespace
