// The programs at a real (pseudo-)terminal.
#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <string>

#include "expect.h"
#include "process.h"
#include "terminal.h"

namespace {

const std::string prompt = "Zadej velikost pole (min. 4, max. 8): ";

TEST(Terminal, PromptShowsBeforeTheReadAndEnterEndsTheLine)
{
    TerminalSession session = start_at_terminal("knight_tours");
    ASSERT_TRUE(wait_for_screen(session, prompt));
    type(session, "3\n");
    ASSERT_TRUE(wait_for_screen(session, prompt + "3\n" + prompt));
    type(session, "4\n");
    EXPECT_EQ(end_session(session), exited(0));
    EXPECT_EQ(session.screen, prompt + "3\n" + prompt + "4\nNalezeno celkem 0 reseni.\r\n");
}

TEST(Terminal, CtrlDAtTheStartOfALineEndsTheInput)
{
    TerminalSession session = start_at_terminal("knight_tours");
    ASSERT_TRUE(wait_for_screen(session, prompt));
    type(session, "\x04");
    EXPECT_EQ(end_session(session), exited(100));
    ASSERT_TRUE(ends_with_report(session.screen, 100)) << session.screen;
    EXPECT_EQ(before_report(session.screen), prompt);
}

TEST(Terminal, CtrlCEndsTheProgramWith255)
{
    TerminalSession session = start_at_terminal("knight_tours");
    ASSERT_TRUE(wait_for_screen(session, prompt));
    type(session, "7\n");
    ASSERT_TRUE(wait_for_screen(session, "1. reseni"));
    type(session, "\x03");
    EXPECT_EQ(end_session(session), exited(255));
    EXPECT_EQ(session.screen.find("Runtime error"), std::string::npos);
}

}  // namespace

namespace {

const std::string two_words_title = "\r\nProgram vypise dve zadana slova podle abecedy.\r\n";

TEST(Terminal, EachPromptIsShownBeforeTheProgramWaits)
{
    TerminalSession session = start_at_terminal("order_three_words");
    std::string shown = two_words_title;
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

TEST(Terminal, TypedLineIsReadAsALine)
{
    TerminalSession session = start_at_terminal("reverse_words");
    ASSERT_TRUE(wait_for_screen(session, "Zadejte text:  "));
    type(session, "Dobry den svete\n");
    EXPECT_EQ(end_session(session), exited(0));
    EXPECT_EQ(session.screen, "Program vypise zadany text pozpatku po slovech.\r\nZadejte text:  Dobry den svete\n"
                              "Text pozpatku: svete den Dobry\r\n");
}

TEST(Terminal, CtrlDGivesTheEmptyText)
{
    TerminalSession session = start_at_terminal("reverse_letters");
    ASSERT_TRUE(wait_for_screen(session, "Zadejte text:  "));
    type(session, "\x04");
    EXPECT_EQ(end_session(session), exited(0));
    EXPECT_TRUE(session.screen.ends_with("Zadejte text:  Text pozpatku: \r\n")) << session.screen;
}

TEST(Terminal, CtrlDAtAPromptLoopEndsWithTheReport)
{
    TerminalSession session = start_at_terminal("count_words");
    ASSERT_TRUE(wait_for_screen(session, "Zadejte vetu:  "));
    type(session, "\n");
    ASSERT_TRUE(wait_for_screen(session, "\nZadejte vetu:  "));
    type(session, "\x04");
    EXPECT_EQ(end_session(session), exited(100));
    EXPECT_TRUE(ends_with_report(session.screen, 100)) << session.screen;
}

// At a terminal every operation passes its bytes on at once: what the screen shows
// when Ctrl-C comes is a prefix of the trace, besides the terminal's own echo of the
// interrupt (with the terminal set to keep what it has not shown yet).
TEST(Terminal, CtrlCWhileTracingEndsWith255AfterAPrefix)
{
    Launch launch;
    launch.program = "fibonacci";
    launch.input = "40\r\n";
    Child reference_run = start(launch);
    const std::string head = "Vypocet n-teho clenu Fibonacciho posloupnosti\r\nZadejte N: ";
    const std::string reference = read_output(reference_run, 1 << 22).substr(head.size());
    kill(reference_run.pid, SIGKILL);
    wait_for(reference_run);

    TerminalSession session = start_at_terminal("fibonacci", true);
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

TEST(Terminal, CtrlCWhileWaitingEndsWith255)
{
    TerminalSession session = start_at_terminal("count_words");
    ASSERT_TRUE(wait_for_screen(session, "Zadejte vetu:  "));
    type(session, "\x03");
    EXPECT_EQ(end_session(session), exited(255));
}

}  // namespace
