/*
 * Runs a program on a pseudo-terminal of its own and gathers what it shows. start_at_terminal
 * forks a child that sets the terminal's modes before it becomes the program, while the parent
 * keeps the master side in the session. The waits and end_session read through read_screen, which
 * adds to the session's screen, so text taken in by one call is still there for the next.
 * end_session closes the master and collects the exit, so it comes last.
 */
#include "terminal.h"

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <poll.h>
#include <stdexcept>
#include <sys/wait.h>
#include <pty.h>
#include <termios.h>
#include <unistd.h>

#include "programs.h"

TerminalSession start_at_terminal(
    const std::string& program, TerminalModes modes, const std::vector<std::string>& arguments)
{
    const std::vector<std::string> command = program_command(program, arguments);
    TerminalSession session;
    // Every signal blocked until the program's dispositions are set, as start() does.
    sigset_t all, before;
    sigfillset(&all);
    sigprocmask(SIG_BLOCK, &all, &before);
    session.pid = forkpty(&session.master, nullptr, nullptr, nullptr);
    // The child skips this and stays blocked; the parent, even after a failed fork, gets its mask
    // back before the throw.
    if (session.pid != 0)
        sigprocmask(SIG_SETMASK, &before, nullptr);
    if (session.pid < 0)
        throw std::runtime_error("no pseudo-terminal");
    if (session.pid == 0) {
        termios settings{};
        tcgetattr(STDIN_FILENO, &settings);
        if (!modes.output_processing)
            settings.c_oflag &= ~static_cast<tcflag_t>(OPOST);
        if (modes.keep_output_on_interrupt)
            settings.c_lflag |= NOFLSH;
        if (!modes.suspend_key)
            settings.c_cc[VSUSP] = _POSIX_VDISABLE;
        if (modes.typing != Typing::lines) {
            settings.c_lflag &= ~static_cast<tcflag_t>(ICANON);
            // With a minimum of 0 and no timer a read returns at once, with 0 bytes if nothing was
            // typed; with 1 it waits for a byte.
            settings.c_cc[VMIN] = modes.typing == Typing::polling ? 0 : 1;
            settings.c_cc[VTIME] = 0;
        }
        if (modes.typing == Typing::bytes || modes.typing == Typing::raw)
            settings.c_iflag &= ~static_cast<tcflag_t>(ICRNL);
        // cfmakeraw also clears OPOST, so output_processing has no effect in raw typing.
        if (modes.typing == Typing::raw)
            cfmakeraw(&settings);
        tcsetattr(STDIN_FILENO, TCSANOW, &settings);
        if (!modes.output_path.empty()) {
            const int file = open(modes.output_path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
            dup2(file, STDOUT_FILENO);
            close(file);
        }
        set_up_child({});
        std::vector<char*> words;
        for (const std::string& word : command)
            words.push_back(const_cast<char*>(word.c_str()));
        words.push_back(nullptr);
        // execv does not search PATH, so the first word, program or runner, must be a path.
        execv(words[0], words.data());
        // Reached only when execv fails. _exit skips the exit handlers and stream buffers copied
        // from the parent.
        _exit(127);
    }
    // Programs started later must not inherit the master, or the terminal would stay open after
    // end_session closes it.
    fcntl(session.master, F_SETFD, FD_CLOEXEC);
    return session;
}

namespace {

enum class ScreenRead { shown, closed, timed_out };

// Reads what the terminal shows until it holds expected (never, if empty), until the
// program has closed it, or until seconds pass, and tells which came first.
ScreenRead read_screen(TerminalSession& session, const std::string& expected, double seconds)
{
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    // The whole screen is searched, so text shown before this call matches without a read.
    while (expected.empty() || session.screen.find(expected) == std::string::npos) {
        const auto left
            = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0)
            return ScreenRead::timed_out;
        pollfd ready{session.master, POLLIN, 0};
        // A timeout and an interrupted poll both go back to the deadline test.
        if (poll(&ready, 1, static_cast<int>(left.count())) <= 0)
            continue;
        char chunk[4096];
        const ssize_t n = read(session.master, chunk, sizeof chunk);
        // On Linux a read of the master fails with EIO once the program's side is closed, so an
        // error means closed too.
        if (n <= 0)
            return ScreenRead::closed;
        session.screen.append(chunk, static_cast<std::size_t>(n));
    }
    return ScreenRead::shown;
}

}  // namespace

bool wait_until_console_has_terminal(TerminalSession& session)
{
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    for (termios settings{}; tcgetattr(session.master, &settings) == 0; usleep(10000)) {
        if ((settings.c_lflag & ICANON) == 0)
            return true;
        if (std::chrono::steady_clock::now() > deadline)
            break;
    }
    return false;
}

bool wait_for_screen(TerminalSession& session, const std::string& expected, double seconds)
{
    return read_screen(session, expected, seconds) == ScreenRead::shown;
}

void type(TerminalSession& session, const std::string& keys)
{
    if (write(session.master, keys.data(), keys.size()) != static_cast<ssize_t>(keys.size()))
        throw std::runtime_error("typing failed");
}

bool ends_within(TerminalSession& session, double seconds)
{
    return read_screen(session, "", seconds) == ScreenRead::closed;
}

Exit end_session(TerminalSession& session)
{
    // Output is drained before the wait, since a program blocked on a full terminal could not end.
    read_screen(session, "", 10);
    close(session.master);
    int status = 0;
    waitpid(session.pid, &status, 0);
    if (WIFSIGNALED(status))
        return {true, WTERMSIG(status)};
    return {false, WEXITSTATUS(status)};
}
