// The console library's primitives on a POSIX system (platform.h): descriptors 0 and 1
// and what they are, single reads and writes and the waits between them, the signals
// that ask for the end, the exit, and the image's first byte. What a system has beyond
// POSIX is used behind a check of its own.
#include "platform.h"

#include <cerrno>
#include <csignal>
#include <ctime>

#include <sys/stat.h>
#include <termios.h>
#include <unistd.h>
#if __has_include(<sys/ioctl.h>)
#include <sys/ioctl.h>
#endif
// Linux waits with ppoll, which a lowered limit of descriptors refuses as every other
// system call would; elsewhere pselect, which is POSIX.
#if defined(__linux__) && defined(_GNU_SOURCE)
#define WAIT_WITH_PPOLL 1
#include <poll.h>
#else
#include <sys/select.h>
#endif

#if defined(__APPLE__)
#include <mach-o/ldsyms.h>
#else
// The linker's symbol for the first byte of an ELF executable's image.
extern "C" char __executable_start;
#endif

namespace {

bool out_is_device = false;
bool in_is_terminal = false;
off_t input_found_at = -1;  // where the program found standard input; -1: not seekable
RequestAnswer answer{};

// How the bytes that the reader of the output has not taken yet are asked for.
enum class Held { unknown, in_pipe, in_queue };
Held held_kind = Held::unknown;

// ---- Requests to end ----

// The signals that ask for the end: those that end a program by default, but SIGQUIT,
// which keeps its default, an immediate end with a core dump, as do the signals of a
// program fault.
const int end_request_signals[] = {
    SIGINT,
    SIGTERM,
    SIGHUP,
    SIGXCPU,
    SIGALRM,
    SIGUSR1,
    SIGUSR2,
    SIGVTALRM,
    SIGPROF,
#if defined(SIGPWR)
    SIGPWR,
#endif
#if defined(SIGPOLL)
    SIGPOLL,
#endif
#if defined(SIGSTKFLT)
    SIGSTKFLT,
#endif
};

// The requests the program answers: a signal that it was started with ignored (a
// background job, nohup) or blocked stays so, in every wait too.
sigset_t answered;

#if defined(SA_ONSTACK)
// The handler runs on a stack of its own: a request that comes at the deepest point of
// a run needs none of the program's. The kernel's frame of a signal takes 3.4 KB on a
// processor with AVX-512, and every repeated request nests one more: 32 KB leave room
// for several, and pages of it that no request touches take no memory.
alignas(16) unsigned char handler_stack[32 * 1024];

int on_own_stack()
{
    stack_t own_stack{};
    own_stack.ss_sp = handler_stack;
    own_stack.ss_size = sizeof handler_stack;
    return sigaltstack(&own_stack, nullptr) == 0 ? SA_ONSTACK : 0;
}
#else
int on_own_stack() { return 0; }
#endif

// A signal interrupts the main path where it is: the answer may end the program here.
extern "C" void on_end_request(int signal_number)
{
    const int saved_error = errno;
    answer.request(signal_number, true);
    errno = saved_error;
}

void take_over_end_requests()
{
    sigset_t blocked;
    sigprocmask(SIG_BLOCK, nullptr, &blocked);
    sigemptyset(&answered);
    for (const int signal_number : end_request_signals) {
        struct sigaction current {};
        sigaction(signal_number, nullptr, &current);
        if (current.sa_handler != SIG_IGN && sigismember(&blocked, signal_number) == 0)
            sigaddset(&answered, signal_number);
    }
    struct sigaction action {};
    action.sa_handler = on_end_request;
    action.sa_mask = answered;
    action.sa_flags = on_own_stack();
    for (const int signal_number : end_request_signals)
        if (sigismember(&answered, signal_number) == 1)
            sigaction(signal_number, &action, nullptr);
}

// ---- Waits ----

// Waits until descriptor is ready to be read (or to be written), no longer than
// limit_ms (-1: for ever); an answered request cuts it short. The requests are let in
// only inside the wait, so that none slips in between the look at them and the wait.
Wait wait_until_ready(int descriptor, bool for_writing, int limit_ms)
{
    sigset_t before;
    sigprocmask(SIG_BLOCK, &answered, &before);
    sigset_t during = before;
    for (const int signal_number : end_request_signals)
        if (sigismember(&answered, signal_number) == 1)
            sigdelset(&during, signal_number);
    const timespec limit{limit_ms / 1000, static_cast<long>(limit_ms % 1000) * 1000000};
    const timespec* const until = limit_ms < 0 ? nullptr : &limit;
#if defined(WAIT_WITH_PPOLL)
    pollfd ready{descriptor, static_cast<short>(for_writing ? POLLOUT : POLLIN), 0};
    const int result = ppoll(&ready, 1, until, &during);
#else
    fd_set ready;
    FD_ZERO(&ready);
    FD_SET(descriptor, &ready);
    const int result = pselect(
        descriptor + 1, for_writing ? nullptr : &ready, for_writing ? &ready : nullptr, nullptr, until, &during);
#endif
    const int error = errno;
    sigprocmask(SIG_SETMASK, &before, nullptr);
    return {result > 0, result < 0 && error != EINTR ? error : 0};
}

// At a terminal outside canonical mode, as some parent programs leave it, a read may
// give nothing while nothing is typed: that is no end of input.
bool reads_nothing_while_idle()
{
    termios modes{};
    return in_is_terminal && tcgetattr(STDIN_FILENO, &modes) == 0 && (modes.c_lflag & ICANON) == 0;
}

Transfer failed(int error, bool no_room = false) { return {Outcome::failed, 0, error, no_room}; }

}  // namespace

