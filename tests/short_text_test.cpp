/*
 * Runs tables of cases through the compare, copy, find, delete and assignment operations of
 * ShortText. A case holds ordinary std::string values: t turns its operands into ShortText, the
 * operation runs, and s turns a text result back so that gtest can compare and print it. Positions
 * count from 1, which leaves 0 free as the answer of find_text when there is no match. The stream
 * operators describe a case by its inputs.
 */
#include <gtest/gtest.h>

#include <string>

#include "short_text.h"

namespace {

ShortText t(const std::string& bytes) { return to_short_text(bytes); }
// The returned string owns its bytes, so it stays valid after a temporary ShortText, such as the
// result of copy_text, is gone.
std::string s(const ShortText& text) { return std::string(text_bytes(text)); }

struct CompareCase {
    std::string a, b;
    Order expected;
};

std::ostream& operator<<(std::ostream& out, const CompareCase& c)
{
    return out << testing::PrintToString(c.a) << " vs " << testing::PrintToString(c.b);
}

class CompareText : public testing::TestWithParam<CompareCase> {};

TEST_P(CompareText, GivesByteOrder)
{
    const auto& c = GetParam();
    EXPECT_EQ(compare_text(t(c.a), t(c.b)), c.expected) << '"' << c.a << "\" vs \"" << c.b << '"';
}

// Bytes compare as unsigned: 0xC8 is 200 and comes after "z" (122), while as a signed char it
// would be -56 and come before. The first difference decides, so "10" is less than "9"; with no
// difference the shorter text is less, even when the extra byte is zero.
INSTANTIATE_TEST_SUITE_P(Cases, CompareText,
    testing::Values(CompareCase{"abc", "abd", Order::less}, CompareCase{"abd", "abc", Order::greater},
        CompareCase{"ab", "abc", Order::less}, CompareCase{"abc", "ab", Order::greater},
        CompareCase{"", "", Order::equal}, CompareCase{"", "a", Order::less},
        CompareCase{"", std::string(1, '\0'), Order::less}, CompareCase{"B", "a", Order::less},
        CompareCase{"Zebra", "apple", Order::less}, CompareCase{"10", "9", Order::less},
        CompareCase{" z", "0", Order::less}, CompareCase{" z", "A", Order::less},
        CompareCase{"\xC8", "z", Order::greater}, CompareCase{"\xFF", "\x80", Order::greater},
        CompareCase{"same", "same", Order::equal}));

struct CopyCase {
    int start, count;
    std::string expected;
};

std::ostream& operator<<(std::ostream& out, const CopyCase& c)
{
    return out << "start " << c.start << " count " << c.count;
}

class CopyText : public testing::TestWithParam<CopyCase> {};

TEST_P(CopyText, ClipsToTheText)
{
    const auto& c = GetParam();
    const ShortText hello = t("hello");
    EXPECT_EQ(s(copy_text(hello, static_cast<std::int16_t>(c.start), static_cast<std::int16_t>(c.count))), c.expected)
        << "start " << c.start << ", count " << c.count;
    // Copying must leave its source as it was.
    EXPECT_EQ(s(hello), "hello");
}

// A start below 1 is raised to 1 without shortening the count, so -5 with 3 still gives "hel".
// With start 3 and count 32767 the sum, 32770, is beyond 16 bits, so an end position computed in
// that width would wrap.
INSTANTIATE_TEST_SUITE_P(Cases, CopyText,
    testing::Values(CopyCase{2, 3, "ell"}, CopyCase{0, 3, "hel"}, CopyCase{-5, 3, "hel"}, CopyCase{5, 10, "o"},
        CopyCase{6, 1, ""}, CopyCase{2, -1, ""}, CopyCase{2, 0, ""}, CopyCase{1, 300, "hello"}, CopyCase{1, 5, "hello"},
        CopyCase{-32768, 32767, "hello"}, CopyCase{32767, 32767, ""}, CopyCase{3, 32767, "llo"}));

struct FindCase {
    std::string pattern, text;
    int expected;
};

std::ostream& operator<<(std::ostream& out, const FindCase& c)
{
    return out << testing::PrintToString(c.pattern) << " in " << testing::PrintToString(c.text);
}

class FindText : public testing::TestWithParam<FindCase> {};

TEST_P(FindText, GivesTheFirstOccurrence)
{
    const auto& c = GetParam();
    EXPECT_EQ(find_text(t(c.pattern), t(c.text)), c.expected) << '"' << c.pattern << "\" in \"" << c.text << '"';
}

// An empty pattern is never found, not even in an empty text. For "aab" in "aaab" the try at 1
// fails on its third byte, and the search must go on from 2, inside the part already matched.
INSTANTIATE_TEST_SUITE_P(Cases, FindText,
    testing::Values(FindCase{"  ", "a  b", 2}, FindCase{"b", "abcb", 2}, FindCase{"ab", "aab", 2},
        FindCase{"aa", "aaa", 1}, FindCase{"abc", "abc", 1}, FindCase{"c", "abc", 3}, FindCase{"", "abc", 0},
        FindCase{"abcd", "abc", 0}, FindCase{"x", "", 0}, FindCase{"", "", 0}, FindCase{"bd", "abc", 0},
        FindCase{"aab", "aaab", 2}, FindCase{"  ", "a b c", 0}));

TEST(FindText, FindsAtTheLastPossibleStartOfAFullText)
{
    // The text has 255 bytes, so a two-byte pattern can start at 254 at the latest (255 - 2 + 1);
    // a loop that stops one short would give 0.
    const std::string full = std::string(254, 'a') + "b";
    EXPECT_EQ(find_text(t("ab"), t(full)), 254);
}

struct DeleteCase {
    std::string text;
    int start, count;
    std::string expected;
};

std::ostream& operator<<(std::ostream& out, const DeleteCase& c)
{
    return out << testing::PrintToString(c.text.substr(0, 8)) << " start " << c.start << " count " << c.count;
}

class DeleteText : public testing::TestWithParam<DeleteCase> {};

TEST_P(DeleteText, RemovesInPlace)
{
    const auto& c = GetParam();
    ShortText text = t(c.text);
    delete_text(text, static_cast<std::int16_t>(c.start), static_cast<std::int16_t>(c.count));
    EXPECT_EQ(s(text), c.expected) << "start " << c.start << ", count " << c.count;
}

// Unlike copying, a start of 0 deletes nothing instead of being raised to 1. A count beyond the
// end removes the rest: 300 on 255 bytes empties the text, where a count cut to one byte (44)
// would leave 211.
INSTANTIATE_TEST_SUITE_P(Cases, DeleteText,
    testing::Values(DeleteCase{"hello", 2, 3, "ho"}, DeleteCase{"hello", 4, 10, "hel"}, DeleteCase{"hello", 1, 300, ""},
        DeleteCase{"hello", 6, 1, "hello"}, DeleteCase{"hello", 0, 1, "hello"}, DeleteCase{"hello", 1, 0, "hello"},
        DeleteCase{"hello", 2, -1, "hello"}, DeleteCase{"hello", 256, 1, "hello"}, DeleteCase{"a  b", 2, 1, "a b"},
        DeleteCase{"hello", 5, 1, "hell"}, DeleteCase{"hello", 1, 1, "ello"}, DeleteCase{"hello", 3, 32767, "he"},
        DeleteCase{std::string(255, 'x'), 255, 1, std::string(254, 'x')},
        DeleteCase{std::string(255, 'x'), 1, 300, ""}));

TEST(Assignment, CopiesAllOf255Characters)
{
    // The values 1 to 255 are all different, so a lost or shifted byte shows. The target starts
    // shorter than the source, so its length has to change too.
    std::string bytes;
    for (int i = 0; i < 255; ++i)
        bytes += static_cast<char>(i + 1);
    const ShortText source = t(bytes);
    ShortText target = t("old");
    target = source;
    EXPECT_EQ(s(target), bytes);
}

TEST(Assignment, CutsALongerLiteralAtTheCapacity) { EXPECT_EQ(s(t(std::string(300, 'q'))), std::string(255, 'q')); }

}  // namespace
