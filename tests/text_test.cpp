#include <gtest/gtest.h>

#include <string>

#include "expect.h"
#include "process.h"

namespace {

const std::string two_words_title = "\r\nProgram vypise dve zadana slova podle abecedy.\r\n";

std::string two_words(const std::string& result)
{
    return two_words_title + "Zadejte 1. slovo: Zadejte 2. slovo: " + result + "\r\n";
}

std::string three_words(const std::string& a, const std::string& b, const std::string& c)
{
    return two_words_title + "Zadejte 1. slovo: Zadejte 2. slovo: Zadejte 3. slovo: " + a + ", " + b + ", " + c +
           ", \b\b \r\n";
}

std::string counted(int prompts, int count)
{
    std::string bytes = "\r\nProgram vypise pocet slov ve vete.\r\n";
    for (int i = 0; i < prompts; ++i)
        bytes += "Zadejte vetu:  ";
    return bytes + "Pocet slov: " + std::to_string(count) + "\r\n";
}

std::string squeezed(const std::string& line)
{
    return "\r\nProgram odstrani ze zadaneho textu vicenasobne mezery.\r\nZadejte text:  Upraveny text: " + line + "\r\n";
}

std::string letters_reversed(const std::string& line)
{
    return "\r\nProgram vypise zadany text pozpatku po pismenech.\r\nZadejte text:  Text pozpatku: " + line + "\r\n";
}

std::string words_reversed(const std::string& line)
{
    return "Program vypise zadany text pozpatku po slovech.\r\nZadejte text:  Text pozpatku: " + line + "\r\n";
}

std::string lines(std::initializer_list<std::string> each)
{
    std::string bytes;
    for (const auto& line : each)
        bytes += line + "\r\n";
    return bytes;
}

std::string reversed(std::string text) { return {text.rbegin(), text.rend()}; }

const std::string a255(255, 'a');
const std::string b255(255, 'b');
const std::string c255(255, 'c');
const std::string long_line = std::string(255, 'x') + "TAIL";
const std::string high = "\xC8\xE9\xFF";
const std::string digits255 = [] {
    std::string text;
    for (int i = 0; i < 255; ++i)
        text += static_cast<char>('0' + i % 10);
    return text;
}();
const std::string a_words_128 = [] {
    std::string text = "a";
    for (int i = 1; i < 128; ++i)
        text += " a";
    return text;
}();

struct TextCase {
    std::string name;
    std::string program;
    std::string input;
    std::string expected;  // everything before a report
    int status = 0;
};

std::ostream& operator<<(std::ostream& out, const TextCase& c) { return out << c.name; }

class Texts : public testing::TestWithParam<TextCase> {};

TEST_P(Texts, WriteExactBytes)
{
    const auto& c = GetParam();
    const Result result = run(c.program, c.input);
    EXPECT_EQ(result.exit, exited(c.status));
    if (c.status == 0) {
        EXPECT_EQ(result.output, c.expected);
    } else {
        ASSERT_TRUE(ends_with_report(result.output, c.status)) << result.output;
        EXPECT_EQ(before_report(result.output), c.expected);
    }
}

INSTANTIATE_TEST_SUITE_P(
    OrderTwoWords, Texts,
    testing::Values(
        TextCase{"Swapped", "order_two_words", lines({"pes", "kocka"}), two_words("kocka, pes")},
        TextCase{"InOrder", "order_two_words", lines({"kocka", "pes"}), two_words("kocka, pes")},
        TextCase{"UpperBeforeLower", "order_two_words", lines({"apple", "Zebra"}), two_words("Zebra, apple")},
        TextCase{"CaseOfOneLetter", "order_two_words", lines({"a", "A"}), two_words("A, a")},
        TextCase{"PrefixFirst", "order_two_words", lines({"abc", "ab"}), two_words("ab, abc")},
        TextCase{"EmptyFirst", "order_two_words", lines({"x", ""}), two_words(", x")},
        TextCase{"BothEmpty", "order_two_words", lines({"", ""}), two_words(", ")},
        TextCase{"Equal", "order_two_words", lines({"same", "same"}), two_words("same, same")},
        TextCase{"LeadingBlank", "order_two_words", lines({"a", " z"}), two_words(" z, a")},
        TextCase{"DigitsAsCharacters", "order_two_words", lines({"9", "10"}), two_words("10, 9")},
        TextCase{"HighBytesLast", "order_two_words", lines({high, "zz"}), two_words("zz, " + high)},
        TextCase{"BlanksInside", "order_two_words", lines({"b a", "b  a"}), two_words("b  a, b a")},
        TextCase{"LongLinesCut", "order_two_words", lines({b255 + "bbb", a255 + "aaa"}), two_words(a255 + ", " + b255)},
        TextCase{"CtrlZEndsInput", "order_two_words", "ab\x1A" "cd\r\n", two_words(", ab")},
        TextCase{"EmptyInput", "order_two_words", "", two_words(", ")},
        TextCase{"LoneLfStaysInTheWord", "order_two_words", "b\na\r\nc\r\n", two_words("b\na, c")}));

INSTANTIATE_TEST_SUITE_P(
    OrderThreeWords, Texts,
    testing::Values(
        TextCase{"Cba", "order_three_words", lines({"c", "b", "a"}), three_words("a", "b", "c")},
        TextCase{"Abc", "order_three_words", lines({"a", "b", "c"}), three_words("a", "b", "c")},
        TextCase{"Acb", "order_three_words", lines({"a", "c", "b"}), three_words("a", "b", "c")},
        TextCase{"Bac", "order_three_words", lines({"b", "a", "c"}), three_words("a", "b", "c")},
        TextCase{"Bca", "order_three_words", lines({"b", "c", "a"}), three_words("a", "b", "c")},
        TextCase{"Cab", "order_three_words", lines({"c", "a", "b"}), three_words("a", "b", "c")},
        TextCase{"UpperBeforeLower", "order_three_words", lines({"Pes", "kocka", "Andula"}), three_words("Andula", "Pes", "kocka")},
        TextCase{"Prefixes", "order_three_words", lines({"ab", "abc", "a"}), three_words("a", "ab", "abc")},
        TextCase{"Repeated", "order_three_words", lines({"same", "same", "a"}), three_words("a", "same", "same")},
        TextCase{"EmptyAmongWords", "order_three_words", lines({"y", "", "x"}), three_words("", "x", "y")},
        TextCase{"AllEmpty", "order_three_words", lines({"", "", ""}), three_words("", "", "")},
        TextCase{"LeadingBlank", "order_three_words", lines({"1", " 2", "A"}), three_words(" 2", "1", "A")},
        TextCase{"HighBytesLast", "order_three_words", lines({high, "b", "a"}), three_words("a", "b", high)},
        TextCase{"LongLinesCut", "order_three_words", lines({c255 + "c", b255 + "b", a255 + "a"}), three_words(a255, b255, c255)},
        TextCase{"CtrlZEndsInput", "order_three_words", "ab\x1A" "cd\r\n", three_words("", "", "ab")}));

INSTANTIATE_TEST_SUITE_P(
    CountWords, Texts,
    testing::Values(
        TextCase{"TwoWords", "count_words", lines({"Dobry den"}), counted(1, 2)},
        TextCase{"BlanksEverywhere", "count_words", lines({"  Dobry   den  "}), counted(1, 2)},
        TextCase{"OneCharacter", "count_words", lines({"a"}), counted(1, 1)},
        TextCase{"OneBlank", "count_words", lines({" "}), counted(1, 0)},
        TextCase{"FiveBlanks", "count_words", lines({"     "}), counted(1, 0)},
        TextCase{"Punctuation", "count_words", lines({"a,b;c"}), counted(1, 1)},
        TextCase{"DashIsAWord", "count_words", lines({"Dobry den - jak se mas?"}), counted(1, 6)},
        TextCase{"TabIsNoSeparator", "count_words", lines({"a\tb"}), counted(1, 1)},
        TextCase{"TabThenBlank", "count_words", lines({"a\t b"}), counted(1, 2)},
        TextCase{"EmptyLineAsksAgain", "count_words", lines({"", "x y"}), counted(2, 2)},
        TextCase{"ManyEmptyLines", "count_words", lines({"", "", "", "w"}), counted(4, 1)},
        TextCase{"MostWords", "count_words", lines({a_words_128}), counted(1, 128)},
        TextCase{"LongLineCountsItsFirst255", "count_words", lines({std::string(254, ' ') + "ab cd"}), counted(1, 1)},
        TextCase{"WordCutAt255CountsOnce", "count_words", lines({std::string(250, ' ') + "abcdefgh"}), counted(1, 1)},
        TextCase{"LastLineWithoutEnd", "count_words", "\r\nlast one", counted(2, 2)},
        TextCase{"EmptyInput", "count_words", "", "\r\nProgram vypise pocet slov ve vete.\r\nZadejte vetu:  ", 100},
        TextCase{"InputEndsAfterEmptyLine", "count_words", "\r\n",
                 "\r\nProgram vypise pocet slov ve vete.\r\nZadejte vetu:  Zadejte vetu:  ", 100},
        TextCase{"CtrlZ", "count_words", "\x1A" "words\r\n", "\r\nProgram vypise pocet slov ve vete.\r\nZadejte vetu:  ", 100}));

INSTANTIATE_TEST_SUITE_P(
    SqueezeSpaces, Texts,
    testing::Values(
        TextCase{"Inner", "squeeze_spaces", lines({"Dobry   den"}), squeezed("Dobry den")},
        TextCase{"BothEnds", "squeeze_spaces", lines({"  a  b  "}), squeezed(" a b ")},
        TextCase{"Growing", "squeeze_spaces", lines({"a  b   c    d"}), squeezed("a b c d")},
        TextCase{"NoPair", "squeeze_spaces", lines({"a b"}), squeezed("a b")},
        TextCase{"NoBlank", "squeeze_spaces", lines({"abc"}), squeezed("abc")},
        TextCase{"Empty", "squeeze_spaces", lines({""}), squeezed("")},
        TextCase{"FiveBlanks", "squeeze_spaces", lines({"     "}), squeezed(" ")},
        TextCase{"TabsStay", "squeeze_spaces", lines({"\t\t"}), squeezed("\t\t")},
        TextCase{"BlankTabBlank", "squeeze_spaces", lines({" \t "}), squeezed(" \t ")},
        TextCase{"Full", "squeeze_spaces", lines({std::string(255, ' ')}), squeezed(" ")},
        TextCase{"LetterAndBlanks", "squeeze_spaces", lines({"a" + std::string(254, ' ')}), squeezed("a ")},
        TextCase{"LongLineCut", "squeeze_spaces", lines({std::string(255, 'x') + "   y"}), squeezed(std::string(255, 'x'))},
        TextCase{"EmptyInput", "squeeze_spaces", "", squeezed("")}));

INSTANTIATE_TEST_SUITE_P(
    ReverseLetters, Texts,
    testing::Values(
        TextCase{"TwoWords", "reverse_letters", lines({"Dobry den"}), letters_reversed("ned yrboD")},
        TextCase{"Empty", "reverse_letters", lines({""}), letters_reversed("")},
        TextCase{"OneByte", "reverse_letters", lines({"x"}), letters_reversed("x")},
        TextCase{"Blanks", "reverse_letters", lines({" ab "}), letters_reversed(" ba ")},
        TextCase{"ThreeBlanks", "reverse_letters", lines({"   "}), letters_reversed("   ")},
        TextCase{"BytesNotCharacters", "reverse_letters", lines({"\xC3\xA9x"}), letters_reversed("x\xA9\xC3")},
        TextCase{"Full", "reverse_letters", lines({digits255}), letters_reversed(reversed(digits255))},
        TextCase{"LongLineCut", "reverse_letters", lines({digits255 + "TAIL"}), letters_reversed(reversed(digits255))},
        TextCase{"EndWithoutLineEnd", "reverse_letters", "abc", letters_reversed("cba")}));

INSTANTIATE_TEST_SUITE_P(
    ReverseWords, Texts,
    testing::Values(
        TextCase{"ThreeWords", "reverse_words", lines({"Dobry den svete"}), words_reversed("svete den Dobry")},
        TextCase{"OneWord", "reverse_words", lines({"slovo"}), words_reversed("slovo")},
        TextCase{"Empty", "reverse_words", lines({""}), words_reversed("")},
        TextCase{"OnlyBlanks", "reverse_words", lines({"    "}), words_reversed("")},
        TextCase{"RunBetween", "reverse_words", lines({"ahoj   svete"}), words_reversed("svete ahoj")},
        TextCase{"BlanksAtEnd", "reverse_words", lines({"ahoj svete  "}), words_reversed("svete ahoj")},
        TextCase{"BlanksAtStart", "reverse_words", lines({"  ahoj svete"}), words_reversed("svete ahoj ")},
        TextCase{"BlanksAround", "reverse_words", lines({" a  b "}), words_reversed("b a ")},
        TextCase{"Punctuation", "reverse_words", lines({"Ahoj, svete!"}), words_reversed("svete! Ahoj,")},
        TextCase{"TabInsideWord", "reverse_words", lines({"a\tb c"}), words_reversed("c a\tb")},
        TextCase{"FullWord", "reverse_words", lines({digits255}), words_reversed(digits255)},
        TextCase{"WordCutAt255", "reverse_words", lines({std::string(250, 'x') + " abcdefgh"}),
                 words_reversed("abcd " + std::string(250, 'x'))}));

}  // namespace
