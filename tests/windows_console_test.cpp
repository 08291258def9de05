// The Windows programs at a console: wine gives a program started at a pseudo-terminal
// a console of its own, whose standard output is a character device and whose typed
// lines arrive with CR LF, and turns Ctrl-C into the console's interrupt. Wine draws
// the console with escape sequences of its own, so the tests read the text it shows.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

#include "dialogue.h"
#include "expect.h"
#include "files.h"
#include "process.h"
#include "programs.h"
#include "terminal.h"
#include "watch.h"

namespace {

using namespace dialogue;

const std::string enter_asked = "Stisknete Enter pro ukonceni.";

// The text the console shows: without wine's cursor sequences, a move to the right
// made blanks.
std::string shown_text(const std::string& screen)
{
    std::string text;
    for (std::size_t at = 0; at < screen.size();) {
        if (screen[at] != '\x1b' || at + 1 >= screen.size() || screen[at + 1] != '[') {
            text += screen[at++];
            continue;
        }
        std::size_t end = at + 2;
        while (end < screen.size() && !(screen[end] >= '@' && screen[end] <= '~'))
            ++end;
        const std::string parameters = screen.substr(at + 2, end - at - 2);
        if (end < screen.size() && screen[end] == 'C')
            text += std::string(parameters.empty() ? 1 : std::stoul(parameters), ' ');
        at = end + 1;
    }
    return text;
}

// Reads what the terminal shows until its text holds expected, or seconds pass.
bool wait_for_shown(TerminalSession& session, const std::string& expected, double seconds = 10)
{
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (shown_text(session.screen).find(expected) == std::string::npos) {
        if (std::chrono::steady_clock::now() > deadline)
            return false;
        wait_for_screen(session, "\x01", 0.02);  // reads what comes meanwhile
    }
    return true;
}

class WindowsConsole : public testing::Test {
protected:
    void SetUp() override
    {
        if (programs_platform() != Platform::windows)
            GTEST_SKIP() << "for the programs of a Windows build (the terminal tests cover Linux)";
    }

    // Starts program at the console, once the console has the terminal: keys typed
    // before then reach the terminal's own line discipline, not the console.
    TerminalSession start(
        const std::string& program, const TerminalModes& modes = {}, const std::vector<std::string>& arguments = {})
    {
        TerminalSession session = start_at_terminal(program, modes, arguments);
        EXPECT_TRUE(wait_until_console_has_terminal(session));
        return session;
    }

