// The programs at a real (pseudo-)terminal.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "dialogue.h"
#include "expect.h"
#include "needs_posix.h"
#include "process.h"
#include "terminal.h"
#include "watch.h"

namespace {

using namespace dialogue;

// Each test starts a program at a POSIX pseudo-terminal of its own; a Windows program
// gets a console there, tested apart.
class Terminal : public testing::Test {
protected:
    void SetUp() override { SKIP_UNLESS_POSIX_PROGRAMS("a POSIX terminal"); }
};

TEST_F(Terminal, PromptShowsBeforeTheReadAndEnterEndsTheLine)
{
    TerminalSession session = start_at_terminal("knight_tours");
    ASSERT_TRUE(wait_for_screen(session, tours_prompt));
    type(session, "3\n");
    ASSERT_TRUE(wait_for_screen(session, tours_prompt + "3\n" + tours_prompt));
    type(session, "4\n");
    EXPECT_EQ(end_session(session), exited(0));
    EXPECT_EQ(session.screen, tours_prompt + "3\n" + tours_prompt + "4\nNalezeno celkem 0 reseni.\r\n");
}

TEST_F(Terminal, CtrlDAtTheStartOfALineEndsTheInput)
{
    TerminalSession session = start_at_terminal("knight_tours");
    ASSERT_TRUE(wait_for_screen(session, tours_prompt));
    type(session, "\x04");
    EXPECT_EQ(end_session(session), exited(100));
    ASSERT_TRUE(ends_with_report(session.screen, 100)) << session.screen;
    EXPECT_EQ(before_report(session.screen), tours_prompt);
}

TEST_F(Terminal, CtrlCEndsTheProgramWith255)
{
    TerminalSession session = start_at_terminal("knight_tours");
    ASSERT_TRUE(wait_for_screen(session, tours_prompt));
    type(session, "7\n");
    ASSERT_TRUE(wait_for_screen(session, "1. reseni"));
    type(session, "\x03");
    EXPECT_EQ(end_session(session), exited(255));
    EXPECT_EQ(session.screen.find("Runtime error"), std::string::npos);
}

TEST_F(Terminal, EachPromptIsShownBeforeTheProgramWaits)
{
    TerminalSession session = start_at_terminal("order_three_words");
    std::string shown = words_in_order_title;
    int index = 0;
    for (const char* word : {"c", "b", "a"}) {
        shown += "Zadejte " + std::to_string(++index) + ". slovo: ";
        ASSERT_TRUE(wait_for_screen(session, shown)) << session.screen;
        type(session, std::string(word) + "\n");
        shown += std::string(word) + "\n";
    }
    EXPECT_EQ(end_session(session), exited(0));
    EXPECT_EQ(session.screen, shown + "a, b, c, \b\b \r\n");
}

TEST_F(Terminal, TypedLineIsReadAsALine)
{
    TerminalSession session = start_at_terminal("reverse_words");
    ASSERT_TRUE(wait_for_screen(session, text_prompt));
    type(session, "Dobry den svete\n");
    EXPECT_EQ(end_session(session), exited(0));
    EXPECT_EQ(session.screen,
        words_title + text_prompt
            + "Dobry den svete\n"
              "Text pozpatku: svete den Dobry\r\n");
}

TEST_F(Terminal, CtrlDGivesTheEmptyText)
{
    TerminalSession session = start_at_terminal("reverse_letters");
    ASSERT_TRUE(wait_for_screen(session, text_prompt));
    type(session, "\x04");
    EXPECT_EQ(end_session(session), exited(0));
    EXPECT_TRUE(session.screen.ends_with(text_prompt + "Text pozpatku: \r\n")) << session.screen;
}

TEST_F(Terminal, CtrlDAtAPromptLoopEndsWithTheReport)
{
    TerminalSession session = start_at_terminal("count_words");
    ASSERT_TRUE(wait_for_screen(session, sentence_prompt));
    type(session, "\n");
    ASSERT_TRUE(wait_for_screen(session, "\n" + sentence_prompt));
    type(session, "\x04");
    EXPECT_EQ(end_session(session), exited(100));
    EXPECT_TRUE(ends_with_report(session.screen, 100)) << session.screen;
}

// At a terminal every operation passes its bytes on at once: what the screen shows
// when Ctrl-C comes is a prefix of the trace, besides the terminal's own echo of the
// interrupt (with the terminal set to keep what it has not shown yet).
TEST_F(Terminal, CtrlCWhileTracingEndsWith255AfterAPrefix)
{
    const std::string head = fibonacci_title + n_prompt;
    const std::string reference = first_output("fibonacci", "40\r\n", 1 << 22).substr(head.size());

    TerminalSession session = start_at_terminal("fibonacci", {.keep_output_on_interrupt = true});
    ASSERT_TRUE(wait_for_screen(session, head));
    type(session, "40\n");
    ASSERT_TRUE(wait_for_screen(session, "Volana fukce Fib(2)\r\n"));
    type(session, "\x03");
    EXPECT_EQ(end_session(session), exited(255));
    std::string trace = session.screen.substr(head.size() + 3);  // after the echoed answer
    const auto echo = trace.rfind("^C");
    if (echo != std::string::npos)
        trace.erase(echo, 2);
    ASSERT_LE(trace.size(), reference.size());
    const auto differ = std::mismatch(trace.begin(), trace.end(), reference.begin()).first - trace.begin();
    EXPECT_EQ(static_cast<std::size_t>(differ), trace.size())
        << testing::PrintToString(trace.substr(std::max<long>(0, differ - 40), 80));
    EXPECT_EQ(trace.find("Runtime error"), std::string::npos);
}

TEST_F(Terminal, CtrlCWhileWaitingEndsWith255)
{
    TerminalSession session = start_at_terminal("count_words");
    ASSERT_TRUE(wait_for_screen(session, sentence_prompt));
    type(session, "\x03");
    EXPECT_EQ(end_session(session), exited(255));
}

// A terminal left outside canonical mode, whose reads give nothing while nothing is
// typed: the program waits for the answers (in a poll, not spinning on reads) rather
// than taking the empty reads for the end of input. Ctrl-D is an ordinary byte there.
TEST_F(Terminal, OutsideCanonicalModeAnEmptyReadIsNoEndOfInput)
{
    TerminalSession session = start_at_terminal("power_linear", {.typing = Typing::polling});
    ASSERT_TRUE(wait_for_screen(session, linear_title + x_prompt));
    ASSERT_TRUE(wait_until_waiting_for_input(session.pid));
    type(session, "2\n");
    ASSERT_TRUE(wait_for_screen(session, n_prompt));
    ASSERT_TRUE(wait_until_waiting_for_input(session.pid));
    type(session, "3\n");
    EXPECT_EQ(end_session(session), exited(0));
    EXPECT_TRUE(session.screen.ends_with("Volana fukce X_NA_N(2, 1)\r\n2^3 = 8\r\n")) << session.screen;
}

TEST_F(Terminal, OutsideCanonicalModeCtrlDIsAByteOfTheLine)
{
    TerminalSession session = start_at_terminal("reverse_letters", {.typing = Typing::polling});
    ASSERT_TRUE(wait_for_screen(session, text_prompt));
    type(session, "a\x04z\n");
    EXPECT_EQ(end_session(session), exited(0));
    EXPECT_TRUE(session.screen.ends_with("Text pozpatku: z\x04"
                                         "a\r\n"))
        << session.screen;
}

// Outside canonical mode Enter gives CR, and a terminal in newline mode or a slow line
// may send an LF after it, in the same read or a later one: the LF belongs to the line
// end either way, as it does in a pipe.
struct LateLf {
    std::string name;
    Typing typing;
    bool apart;  // the LF comes in a later read than its CR
};

std::ostream& operator<<(std::ostream& out, const LateLf& c) { return out << c.name; }

class LfAfterCr : public Terminal, public testing::WithParamInterface<LateLf> {};

// Types the words, a line each, the one before the last with its CR and LF as the
// case has them, and gives what the terminal shows at the end.
std::string typed_to(const std::string& program, const std::vector<std::string>& prompts, const LateLf& c)
{
    TerminalSession session = start_at_terminal(program, {.typing = c.typing});
    const std::vector<std::string> words = {"c", "b", "a"};
    const std::size_t split = prompts.size() - 2;
    for (std::size_t i = 0; i < prompts.size(); ++i) {
        EXPECT_TRUE(wait_for_screen(session, prompts[i])) << prompts[i];
        const std::string& word = words[words.size() - prompts.size() + i];
        if (i == split + 1 && c.apart) {
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
            type(session, "\n");  // the LF of the line before, a moment later
        }
        type(session, word + (i == split && c.apart ? "\r" : "\r\n"));
    }
    EXPECT_EQ(end_session(session), exited(0));
    return session.screen;
}

TEST_P(LfAfterCr, BelongsToTheLineEnd)
{
    const std::string two = typed_to("order_two_words", {first_word_prompt, second_word_prompt}, GetParam());
    EXPECT_TRUE(two.ends_with("a, b\r\n")) << testing::PrintToString(two);
    const std::string three
        = typed_to("order_three_words", {first_word_prompt, second_word_prompt, third_word_prompt}, GetParam());
    EXPECT_TRUE(three.ends_with("a, b, c, \b\b \r\n")) << testing::PrintToString(three);
}

INSTANTIATE_TEST_SUITE_P(Terminals, LfAfterCr,
    testing::Values(LateLf{"RawTogether", Typing::raw, false}, LateLf{"RawApart", Typing::raw, true},
        LateLf{"BytesTogether", Typing::bytes, false}, LateLf{"BytesApart", Typing::bytes, true}));

}  // namespace
