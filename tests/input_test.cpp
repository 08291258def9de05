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

// The whole input held in memory. The tests also read at afterwards, to see how far the library
// has looked.
struct Source {
    std::string bytes;
    std::size_t at = 0;
    // The most bytes that one fill gives. With 1, every byte is asked for on its own, so at counts
    // exactly the bytes some rule needed.
    std::size_t piece = 1;
};
// One shared source, because a fill function gets only a buffer and a size and has no argument to
// say where the bytes come from.
Source source;

// Gives the smallest of the room offered, the piece and what is left. For 9 bytes in pieces of 4
// the calls give 4, 4, 1 and then 0, and that 0 is how the library learns of the end.
int fill_from_source(unsigned char* out, int size)
{
    // The subtraction cannot wrap: at grows by n, which is never more than what is left.
    const std::size_t n = std::min({static_cast<std::size_t>(size), source.piece, source.bytes.size() - source.at});
    std::memcpy(out, source.bytes.data() + source.at, n);
    source.at += n;
    return static_cast<int>(n);
}

// Sets up the source and the stream for a new run. Each call gives the same stream object again,
// so finish with an earlier reference before calling this a second time; it would see the new
// input.
InputStream& fresh_input(const std::string& bytes, std::size_t piece, bool terminal)
{
    static InputStream input;
    source = Source{bytes, 0, piece};
    // Clears what the last run left behind, such as a reached end or bytes not yet used. This has
    // to come before fill and lf_ends_line are set, or it would wipe them.
    input = InputStream{};
    input.fill = fill_from_source;
    input.lf_ends_line = terminal;
    return input;
}

