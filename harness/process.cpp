// Starting a program as a child process, feeding and reading it, and its end.
#include "process.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <fcntl.h>
#include <poll.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <thread>
#include <tuple>
#include <unistd.h>

#include "files.h"
#include "programs.h"

namespace {

// A program that stops reading early must not end the test by a signal when the test
// writes on.
const bool broken_pipes_ignored = (signal(SIGPIPE, SIG_IGN), true);

void write_all(int fd, const std::string& bytes)
{
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return;  // the child closed its input: what it has not read stays unread
        done += static_cast<std::size_t>(n);
    }
}

// In the child: makes descriptor target refer to what open gives, or closes it.
void attach_descriptor(int target, int fd)
{
    if (fd < 0) {
        close(target);
        return;
    }
    if (fd != target) {
        dup2(fd, target);
        close(fd);
    }
}

// The parent's ends of the pipes and sockets that a child is given, made before the
// fork; -1 where there is none.
struct Ends {
    int input[2] = {-1, -1};   // the child reads [0], the test writes [1]
    int output[2] = {-1, -1};  // the test reads [0], the child writes [1]
    int errors[2] = {-1, -1};
    std::string input_path{};  // the file of the input, for InputKind::file
};

Ends make_ends(const Launch& launch)
{
    Ends ends;
    if (launch.input_kind == InputKind::file)
        ends.input_path = file_holding("input", launch.input);
    if (launch.input_kind == InputKind::pipe && pipe2(ends.input, O_CLOEXEC) != 0)
        fail_with_errno("pipe");
    if (launch.output_kind == OutputKind::pipe && pipe2(ends.output, O_CLOEXEC) != 0)
        fail_with_errno("pipe");
    if (launch.capture_errors && pipe2(ends.errors, O_CLOEXEC) != 0)
        fail_with_errno("pipe");
    if (launch.output_kind == OutputKind::socket)
        std::tie(ends.output[1], ends.output[0]) = loopback_connection();
    if (launch.output_pipe_size > 0 && fcntl(ends.output[1], F_SETPIPE_SZ, launch.output_pipe_size) < 0)
        fail_with_errno("F_SETPIPE_SZ");
    if (launch.nonblocking) {
        for (const int fd : {ends.input[0], ends.output[1]})
            if (fd >= 0)
                fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) | O_NONBLOCK);
    }
    return ends;
}

// In the child: what standard input is to be, or -1 for none.
int child_input(const Launch& launch, const Ends& ends)
{
    switch (launch.input_kind) {
    case InputKind::file:
        return open(ends.input_path.c_str(), O_RDONLY);
    case InputKind::pipe:
        return dup(ends.input[0]);
    case InputKind::directory:
        return open("/", O_RDONLY | O_DIRECTORY);
    case InputKind::descriptor:
        return dup(launch.input_descriptor);
    case InputKind::closed:
        break;
    }
    return -1;
}

// In the child: what standard output is to be, or -1 for none.
int child_output(const Launch& launch, const Ends& ends)
{
    switch (launch.output_kind) {
    case OutputKind::pipe:
    case OutputKind::socket:
        return dup(ends.output[1]);
    case OutputKind::file:
        return open(launch.output_path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    case OutputKind::dev_full:
        return open("/dev/full", O_WRONLY);
    case OutputKind::dev_null:
        return open("/dev/null", O_WRONLY);
    case OutputKind::closed:
        break;
    }
    return -1;
}

void set_limit(int resource, long value)
{
    const rlimit limit{static_cast<rlim_t>(value), static_cast<rlim_t>(value)};
    setrlimit(resource, &limit);
}

// In the child: becomes the program, its wrapper first.
[[noreturn]] void execute(const Launch& launch, const std::vector<std::string>& command)
{
    std::vector<char*> words;
    for (const std::string& word : launch.wrapper)
        words.push_back(const_cast<char*>(word.c_str()));
    for (const std::string& word : command)
        words.push_back(const_cast<char*>(word.c_str()));
    words.push_back(nullptr);
    char* no_environment[] = {nullptr};
    if (launch.empty_environment)
        execve(words[0], words.data(), no_environment);
    else
        execvp(words[0], words.data());
    _exit(127);
}

// In the parent: keeps the test's ends, closes the child's.
int keep(int (&pair)[2], int kept)
{
    if (pair[kept] >= 0)
        close(pair[1 - kept]);
    return pair[kept];
}

}  // namespace

// In the child: the limits, the environment and the signals the program starts with.
void set_up_child(const Launch& launch)
{
    for (const std::string& setting : launch.environment)
        putenv(const_cast<char*>(setting.c_str()));
    if (launch.file_size_limit >= 0)
        set_limit(RLIMIT_FSIZE, launch.file_size_limit);
    if (launch.stack_limit_kb > 0)
        set_limit(RLIMIT_STACK, launch.stack_limit_kb * 1024);
    set_limit(RLIMIT_CORE, 0);  // a signal that dumps core leaves nothing behind
    // Every signal is blocked from before the fork until the dispositions are the
    // program's: one sent meanwhile (a test that asks for the end at once) waits for
    // them, rather than meet one the test process has, such as a background job's
    // ignored SIGINT.
    for (int sig = 1; sig < NSIG; ++sig)
        signal(sig, SIG_DFL);
    if (launch.ignored_signal != 0)
        signal(launch.ignored_signal, SIG_IGN);
    sigset_t blocked;
    sigemptyset(&blocked);
    if (launch.blocked_signal != 0)
        sigaddset(&blocked, launch.blocked_signal);
    sigprocmask(SIG_SETMASK, &blocked, nullptr);
}

