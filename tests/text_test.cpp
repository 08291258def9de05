/*
 * Feeds scripted input to the programs that order, count, squeeze and reverse words or letters,
 * and states the exact bytes expected from them. For each program a helper joins the title, the
 * prompts and the result into that output, and lines builds the input. The suites are separate
 * instantiations of the one fixture Texts, whose single test body hands the case to expect_case.
 * The long constants sit at the 255-byte limit of a line, so that cases can go up to it and past
 * it.
 */
#include <gtest/gtest.h>

#include <string>

#include "dialogue.h"
#include "expect.h"
#include "process.h"
#include "program_case.h"

namespace {

using namespace dialogue;

// The prompts follow one another directly, because the answers come from the scripted input and
// are not echoed between them. The caller passes both words already joined, as in "kocka, pes".
std::string two_words(const std::string& result)
{
    return words_in_order_title + first_word_prompt + second_word_prompt + result + "\r\n";
}

// The program writes ", " after each word, the last one too, then steps back twice and writes a
// blank over the last comma. On a screen the comma disappears, but the captured output keeps all
// these bytes, so they belong to the expected text.
std::string three_words(const std::string& a, const std::string& b, const std::string& c)
{
    return words_in_order_title + first_word_prompt + second_word_prompt + third_word_prompt + a + ", " + b + ", " + c
        + ", \b\b \r\n";
}

// The prompts argument is how often the program asks: once, plus once more for each empty line
// before the answer. Three empty lines and then "w" make 4.
std::string counted(int prompts, int count)
{
    std::string bytes = count_title;
    for (int i = 0; i < prompts; ++i)
        bytes += sentence_prompt;
    return bytes + "Pocet slov: " + std::to_string(count) + "\r\n";
}

std::string squeezed(const std::string& line)
{
    return squeeze_title + text_prompt + "Upraveny text: " + line + "\r\n";
}

// The label is the same as in words_reversed; only the title differs between the two.
std::string letters_reversed(const std::string& line)
{
    return letters_title + text_prompt + "Text pozpatku: " + line + "\r\n";
}

std::string words_reversed(const std::string& line)
{
    return words_title + text_prompt + "Text pozpatku: " + line + "\r\n";
}

// Every line gets its CR LF, the last one too, so lines({""}) is one empty line and not empty
// input. Cases that need input without a final line end, or with a Ctrl-Z inside, write their
// bytes out instead.
std::string lines(std::initializer_list<std::string> each)
{
    std::string bytes;
    for (const auto& line : each)
        bytes += line + "\r\n";
    return bytes;
}

// Turns bytes round, not characters, which is also what the program is expected to do.
std::string reversed(std::string text) { return {text.rbegin(), text.rend()}; }

// Three texts of exactly 255 bytes, each of its own letter, so that the output shows which line
// ended up where and whether anything past the limit got in.
const std::string a255(255, 'a');
const std::string b255(255, 'b');
const std::string c255(255, 'c');
const std::string long_line = std::string(255, 'x') + "TAIL";
// Bytes above 0x7F, which a signed comparison would put before the letters instead of after them.
const std::string high = "\xC8\xE9\xFF";
// Neighbouring bytes differ, so a shift by one shows. The text starts with 0 and ends with 4 (254
// % 10), so its two ends can be told apart as well.
const std::string digits255 = [] {
    std::string text;
    for (int i = 0; i < 255; ++i)
        text += static_cast<char>('0' + i % 10);
    return text;
}();
// 128 letters and the 127 blanks between them fill 255 bytes exactly, which is the largest number
// of words that a line can hold.
const std::string a_words_128 = [] {
    std::string text = "a";
    for (int i = 1; i < 128; ++i)
        text += " a";
    return text;
}();

class Texts : public testing::TestWithParam<ProgramCase> {};

TEST_P(Texts, WriteExactBytes) { expect_case(GetParam()); }

// What is past 255 bytes is dropped, not kept for the next read: otherwise the second word in
// LongLinesCut would be "bbb". Ctrl-Z ends the input, so the first word is "ab" and the second is
// empty and sorts first, giving ", ab". Its literal is split because the c and d after \x1A would
// be read as more hex digits. An LF without a CR does not end a line and stays in the word.
INSTANTIATE_TEST_SUITE_P(OrderTwoWords, Texts,
    testing::Values(ProgramCase{"Swapped", "order_two_words", lines({"pes", "kocka"}), two_words("kocka, pes")},
        ProgramCase{"InOrder", "order_two_words", lines({"kocka", "pes"}), two_words("kocka, pes")},
        ProgramCase{"UpperBeforeLower", "order_two_words", lines({"apple", "Zebra"}), two_words("Zebra, apple")},
        ProgramCase{"CaseOfOneLetter", "order_two_words", lines({"a", "A"}), two_words("A, a")},
        ProgramCase{"PrefixFirst", "order_two_words", lines({"abc", "ab"}), two_words("ab, abc")},
        ProgramCase{"EmptyFirst", "order_two_words", lines({"x", ""}), two_words(", x")},
        ProgramCase{"BothEmpty", "order_two_words", lines({"", ""}), two_words(", ")},
        ProgramCase{"Equal", "order_two_words", lines({"same", "same"}), two_words("same, same")},
        ProgramCase{"LeadingBlank", "order_two_words", lines({"a", " z"}), two_words(" z, a")},
        ProgramCase{"DigitsAsCharacters", "order_two_words", lines({"9", "10"}), two_words("10, 9")},
        ProgramCase{"HighBytesLast", "order_two_words", lines({high, "zz"}), two_words("zz, " + high)},
        ProgramCase{"BlanksInside", "order_two_words", lines({"b a", "b  a"}), two_words("b  a, b a")},
        ProgramCase{
            "LongLinesCut", "order_two_words", lines({b255 + "bbb", a255 + "aaa"}), two_words(a255 + ", " + b255)},
        ProgramCase{"CtrlZEndsInput", "order_two_words",
            "ab\x1A"
            "cd\r\n",
            two_words(", ab")},
        ProgramCase{"EmptyInput", "order_two_words", "", two_words(", ")},
        ProgramCase{"LoneLfStaysInTheWord", "order_two_words", "b\na\r\nc\r\n", two_words("b\na, c")}));

// The first six cases are all the orders of three different words, so each path through the
// comparisons is taken. After Ctrl-Z both later reads give empty words, which sort before "ab".
INSTANTIATE_TEST_SUITE_P(OrderThreeWords, Texts,
    testing::Values(ProgramCase{"Cba", "order_three_words", lines({"c", "b", "a"}), three_words("a", "b", "c")},
        ProgramCase{"Abc", "order_three_words", lines({"a", "b", "c"}), three_words("a", "b", "c")},
        ProgramCase{"Acb", "order_three_words", lines({"a", "c", "b"}), three_words("a", "b", "c")},
        ProgramCase{"Bac", "order_three_words", lines({"b", "a", "c"}), three_words("a", "b", "c")},
        ProgramCase{"Bca", "order_three_words", lines({"b", "c", "a"}), three_words("a", "b", "c")},
        ProgramCase{"Cab", "order_three_words", lines({"c", "a", "b"}), three_words("a", "b", "c")},
        ProgramCase{"UpperBeforeLower", "order_three_words", lines({"Pes", "kocka", "Andula"}),
            three_words("Andula", "Pes", "kocka")},
        ProgramCase{"Prefixes", "order_three_words", lines({"ab", "abc", "a"}), three_words("a", "ab", "abc")},
        ProgramCase{"Repeated", "order_three_words", lines({"same", "same", "a"}), three_words("a", "same", "same")},
        ProgramCase{"EmptyAmongWords", "order_three_words", lines({"y", "", "x"}), three_words("", "x", "y")},
        ProgramCase{"AllEmpty", "order_three_words", lines({"", "", ""}), three_words("", "", "")},
        ProgramCase{"LeadingBlank", "order_three_words", lines({"1", " 2", "A"}), three_words(" 2", "1", "A")},
        ProgramCase{"HighBytesLast", "order_three_words", lines({high, "b", "a"}), three_words("a", "b", high)},
        ProgramCase{"LongLinesCut", "order_three_words", lines({c255 + "c", b255 + "b", a255 + "a"}),
            three_words(a255, b255, c255)},
        ProgramCase{"CtrlZEndsInput", "order_three_words",
            "ab\x1A"
            "cd\r\n",
            three_words("", "", "ab")}));

// Only a blank separates words: a tab does not, and a dash standing alone counts, which makes 6 in
// DashIsAWord. An empty line is asked for again, but a line of blanks is an answer with 0 words.
// After 254 blanks only the "a" of "ab cd" fits, so the count is 1 and not 2. When the input runs
// out before a non-empty line, the output stops at the prompt and the case carries 100.
INSTANTIATE_TEST_SUITE_P(CountWords, Texts,
    testing::Values(ProgramCase{"TwoWords", "count_words", lines({"Dobry den"}), counted(1, 2)},
        ProgramCase{"BlanksEverywhere", "count_words", lines({"  Dobry   den  "}), counted(1, 2)},
        ProgramCase{"OneCharacter", "count_words", lines({"a"}), counted(1, 1)},
        ProgramCase{"OneBlank", "count_words", lines({" "}), counted(1, 0)},
        ProgramCase{"FiveBlanks", "count_words", lines({"     "}), counted(1, 0)},
        ProgramCase{"Punctuation", "count_words", lines({"a,b;c"}), counted(1, 1)},
        ProgramCase{"DashIsAWord", "count_words", lines({"Dobry den - jak se mas?"}), counted(1, 6)},
        ProgramCase{"TabIsNoSeparator", "count_words", lines({"a\tb"}), counted(1, 1)},
        ProgramCase{"TabThenBlank", "count_words", lines({"a\t b"}), counted(1, 2)},
        ProgramCase{"EmptyLineAsksAgain", "count_words", lines({"", "x y"}), counted(2, 2)},
        ProgramCase{"ManyEmptyLines", "count_words", lines({"", "", "", "w"}), counted(4, 1)},
        ProgramCase{"MostWords", "count_words", lines({a_words_128}), counted(1, 128)},
        ProgramCase{
            "LongLineCountsItsFirst255", "count_words", lines({std::string(254, ' ') + "ab cd"}), counted(1, 1)},
        ProgramCase{
            "WordCutAt255CountsOnce", "count_words", lines({std::string(250, ' ') + "abcdefgh"}), counted(1, 1)},
        ProgramCase{"LastLineWithoutEnd", "count_words", "\r\nlast one", counted(2, 2)},
        ProgramCase{"EmptyInput", "count_words", "", count_title + sentence_prompt, 100},
        ProgramCase{
            "InputEndsAfterEmptyLine", "count_words", "\r\n", count_title + sentence_prompt + sentence_prompt, 100},
        ProgramCase{"CtrlZ", "count_words",
            "\x1A"
            "words\r\n",
            count_title + sentence_prompt, 100}));

// Each run of blanks shrinks to one, also at the ends, so the line is not trimmed: "  a  b  "
// becomes " a b ". Tabs are left alone, and a tab between two blanks keeps them from being a pair.
// In LongLineCut the cut comes before the first blank, so only the x's are left. Empty input gives
// the same output as an empty line.
INSTANTIATE_TEST_SUITE_P(SqueezeSpaces, Texts,
    testing::Values(ProgramCase{"Inner", "squeeze_spaces", lines({"Dobry   den"}), squeezed("Dobry den")},
        ProgramCase{"BothEnds", "squeeze_spaces", lines({"  a  b  "}), squeezed(" a b ")},
        ProgramCase{"Growing", "squeeze_spaces", lines({"a  b   c    d"}), squeezed("a b c d")},
        ProgramCase{"NoPair", "squeeze_spaces", lines({"a b"}), squeezed("a b")},
        ProgramCase{"NoBlank", "squeeze_spaces", lines({"abc"}), squeezed("abc")},
        ProgramCase{"Empty", "squeeze_spaces", lines({""}), squeezed("")},
        ProgramCase{"FiveBlanks", "squeeze_spaces", lines({"     "}), squeezed(" ")},
        ProgramCase{"TabsStay", "squeeze_spaces", lines({"\t\t"}), squeezed("\t\t")},
        ProgramCase{"BlankTabBlank", "squeeze_spaces", lines({" \t "}), squeezed(" \t ")},
        ProgramCase{"Full", "squeeze_spaces", lines({std::string(255, ' ')}), squeezed(" ")},
        ProgramCase{"LetterAndBlanks", "squeeze_spaces", lines({"a" + std::string(254, ' ')}), squeezed("a ")},
        ProgramCase{
            "LongLineCut", "squeeze_spaces", lines({std::string(255, 'x') + "   y"}), squeezed(std::string(255, 'x'))},
        ProgramCase{"EmptyInput", "squeeze_spaces", "", squeezed("")}));

// The two bytes C3 A9, one character in UTF-8, come out as A9 C3. The line is cut to 255 bytes
// before it is reversed; the other way round, the output of LongLineCut would begin with "LIAT".
INSTANTIATE_TEST_SUITE_P(ReverseLetters, Texts,
    testing::Values(ProgramCase{"TwoWords", "reverse_letters", lines({"Dobry den"}), letters_reversed("ned yrboD")},
        ProgramCase{"Empty", "reverse_letters", lines({""}), letters_reversed("")},
        ProgramCase{"OneByte", "reverse_letters", lines({"x"}), letters_reversed("x")},
        ProgramCase{"Blanks", "reverse_letters", lines({" ab "}), letters_reversed(" ba ")},
        ProgramCase{"ThreeBlanks", "reverse_letters", lines({"   "}), letters_reversed("   ")},
        ProgramCase{"BytesNotCharacters", "reverse_letters", lines({"\xC3\xA9x"}), letters_reversed("x\xA9\xC3")},
        ProgramCase{"Full", "reverse_letters", lines({digits255}), letters_reversed(reversed(digits255))},
        ProgramCase{
            "LongLineCut", "reverse_letters", lines({digits255 + "TAIL"}), letters_reversed(reversed(digits255))},
        ProgramCase{"EndWithoutLineEnd", "reverse_letters", "abc", letters_reversed("cba")}));

// Blanks are treated differently by place: a run between words becomes one blank, those at the end
// vanish, and those at the start leave one blank after the last word written, so " a  b " gives "b
// a ". A line of blanks alone gives nothing. In WordCutAt255 the x's and the blank take 251 bytes,
// which leaves room for "abcd" only.
INSTANTIATE_TEST_SUITE_P(ReverseWords, Texts,
    testing::Values(
        ProgramCase{"ThreeWords", "reverse_words", lines({"Dobry den svete"}), words_reversed("svete den Dobry")},
        ProgramCase{"OneWord", "reverse_words", lines({"slovo"}), words_reversed("slovo")},
        ProgramCase{"Empty", "reverse_words", lines({""}), words_reversed("")},
        ProgramCase{"OnlyBlanks", "reverse_words", lines({"    "}), words_reversed("")},
        ProgramCase{"RunBetween", "reverse_words", lines({"ahoj   svete"}), words_reversed("svete ahoj")},
        ProgramCase{"BlanksAtEnd", "reverse_words", lines({"ahoj svete  "}), words_reversed("svete ahoj")},
        ProgramCase{"BlanksAtStart", "reverse_words", lines({"  ahoj svete"}), words_reversed("svete ahoj ")},
        ProgramCase{"BlanksAround", "reverse_words", lines({" a  b "}), words_reversed("b a ")},
        ProgramCase{"Punctuation", "reverse_words", lines({"Ahoj, svete!"}), words_reversed("svete! Ahoj,")},
        ProgramCase{"TabInsideWord", "reverse_words", lines({"a\tb c"}), words_reversed("c a\tb")},
        ProgramCase{"FullWord", "reverse_words", lines({digits255}), words_reversed(digits255)},
        ProgramCase{"WordCutAt255", "reverse_words", lines({std::string(250, 'x') + " abcdefgh"}),
            words_reversed("abcd " + std::string(250, 'x'))}));

}  // namespace
