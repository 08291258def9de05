// What a person sees: the program runs in a terminal emulator (tmux), is typed to,
// and the screen is read back.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>
#include <unistd.h>

#include "needs_posix.h"
#include "process.h"
#include "programs.h"

namespace {

// Drives a private tmux server by separate shell commands. Nothing is kept between calls but the
// socket name, so each command finds the server by it, and the screen is read from the session
// named shown, which the test must create first.
class Tmux {
public:
    // The process id keeps test processes that run at the same time on separate servers.
    Tmux()
        : socket_("console-tests-" + std::to_string(getpid()))
    {
    }
    // Also runs when an ASSERT leaves the test early, so no server stays behind.
    ~Tmux() { command("kill-server"); }
    bool available() const { return std::system("command -v tmux >/dev/null 2>&1") == 0; }
    int command(const std::string& arguments) const
    {
        // The shell parses arguments, so callers quote what must stay one word. The empty
        // configuration keeps a user's own tmux settings out.
        return std::system(
            ("TERM=xterm tmux -L " + socket_ + " -f /dev/null " + arguments + " >/dev/null 2>&1").c_str());
    }
    std::string screen() const
    {
        std::string text;
        FILE* pipe = popen(("tmux -L " + socket_ + " capture-pane -p -t shown").c_str(), "r");
        if (pipe == nullptr)
            return text;
        char chunk[4096];
        for (std::size_t n; (n = std::fread(chunk, 1, sizeof chunk, pipe)) > 0;)
            text.append(chunk, n);
        pclose(pipe);
        return text;
    }
    // Polls up to 500 times with 10 ms between, so it gives up after 5 seconds of sleep plus the
    // time of the captures. A failed capture is an empty text and is just tried again.
    bool wait_for(const std::string& expected) const
    {
        for (int tries = 0; tries < 500; ++tries) {
            if (screen().find(expected) != std::string::npos)
                return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        return false;
    }

private:
    std::string socket_;
};

TEST(Screen, ThreeWordsShowNoTrailingComma)
{
    SKIP_UNLESS_POSIX_PROGRAMS("a POSIX terminal");
    Tmux tmux;
    if (!tmux.available())
        GTEST_SKIP() << "tmux is not installed";
    ASSERT_EQ(tmux.command("new-session -d -s shown -x 80 -y 24 '" + program_path("order_three_words") + "'"), 0);
    // Keeps the pane once the program ends, or its last screen would be gone before it is read. It
    // is set before the first word is typed, while the program still waits.
    ASSERT_EQ(tmux.command("set-option -t shown remain-on-exit on"), 0);
    int index = 0;
    for (const char* word : {"kocka", "Pes", "Andula"}) {
        ASSERT_TRUE(tmux.wait_for("Zadejte " + std::to_string(++index) + ". slovo:")) << tmux.screen();
        tmux.command(std::string("send-keys -t shown ") + word + " Enter");
    }
    ASSERT_TRUE(tmux.wait_for("Andula, Pes, kocka")) << tmux.screen();
    const std::string screen = tmux.screen();
    const std::size_t start = screen.find("Andula, Pes, kocka");
    // Takes the whole rest of the screen line, so that a comma left behind the last word would
    // make the comparison fail.
    const std::string line = screen.substr(start, screen.find('\n', start) - start);
    EXPECT_EQ(line, "Andula, Pes, kocka");  // the comma behind the last word is overwritten
}

}  // namespace
