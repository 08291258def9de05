// The byte rules of lines, line ends, the end of input and whole numbers, fed from
// memory in pieces of several sizes, so that a rule that looks too far ahead or loses
// its place at the edge of a piece shows.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "input.h"

namespace {

struct Source {
    std::string bytes;
    std::size_t at = 0;
    std::size_t piece = 1;
};
Source source;

int fill_from_source(unsigned char* out, int size)
{
    const std::size_t n = std::min({static_cast<std::size_t>(size), source.piece, source.bytes.size() - source.at});
    std::memcpy(out, source.bytes.data() + source.at, n);
    source.at += n;
    return static_cast<int>(n);
}

InputStream& fresh_input(const std::string& bytes, std::size_t piece, bool terminal)
{
    static InputStream input;
    source = Source{bytes, 0, piece};
    input = InputStream{};
    input.fill = fill_from_source;
    input.lf_ends_line = terminal;
    return input;
}

// Runs the reads that ops names ('L' a line, 'N' a number) and gives what each read.
std::vector<std::string> reads(InputStream& input, const std::string& ops)
{
    std::vector<std::string> results;
    for (char op : ops) {
        if (op == 'L') {
            ShortText line;
            take_line(input, line);
            results.emplace_back(text_bytes(line));
        } else {
            const auto number = take_number(input);
            results.push_back(number ? std::to_string(*number) : "invalid");
            if (!number)
                break;  // the program ends here
        }
    }
    return results;
}

struct ReadCase {
    std::string name;
    std::string input;
    std::string ops;
    std::vector<std::string> expected;
    bool ended;
    bool terminal = false;
};

std::ostream& operator<<(std::ostream& out, const ReadCase& c) { return out << c.name; }

class Reads : public testing::TestWithParam<ReadCase> {};

TEST_P(Reads, FollowTheByteRulesInPiecesOfAnySize)
{
    const auto& c = GetParam();
    for (std::size_t piece : {std::size_t{1}, std::size_t{2}, std::size_t{3}, std::size_t{7}, std::size_t{4096}}) {
        InputStream& input = fresh_input(c.input, piece, c.terminal);
        EXPECT_EQ(reads(input, c.ops), c.expected) << "pieces of " << piece;
        EXPECT_EQ(input.ended, c.ended) << "pieces of " << piece;
    }
}

const std::string a255(255, 'a');
const std::string b300(300, 'b');

INSTANTIATE_TEST_SUITE_P(
    Lines, Reads,
    testing::Values(
        ReadCase{"TwoLines", "abc\r\ndef\r\n", "LL", {"abc", "def"}, false},
        ReadCase{"LoneLfIsACharacter", "abc\ndef\n", "LL", {"abc\ndef\n", ""}, true},
        ReadCase{"CrNotFollowedByLf", "\r\r\n", "LL", {"", ""}, false},
        ReadCase{"LfAfterCrOnlyOnce", "a\r\n\nb\r\n", "LL", {"a", "\nb"}, false},
        ReadCase{"LongLineCut", b300 + "\r\nxy\r\n", "LL", {std::string(255, 'b'), "xy"}, false},
        ReadCase{"ExactlyFull", a255 + "\r\n", "L", {a255}, false},
        ReadCase{"CtrlZEndsForEver", "ab\x1A" "cd\r\n", "LLL", {"ab", "", ""}, true},
        ReadCase{"EmptyInput", "", "LL", {"", ""}, true},
        ReadCase{"LastLineWithoutEnd", "x\r\nlast", "LLL", {"x", "last", ""}, true},
        ReadCase{"CrAtTheEnd", "abc\r", "LL", {"abc", ""}, true},
        ReadCase{"ControlBytesKept", std::string("\t\0\x7F\xFF\x08", 5) + "\r\n", "L",
                 {std::string("\t\0\x7F\xFF\x08", 5)}, false},
        ReadCase{"TerminalLfEndsLine", "abc\ndef\n", "LL", {"abc", "def"}, false, true},
        ReadCase{"TerminalKeepsLongLineRule", b300 + "\nxy\n", "LL", {std::string(255, 'b'), "xy"}, false, true}));

INSTANTIATE_TEST_SUITE_P(
    Numbers, Reads,
    testing::Values(
        ReadCase{"PassesEmptyLines", "\r\n\r\n  42\r\nnext\r\n", "NL", {"42", "next"}, false},
        ReadCase{"Smallest", "-2147483648\r\n", "N", {"-2147483648"}, false},
        ReadCase{"Largest", "2147483647\r\n", "N", {"2147483647"}, false},
        ReadCase{"AboveLargest", "2147483648\r\n", "N", {"invalid"}, false},
        ReadCase{"BelowSmallest", "-2147483649\r\n", "N", {"invalid"}, false},
        ReadCase{"Plus", "+7\r\n", "N", {"7"}, false},
        ReadCase{"LeadingZeros", "007\r\n", "N", {"7"}, false},
        ReadCase{"MinusZero", "-0\r\n", "N", {"0"}, false},
        ReadCase{"Hex", "$1F\r\n", "N", {"31"}, false},
        ReadCase{"HexAllOnes", "$ffffffff\r\n", "N", {"-1"}, false},
        ReadCase{"HexNegated", "-$10\r\n", "N", {"-16"}, false},
        ReadCase{"HexSmallest", "-$80000000\r\n", "N", {"-2147483648"}, false},
        ReadCase{"HexNegatedAllOnes", "-$FFFFFFFF\r\n", "N", {"1"}, false},
        ReadCase{"HexLeadingZeros", "+$00000000000000007fffffff\r\n", "N", {"2147483647"}, false},
        ReadCase{"HexTooWide", "$100000000\r\n", "N", {"invalid"}, false},
        ReadCase{"Trailing", "12abc\r\n", "N", {"invalid"}, false},
        ReadCase{"SignAlone", "+\r\n", "N", {"invalid"}, false},
        ReadCase{"MinusAlone", "-\r\n", "N", {"invalid"}, false},
        ReadCase{"DollarAlone", "$\r\n", "N", {"invalid"}, false},
        ReadCase{"SignedDollarAlone", "-$\r\n", "N", {"invalid"}, false},
        ReadCase{"DecimalPoint", "1.5\r\n", "N", {"invalid"}, false},
        ReadCase{"Comma", "1,5\r\n", "N", {"invalid"}, false},
        ReadCase{"Exponent", "1e3\r\n", "N", {"invalid"}, false},
        ReadCase{"TwoSigns", "--3\r\n", "N", {"invalid"}, false},
        ReadCase{"SignAfterDollar", "$-3\r\n", "N", {"invalid"}, false},
        ReadCase{"NotHexDigit", "$1G\r\n", "N", {"invalid"}, false},
        ReadCase{"HighByte", "1\xB2\r\n", "N", {"invalid"}, false},
        ReadCase{"RestOfLineLost", "12 34\r\n56\r\n", "NN", {"12", "56"}, false},
        ReadCase{"Tabs", "\t8\t\r\n", "N", {"8"}, false},
        ReadCase{"RunOf32", std::string(40, '0') + "5\r\n7\r\n", "NN", {"0", "7"}, false},
        ReadCase{"ThirtyThreeOnes", std::string(33, '1') + "\r\n", "N", {"invalid"}, false},
        ReadCase{"EmptyGivesZero", "", "NN", {"0", "0"}, true},
        ReadCase{"BlanksThenEnd", " \r\n\t ", "N", {"0"}, true},
        ReadCase{"CtrlZStopsSkipping", "  \x1A 5\r\n", "NN", {"0", "0"}, true},
        ReadCase{"CtrlZEndsRun", "5\x1A" "7\r\n", "NN", {"5", "0"}, true},
        ReadCase{"NumberAtEnd", "5", "N", {"5"}, true},
        ReadCase{"NulIsSkipped", std::string("\0\0" "9\r\n", 5), "N", {"9"}, false},
        ReadCase{"TerminalLines", "\n\n 3\n4\n", "NN", {"3", "4"}, false, true}));

// After a read, exactly the bytes its rules needed have been taken from the source.
struct LookCase {
    std::string input;
    std::string ops;
    std::size_t taken;
    bool terminal = false;
};

std::ostream& operator<<(std::ostream& out, const LookCase& c) { return out << testing::PrintToString(c.input); }

class LooksAhead : public testing::TestWithParam<LookCase> {};

TEST_P(LooksAhead, NoFurtherThanARuleNeeds)
{
    const auto& c = GetParam();
    InputStream& input = fresh_input(c.input, 1, c.terminal);
    reads(input, c.ops);
    EXPECT_EQ(source.at, c.taken);
    EXPECT_FALSE(input.ended);
}

INSTANTIATE_TEST_SUITE_P(Cases, LooksAhead,
                         // A CR ends the line: the byte after it waits for the next read.
                         testing::Values(LookCase{"3\r\nmore", "N", 2}, LookCase{"ab\r\ncd", "L", 3},
                                         LookCase{"ab\rcd", "L", 3},
                                         LookCase{"3\r\nmore\r", "NL", 8}, LookCase{"ab\rcd\r", "LL", 6},
                                         LookCase{std::string(32, '1') + "x\r\n", "N", 32},  // invalid: run only
                                         LookCase{"ab\rcd", "L", 3, true},  // a terminal never waits for an LF
                                         LookCase{"ab\ncd", "L", 3, true}));

TEST(LooksAhead, CtrlZIsNeverPassedAndNothingBehindItIsRead)
{
    InputStream& input = fresh_input("ab\x1A" "cd\r\n", 1, false);
    reads(input, "LNLN");
    EXPECT_EQ(source.at, 3u);
    EXPECT_TRUE(input.ended);
}

// A terminal delivers a line at a time: a CR and an LF that come together are one line
// end, while an LF that has not come with its CR is never waited for.
TEST(Terminal, CrLfIsOneLineEndWhenItArrivesTogether)
{
    InputStream& together = fresh_input("abc\r\ndef\n", 4096, true);
    EXPECT_EQ(reads(together, "LL"), (std::vector<std::string>{"abc", "def"}));
    InputStream& apart = fresh_input("abc\r\ndef\n", 4, true);  // "abc\r", then "\ndef"
    EXPECT_EQ(reads(apart, "LL"), (std::vector<std::string>{"abc", ""}));
}

// The LF after a CR is taken by the next read, whichever it is; so a CR alone at the
// end of the input ends its line, and the next read meets the end.
TEST(LineEnd, LfAfterCrIsTakenByTheNextRead)
{
    InputStream& lines = fresh_input("ab\r\ncd\r\n\n", 1, false);
    EXPECT_EQ(reads(lines, "LLL"), (std::vector<std::string>{"ab", "cd", "\n"}));
    InputStream& numbers = fresh_input("3\r\n\r\n4\r", 1, false);
    EXPECT_EQ(reads(numbers, "NN"), (std::vector<std::string>{"3", "4"}));
    EXPECT_FALSE(numbers.ended);
    EXPECT_EQ(reads(numbers, "L"), (std::vector<std::string>{""}));
    EXPECT_TRUE(numbers.ended);
}

TEST(EndOfInput, HoldsOnceReached)
{
    InputStream& input = fresh_input("", 1, false);
    reads(input, "L");
    source.bytes = "late\r\n";  // bytes that arrive afterwards are never read
    EXPECT_EQ(reads(input, "LN"), (std::vector<std::string>{"", "0"}));
    EXPECT_EQ(source.at, 0u);
}

}  // namespace