    // A program alone in its console asks for Enter before it ends by itself, so that a
    // window made for it does not close unread: answers and ends the session.
    Exit end_after_enter(TerminalSession& session)
    {
        EXPECT_TRUE(wait_for_shown(session, enter_asked));
        type(session, "\r");
        // Wine's console loses, now and then, a key typed just as its read begins while
        // other wine programs keep it busy (seen in 2 of 6 runs of the whole suite, never
        // in 20 runs alone): then Enter is typed once more.
        if (!ends_within(session, 3))
            type(session, "\r");
        return end_session(session);
    }
};

TEST_F(WindowsConsole, PromptShowsBeforeTheReadAndATypedLineEndsWithCrLf)
{
    TerminalSession session = start("knight_tours");
    ASSERT_TRUE(wait_for_shown(session, tours_prompt));
    type(session, "3\r");
    ASSERT_TRUE(wait_for_shown(session, tours_prompt + "3\r\n" + tours_prompt));
    type(session, "4\r");
    EXPECT_EQ(end_after_enter(session), exited(0));
    EXPECT_EQ(shown_text(session.screen),
        tours_prompt + "3\r\n" + tours_prompt + "4\r\nNalezeno celkem 0 reseni.\r\n" + enter_asked + "\r\n");
}

TEST_F(WindowsConsole, TypedLineIsReadAsALine)
{
    TerminalSession session = start("reverse_words");
    ASSERT_TRUE(wait_for_shown(session, text_prompt));
    type(session, "Dobry den svete\r");
    EXPECT_EQ(end_after_enter(session), exited(0));
    EXPECT_EQ(shown_text(session.screen),
        words_title + text_prompt + "Dobry den svete\r\nText pozpatku: svete den Dobry\r\n" + enter_asked + "\r\n");
}

TEST_F(WindowsConsole, CtrlCWhileWaitingEndsWith255)
{
    TerminalSession session = start("count_words");
    ASSERT_TRUE(wait_for_shown(session, sentence_prompt));
    type(session, "\x03");
    EXPECT_EQ(end_session(session), exited(255));
    EXPECT_EQ(shown_text(session.screen), count_title + sentence_prompt);
}

// With the terminal's own suspend key off, Ctrl-Z reaches wine's console, which gives
// it as the byte 26: then Enter ends the input, and the knight's tours end with 100,
// as no size can come.
TEST_F(WindowsConsole, CtrlZThenEnterEndsTheInput)
{
    TerminalSession session = start("knight_tours", {.suspend_key = false});
    ASSERT_TRUE(wait_for_shown(session, tours_prompt));
    type(session, "\x1a\r");
    EXPECT_EQ(end_after_enter(session), exited(100));
    const std::string shown = shown_text(session.screen);
    EXPECT_TRUE(shown.starts_with(tours_prompt));
    EXPECT_NE(shown.find("Runtime error 100 at "), std::string::npos) << shown;
}

// Alone in its console, the program waits for the Enter it asks for, and then ends
// with its own status; a report stays on the screen above the question.
TEST_F(WindowsConsole, AloneInItsConsoleWaitsForEnterBeforeItEnds)
{
    TerminalSession session = start("knight_tours");
    ASSERT_TRUE(wait_for_shown(session, tours_prompt));
    type(session, "x\r");
    ASSERT_TRUE(wait_for_shown(session, enter_asked));
    EXPECT_FALSE(ends_within(session.pid, 0.5)) << "ended without waiting for Enter";
    type(session, "\r");
    EXPECT_EQ(end_session(session), exited(106));
    const std::string shown = shown_text(session.screen);
    EXPECT_NE(shown.find("Runtime error 106 at "), std::string::npos) << shown;
}

// In a console that a shell opened, or with its output redirected, the program ends
// as it always does, asking nothing.
TEST_F(WindowsConsole, InAShellsConsoleAsksForNothing)
{
    const std::string runner = std::getenv("CONSOLE_PROGRAM_RUNNER");
    const std::string shell = runner.substr(0, runner.rfind('/')) + "/wine-prefix/drive_c/windows/system32/cmd.exe";
    std::string program = "Z:" + program_path("reverse_words");
    std::replace(program.begin(), program.end(), '/', '\\');
    TerminalSession session = start(shell, {}, {"/c", program});
    ASSERT_TRUE(wait_for_shown(session, text_prompt));
    type(session, "a b\r");
    EXPECT_EQ(end_session(session), exited(0)) << shown_text(session.screen);
    EXPECT_EQ(shown_text(session.screen).find(enter_asked), std::string::npos);
}

TEST_F(WindowsConsole, WithItsOutputToAFileAsksForNothing)
{
    const std::string path = temporary_path("redirected");
    TerminalSession session = start("reverse_words", {.output_path = path});
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    type(session, "a b\r");
    EXPECT_EQ(end_session(session), exited(0));
    EXPECT_EQ(read_file(path), words_title + text_prompt + "Text pozpatku: b a\r\n");
}

// Every operation is passed on at the console: what it shows when Ctrl-C comes is a
// prefix of the trace. Wine's console, scrolling fast, now and then leaves a whole line
// off its screen (seen 2 runs in 30, with the old library too), so the lines shown
// must be lines of the trace in their order, and all the bytes but such lines.
TEST_F(WindowsConsole, CtrlCWhileTracingEndsWith255AfterAPrefix)
{
    const std::string reference = first_output("fibonacci", "40\r\n", 1 << 20);
    TerminalSession session = start("fibonacci");
    ASSERT_TRUE(wait_for_shown(session, n_prompt));
    type(session, "40\r");
    ASSERT_TRUE(wait_for_shown(session, "Fib(2)\r\n"));
    type(session, "\x03");
    EXPECT_EQ(end_session(session), exited(255));
    std::string shown = shown_text(session.screen);
    const std::string echo = "40\r\n";
    ASSERT_EQ(shown.find(echo), fibonacci_title.size() + n_prompt.size());
    shown.erase(shown.find(echo), echo.size());
    std::size_t at_in_reference = 0, lines_left_off = 0;
    for (std::size_t at = 0; at < shown.size();) {
        const std::size_t end = std::min(shown.find("\r\n", at), shown.size() - 2) + 2;
        const std::string line = shown.substr(at, end - at);
        const std::size_t found = reference.find(line, at_in_reference);
        ASSERT_NE(found, std::string::npos) << "a line not in the trace: " << line;
        lines_left_off += count_of(reference.substr(at_in_reference, found - at_in_reference), "\r\n");
        at_in_reference = found + line.size();
        at = end;
    }
    EXPECT_LE(lines_left_off, 2u) << first_difference(shown, reference);
    EXPECT_GT(shown.size(), fibonacci_title.size() + n_prompt.size());
}

// Typed at the console, with the output going to a file: Ctrl-C passes on what was
// collected. Each empty line brings the prompt back; the title and four prompts are 98
// bytes, all still in the block when Ctrl-C comes.
TEST_F(WindowsConsole, CtrlCPassesTheCollectedOutputOn)
{
    const std::string path = temporary_path("collected");
    TerminalSession session = start("count_words", {.output_path = path});
    for (int line = 0; line < 3; ++line) {
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        type(session, "\r");
    }
    ASSERT_TRUE(wait_for_shown(session, "\r\n\r\n\r\n"));  // the echo of the three lines
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    EXPECT_EQ(read_file(path), "");
    type(session, "\x03");
    EXPECT_EQ(end_session(session), exited(255));
    EXPECT_EQ(read_file(path), count_title + sentence_prompt + sentence_prompt + sentence_prompt + sentence_prompt);
}

}  // namespace