// ---- Start ----

void start_platform(const RequestAnswer& request_answer)
{
    struct stat output {};
    const bool known = fstat(STDOUT_FILENO, &output) == 0;
    out_is_device = known && S_ISCHR(output.st_mode);
    if (known && S_ISFIFO(output.st_mode))
        held_kind = Held::in_pipe;
    else if (known && (S_ISSOCK(output.st_mode) || isatty(STDOUT_FILENO) == 1))
        held_kind = Held::in_queue;
    in_is_terminal = isatty(STDIN_FILENO) == 1;
    // A closed pipe and a file-size limit become failures of write, not deaths by signal.
    signal(SIGPIPE, SIG_IGN);
    signal(SIGXFSZ, SIG_IGN);
    input_found_at = lseek(STDIN_FILENO, 0, SEEK_CUR);
    answer = request_answer;
    take_over_end_requests();
}

bool output_is_device() { return out_is_device; }

bool input_is_terminal() { return in_is_terminal; }

// Nothing here shows the stack count.
void watch_stack_count(const int*, int, int) {}

// ---- Reading and writing ----

Transfer read_input(unsigned char* bytes, int size)
{
    bool found_ready = false;  // the last wait said a byte was there
    for (;;) {
        const ssize_t got = read(STDIN_FILENO, bytes, static_cast<std::size_t>(size));
        if (got > 0)
            return {Outcome::moved, static_cast<int>(got)};
        if (got == 0) {
            // Ready with nothing to read: the terminal has hung up.
            if (!reads_nothing_while_idle() || found_ready)
                return {Outcome::ended};
        } else if (errno == EINTR) {
            return {Outcome::cut};
        } else if (errno != EAGAIN && errno != EWOULDBLOCK) {
            return failed(errno);
        }
        const Wait typed = wait_until_ready(STDIN_FILENO, false, -1);
        if (typed.error != 0)
            return failed(typed.error);
        found_ready = typed.ready;
    }
}

Transfer write_some(const unsigned char* bytes, int size)
{
    const ssize_t written = write(STDOUT_FILENO, bytes, static_cast<std::size_t>(size));
    if (written > 0)
        return {Outcome::moved, static_cast<int>(written)};
    if (written == 0)
        return failed(EIO, true);
    if (errno == EAGAIN || errno == EWOULDBLOCK)
        return {Outcome::would_block};
    if (errno == EINTR)
        return {Outcome::cut};
    return failed(errno, errno == ENOSPC || errno == EDQUOT || errno == EFBIG);
}

Wait wait_for_output(int limit_ms) { return wait_until_ready(STDOUT_FILENO, true, limit_ms); }

// A pipe tells what it holds; a socket and a terminal what their queue still holds.
long output_held()
{
    int held = -1;
#if defined(FIONREAD)
    if (held_kind == Held::in_pipe && ioctl(STDOUT_FILENO, FIONREAD, &held) != 0)
        held = -1;
#endif
#if defined(TIOCOUTQ)
    if (held_kind == Held::in_queue && ioctl(STDOUT_FILENO, TIOCOUTQ, &held) != 0)
        held = -1;
#endif
    return held;
}

std::int64_t now_ms()
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<std::int64_t>(now.tv_sec) * 1000 + now.tv_nsec / 1000000;
}

// ---- Requests to end ----

bool is_interrupt(int request) { return request == SIGINT; }

void let_requests_in() { sigprocmask(SIG_UNBLOCK, &answered, nullptr); }

// ---- Standard input given back ----

std::int64_t input_start() { return input_found_at; }

bool input_byte_at(std::int64_t offset, unsigned char& byte)
{
    return pread(STDIN_FILENO, &byte, 1, static_cast<off_t>(offset)) == 1;
}

void move_input_to(std::int64_t offset) { (void)lseek(STDIN_FILENO, static_cast<off_t>(offset), SEEK_SET); }

// ---- The end ----

// A terminal outlives the program.
void before_own_end() {}

void exit_process(int status) { _exit(status); }

// By the signal itself, so that the parent sees the death by it.
void exit_by_request(int request)
{
    struct sigaction default_action {};
    default_action.sa_handler = SIG_DFL;
    sigaction(request, &default_action, nullptr);
    sigset_t only_it;
    sigemptyset(&only_it);
    sigaddset(&only_it, request);
    sigprocmask(SIG_UNBLOCK, &only_it, nullptr);
    raise(request);
    _exit(128 + request);
}

std::uint32_t image_offset(const void* address)
{
#if defined(__APPLE__)
    const void* const image = &_mh_execute_header;
#else
    const void* const image = &__executable_start;
#endif
    return static_cast<std::uint32_t>(
        reinterpret_cast<std::uintptr_t>(address) - reinterpret_cast<std::uintptr_t>(image));
}