Child start(const Launch& launch)
{
    const std::vector<std::string> command = program_command(launch.program, launch.arguments);
    Ends ends = make_ends(launch);
    sigset_t all, before;
    sigfillset(&all);
    sigprocmask(SIG_BLOCK, &all, &before);
    const pid_t pid = fork();
    if (pid != 0)
        sigprocmask(SIG_SETMASK, &before, nullptr);
    if (pid < 0)
        fail_with_errno("fork");
    if (pid == 0) {
        attach_descriptor(STDIN_FILENO, child_input(launch, ends));
        attach_descriptor(STDOUT_FILENO, child_output(launch, ends));
        if (launch.capture_errors)
            dup2(ends.errors[1], STDERR_FILENO);
        set_up_child(launch);
        execute(launch, command);
    }
    Child child;
    child.pid = pid;
    child.input = keep(ends.input, 1);
    child.output = keep(ends.output, 0);
    child.errors = keep(ends.errors, 0);
    return child;
}

std::string read_output(Child& child, std::size_t size)
{
    std::string bytes;
    char chunk[65536];
    while (bytes.size() < size) {
        const std::size_t want = std::min(sizeof chunk, size - bytes.size());
        const ssize_t n = read(child.output, chunk, want);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            break;
        bytes.append(chunk, static_cast<std::size_t>(n));
    }
    return bytes;
}

std::string read_all_output(Child& child) { return read_all(child.output); }

void feed_input(Child& child, const std::string& bytes, bool close_after)
{
    write_all(child.input, bytes);
    if (close_after) {
        close(child.input);
        child.input = -1;
    }
}

void feed_repeated(Child& child, char byte, std::size_t count)
{
    const std::string piece(1 << 20, byte);
    for (; count >= piece.size(); count -= piece.size())
        write_all(child.input, piece);
    write_all(child.input, piece.substr(0, count));
}

std::string read_until(Child& child, const std::string& expected, double seconds)
{
    std::string bytes;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (!bytes.ends_with(expected) && std::chrono::steady_clock::now() < deadline) {
        pollfd ready{child.output, POLLIN, 0};
        if (poll(&ready, 1, 10) <= 0)
            continue;
        char chunk[65536];
        const ssize_t n = read(child.output, chunk, sizeof chunk);
        if (n <= 0)
            break;
        bytes.append(chunk, static_cast<std::size_t>(n));
    }
    return bytes;
}

Exit wait_for(Child& child, struct rusage* usage)
{
    for (int* descriptor : {&child.output, &child.input, &child.errors}) {
        if (*descriptor >= 0) {
            close(*descriptor);
            *descriptor = -1;
        }
    }
    int status = 0;
    while (wait4(child.pid, &status, 0, usage) < 0) {
        if (errno != EINTR)
            fail_with_errno("waitpid");
    }
    if (WIFSIGNALED(status))
        return {true, WTERMSIG(status)};
    return {false, WEXITSTATUS(status)};
}

namespace {

// Reads standard output and standard error as they come, each to its end, so that a
// child that fills one pipe while the other is read is never held.
void read_both(Child& child, std::string& output, std::string& errors)
{
    pollfd ends[2] = {{child.output, POLLIN, 0}, {child.errors, POLLIN, 0}};
    std::string* const into[2] = {&output, &errors};
    char chunk[65536];
    while (ends[0].fd >= 0 || ends[1].fd >= 0) {
        if (poll(ends, 2, -1) < 0) {
            if (errno == EINTR)
                continue;
            fail_with_errno("poll");
        }
        for (int i = 0; i < 2; ++i) {
            if (ends[i].fd < 0 || ends[i].revents == 0)
                continue;
            const ssize_t n = read(ends[i].fd, chunk, sizeof chunk);
            if (n > 0)
                into[i]->append(chunk, static_cast<std::size_t>(n));
            else if (n == 0 || errno != EINTR)
                ends[i].fd = -1;  // poll leaves a negative descriptor alone
        }
    }
}

}  // namespace

Result run(const Launch& launch)
{
    Child child = start(launch);
    std::thread feeder;
    if (launch.input_kind == InputKind::pipe)
        feeder = std::thread([&child, &launch] { feed_input(child, launch.input, true); });
    Result result;
    read_both(child, result.output, result.errors);
    if (feeder.joinable())
        feeder.join();
    result.exit = wait_for(child);
    return result;
}

std::string first_output(const std::string& program, const std::string& input, std::size_t bytes)
{
    Child child = start({.program = program, .input = input});
    const std::string head = read_output(child, bytes);
    kill(child.pid, SIGKILL);
    wait_for(child);
    return head;
}

Result run(const std::string& program, const std::string& input)
{
    Launch launch;
    launch.program = program;
    launch.input = input;
    return run(launch);
}