// Runs the reads that ops names ('L' a line, 'N' a number) and gives what each read.
std::vector<std::string> reads(InputStream& input, const std::string& ops)
{
    // All reads go through one stream, so a pending LF or a reached end carries over from one
    // letter to the next. After an invalid number the remaining letters are not run, and the
    // result is then shorter than ops.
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

// One input with the reads made on it. An invalid number is expected as the text "invalid", and it
// must be the last entry.
struct ReadCase {
    std::string name;
    std::string input;
    std::string ops;
    std::vector<std::string> expected;
    // Whether the end has been met after the last read. It stays false when the reads stop at a
    // final CR, since nothing has yet looked past it.
    bool ended = false;
    bool terminal = false;
};

// Makes a case print as its name rather than as raw control bytes.
std::ostream& operator<<(std::ostream& out, const ReadCase& c) { return out << c.name; }

class Reads : public testing::TestWithParam<ReadCase> {};

TEST_P(Reads, FollowTheByteRulesInPiecesOfAnySize)
{
    const auto& c = GetParam();
    // Different sizes put the edges in different places. "abc\r\ndef" in twos arrives as "ab",
    // "c\r", "\nd", with the line end split; in threes as "abc", "\r\nd", with it whole. Every
    // input here is shorter than 4096 bytes.
    for (std::size_t piece : {std::size_t{1}, std::size_t{2}, std::size_t{3}, std::size_t{7}, std::size_t{4096}}) {
        InputStream& input = fresh_input(c.input, piece, c.terminal);
        EXPECT_EQ(reads(input, c.ops), c.expected) << "pieces of " << piece;
        // The flag must not depend on the piece size either: having handed out the last byte is
        // not yet the end.
        EXPECT_EQ(input.ended, c.ended) << "pieces of " << piece;
    }
}

// A line keeps at most 255 bytes: a255 just fits, while b300 loses its last 45, which are read and
// dropped so that the next line starts in the right place.
const std::string a255(255, 'a');
const std::string b300(300, 'b');

// Only a CR ends a line when the input is no terminal, so "abc\ndef\n" is a single line closed by
// the end of input. In "\r\r\n" the second read looks for an LF, finds the other CR and gives an
// empty line; the final LF stays pending, so ended is false. In "a\r\n\nb" one LF belongs to the
// line end and the second is the first byte of the next line.
INSTANTIATE_TEST_SUITE_P(Lines, Reads,
    testing::Values(ReadCase{.name = "TwoLines", .input = "abc\r\ndef\r\n", .ops = "LL", .expected = {"abc", "def"}},
        ReadCase{.name = "LoneLfIsACharacter",
            .input = "abc\ndef\n",
            .ops = "LL",
            .expected = {"abc\ndef\n", ""},
            .ended = true},
        ReadCase{.name = "CrNotFollowedByLf", .input = "\r\r\n", .ops = "LL", .expected = {"", ""}},
        ReadCase{.name = "LfAfterCrOnlyOnce", .input = "a\r\n\nb\r\n", .ops = "LL", .expected = {"a", "\nb"}},
        ReadCase{.name = "LongLineCut",
            .input = b300 + "\r\nxy\r\n",
            .ops = "LL",
            .expected = {std::string(255, 'b'), "xy"}},
        ReadCase{.name = "ExactlyFull", .input = a255 + "\r\n", .ops = "L", .expected = {a255}},
        ReadCase{.name = "CtrlZEndsForEver",
            .input = "ab\x1A"
                     "cd\r\n",
            .ops = "LLL",
            .expected = {"ab", "", ""},
            .ended = true},
        ReadCase{.name = "EmptyInput", .input = "", .ops = "LL", .expected = {"", ""}, .ended = true},
        ReadCase{.name = "LastLineWithoutEnd",
            .input = "x\r\nlast",
            .ops = "LLL",
            .expected = {"x", "last", ""},
            .ended = true},
        ReadCase{.name = "CrAtTheEnd", .input = "abc\r", .ops = "LL", .expected = {"abc", ""}, .ended = true},
        ReadCase{.name = "ControlBytesKept",
            .input = std::string("\t\0\x7F\xFF\x08", 5) + "\r\n",
            .ops = "L",
            .expected = {std::string("\t\0\x7F\xFF\x08", 5)}},
        ReadCase{.name = "TerminalLfEndsLine",
            .input = "abc\ndef\n",
            .ops = "LL",
            .expected = {"abc", "def"},
            .terminal = true},
        ReadCase{.name = "TerminalKeepsLongLineRule",
            .input = b300 + "\nxy\n",
            .ops = "LL",
            .expected = {std::string(255, 'b'), "xy"},
            .terminal = true}));

// Hex digits fill 32 bits and a minus negates them with wrapping: $ffffffff is -1, and -$FFFFFFFF
// is 1. A run stops at 32 bytes, so of 40 zeros and a 5 only zeros are converted, giving 0, and
// the 5 is lost with the rest of the line. Every byte up to the space counts as blank, NUL too,
// but Ctrl-Z is the end and gives 0. A valid number takes the rest of its line, which is why "5"
// alone meets the end.
INSTANTIATE_TEST_SUITE_P(Numbers, Reads,
    testing::Values(
        ReadCase{
            .name = "PassesEmptyLines", .input = "\r\n\r\n  42\r\nnext\r\n", .ops = "NL", .expected = {"42", "next"}},
        ReadCase{.name = "Smallest", .input = "-2147483648\r\n", .ops = "N", .expected = {"-2147483648"}},
        ReadCase{.name = "Largest", .input = "2147483647\r\n", .ops = "N", .expected = {"2147483647"}},
        ReadCase{.name = "AboveLargest", .input = "2147483648\r\n", .ops = "N", .expected = {"invalid"}},
        ReadCase{.name = "BelowSmallest", .input = "-2147483649\r\n", .ops = "N", .expected = {"invalid"}},
        ReadCase{.name = "Plus", .input = "+7\r\n", .ops = "N", .expected = {"7"}},
        ReadCase{.name = "LeadingZeros", .input = "007\r\n", .ops = "N", .expected = {"7"}},
        ReadCase{.name = "MinusZero", .input = "-0\r\n", .ops = "N", .expected = {"0"}},
        ReadCase{.name = "Hex", .input = "$1F\r\n", .ops = "N", .expected = {"31"}},
        ReadCase{.name = "HexAllOnes", .input = "$ffffffff\r\n", .ops = "N", .expected = {"-1"}},
        ReadCase{.name = "HexNegated", .input = "-$10\r\n", .ops = "N", .expected = {"-16"}},
        ReadCase{.name = "HexSmallest", .input = "-$80000000\r\n", .ops = "N", .expected = {"-2147483648"}},
        ReadCase{.name = "HexNegatedAllOnes", .input = "-$FFFFFFFF\r\n", .ops = "N", .expected = {"1"}},
        ReadCase{.name = "HexLeadingZeros",
            .input = "+$00000000000000007fffffff\r\n",
            .ops = "N",
            .expected = {"2147483647"}},
        ReadCase{.name = "HexTooWide", .input = "$100000000\r\n", .ops = "N", .expected = {"invalid"}},
        ReadCase{.name = "Trailing", .input = "12abc\r\n", .ops = "N", .expected = {"invalid"}},
        ReadCase{.name = "SignAlone", .input = "+\r\n", .ops = "N", .expected = {"invalid"}},
        ReadCase{.name = "MinusAlone", .input = "-\r\n", .ops = "N", .expected = {"invalid"}},
        ReadCase{.name = "DollarAlone", .input = "$\r\n", .ops = "N", .expected = {"invalid"}},
        ReadCase{.name = "SignedDollarAlone", .input = "-$\r\n", .ops = "N", .expected = {"invalid"}},
        ReadCase{.name = "DecimalPoint", .input = "1.5\r\n", .ops = "N", .expected = {"invalid"}},
        ReadCase{.name = "Comma", .input = "1,5\r\n", .ops = "N", .expected = {"invalid"}},
        ReadCase{.name = "Exponent", .input = "1e3\r\n", .ops = "N", .expected = {"invalid"}},
        ReadCase{.name = "TwoSigns", .input = "--3\r\n", .ops = "N", .expected = {"invalid"}},
        ReadCase{.name = "SignAfterDollar", .input = "$-3\r\n", .ops = "N", .expected = {"invalid"}},
        ReadCase{.name = "NotHexDigit", .input = "$1G\r\n", .ops = "N", .expected = {"invalid"}},
        ReadCase{.name = "HighByte", .input = "1\xB2\r\n", .ops = "N", .expected = {"invalid"}},
        ReadCase{.name = "RestOfLineLost", .input = "12 34\r\n56\r\n", .ops = "NN", .expected = {"12", "56"}},
        ReadCase{.name = "Tabs", .input = "\t8\t\r\n", .ops = "N", .expected = {"8"}},
        ReadCase{.name = "RunOf32", .input = std::string(40, '0') + "5\r\n7\r\n", .ops = "NN", .expected = {"0", "7"}},
        ReadCase{
            .name = "ThirtyThreeOnes", .input = std::string(33, '1') + "\r\n", .ops = "N", .expected = {"invalid"}},
        ReadCase{.name = "EmptyGivesZero", .input = "", .ops = "NN", .expected = {"0", "0"}, .ended = true},
        ReadCase{.name = "BlanksThenEnd", .input = " \r\n\t ", .ops = "N", .expected = {"0"}, .ended = true},
        ReadCase{
            .name = "CtrlZStopsSkipping", .input = "  \x1A 5\r\n", .ops = "NN", .expected = {"0", "0"}, .ended = true},
        ReadCase{.name = "CtrlZEndsRun",
            .input = "5\x1A"
                     "7\r\n",
            .ops = "NN",
            .expected = {"5", "0"},
            .ended = true},
        ReadCase{.name = "NumberAtEnd", .input = "5", .ops = "N", .expected = {"5"}, .ended = true},
        ReadCase{.name = "NulIsSkipped",
            .input = std::string("\0\0"
                                 "9\r\n",
                5),
            .ops = "N",
            .expected = {"9"}},
        ReadCase{
            .name = "TerminalLines", .input = "\n\n 3\n4\n", .ops = "NN", .expected = {"3", "4"}, .terminal = true}));

// After a read, exactly the bytes its rules needed have been taken from the source.
struct LookCase {
    std::string input;
    std::string ops;
    // Bytes fetched in total once all of ops have run, not by the last read alone.
    std::size_t taken;
    bool terminal = false;
};

std::ostream& operator<<(std::ostream& out, const LookCase& c) { return out << testing::PrintToString(c.input); }

class LooksAhead : public testing::TestWithParam<LookCase> {};

TEST_P(LooksAhead, NoFurtherThanARuleNeeds)
{
    const auto& c = GetParam();
    // Pieces of one byte are essential here; a larger piece would bring in bytes that no rule had
    // asked for.
    InputStream& input = fresh_input(c.input, 1, c.terminal);
    reads(input, c.ops);
    EXPECT_EQ(source.at, c.taken);
    // No case may touch the end, even where taken equals the whole length, because its last read
    // stops at a CR.
    EXPECT_FALSE(input.ended);
}

// In "3\r\nmore\r" the number takes 2 bytes; the line read then takes the LF and "more\r", 6 more,
// making 8. In "ab\rcd\r" the second read looks for an LF, finds "c" and keeps it as the first
// byte of its line.
INSTANTIATE_TEST_SUITE_P(Cases, LooksAhead,
    // A CR ends the line: the byte after it waits for the next read.
    testing::Values(LookCase{.input = "3\r\nmore", .ops = "N", .taken = 2},
        LookCase{.input = "ab\r\ncd", .ops = "L", .taken = 3}, LookCase{.input = "ab\rcd", .ops = "L", .taken = 3},
        LookCase{.input = "3\r\nmore\r", .ops = "NL", .taken = 8},
        LookCase{.input = "ab\rcd\r", .ops = "LL", .taken = 6},
        LookCase{.input = std::string(32, '1') + "x\r\n", .ops = "N", .taken = 32},  // invalid: run only
        LookCase{.input = "ab\rcd", .ops = "L", .taken = 3, .terminal = true},       // a terminal never waits for an LF
        LookCase{.input = "ab\ncd", .ops = "L", .taken = 3, .terminal = true}));

TEST(LooksAhead, CtrlZIsNeverPassedAndNothingBehindItIsRead)
{
    InputStream& input = fresh_input("ab\x1A"
                                     "cd\r\n",
        1, false);
    // The first read fetches "a", "b" and the Ctrl-Z, 3 bytes. The other three, of both kinds,
    // must fetch nothing more.
    reads(input, "LNLN");
    EXPECT_EQ(source.at, 3u);
    EXPECT_TRUE(input.ended);
}

// At a terminal in raw mode Enter gives CR, and a terminal in newline mode or a slow
// line may send the LF after it in a later read: it belongs to the line end all the
// same, taken by the next read, which would wait for typing anyway.
TEST(Terminal, CrLfIsOneLineEndWhetherItArrivesTogetherOrApart)
{
    InputStream& together = fresh_input("abc\r\ndef\n", 4096, true);
    EXPECT_EQ(reads(together, "LL"), (std::vector<std::string>{"abc", "def"}));
    // This resets the stream that together also refers to, so the reads above had to come first.
    InputStream& apart = fresh_input("abc\r\ndef\n", 4, true);  // "abc\r", then "\ndef"
    EXPECT_EQ(reads(apart, "LL"), (std::vector<std::string>{"abc", "def"}));
    // All 9 bytes are used: the LF that came in the second piece was taken as part of the first
    // line end, not as an empty line.
    EXPECT_EQ(source.at, 9u);
}

// The LF after a CR is taken by the next read, whichever it is; so a CR alone at the
// end of the input ends its line, and the next read meets the end.
TEST(LineEnd, LfAfterCrIsTakenByTheNextRead)
{
    // The third read takes the LF left from "cd\r\n" first; the last LF is then an ordinary
    // character, and the end closes that line.
    InputStream& lines = fresh_input("ab\r\ncd\r\n\n", 1, false);
    EXPECT_EQ(reads(lines, "LLL"), (std::vector<std::string>{"ab", "cd", "\n"}));
    InputStream& numbers = fresh_input("3\r\n\r\n4\r", 1, false);
    EXPECT_EQ(reads(numbers, "NN"), (std::vector<std::string>{"3", "4"}));
    // The second number stops at the CR, the last byte of the input, without asking whether more
    // follows.
    EXPECT_FALSE(numbers.ended);
    EXPECT_EQ(reads(numbers, "L"), (std::vector<std::string>{""}));
    EXPECT_TRUE(numbers.ended);
}

TEST(EndOfInput, HoldsOnceReached)
{
    InputStream& input = fresh_input("", 1, false);
    reads(input, "L");
    // Since at is still 0, the source would now hand out these bytes if asked; at staying 0 shows
    // that the stream remembers the end and does not ask again.
    source.bytes = "late\r\n";  // bytes that arrive afterwards are never read
    EXPECT_EQ(reads(input, "LN"), (std::vector<std::string>{"", "0"}));
    EXPECT_EQ(source.at, 0u);
}

}  // namespace
