// The programs at a real (pseudo-)terminal.
#include <gtest/gtest.h>

#include <csignal>
#include <string>

#include "expect.h"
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
