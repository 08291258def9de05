// The console library on a POSIX system (platform.h): descriptors 0 and 1 and what
// they are, reads and writes with their retries and waits, the signals that ask for
// the end, a seekable input given back, the exit, and the image's first byte.
#include "platform.h"

#include <atomic>
#include <cerrno>
#include <csignal>
#include <ctime>

#include <poll.h>
#include <sys/stat.h>
#include <termios.h>
#include <unistd.h>

#include "error_codes.h"
#include "input.h"
#include "output.h"

// The linker's symbol for the first byte of the executable's image.
extern "C" char __executable_start;

namespace {

bool out_is_device = false;
bool in_is_terminal = false;

// ---- Failure codes ----

// The code of a failure is the system's error number, except for the numbers that
// equal codes of the library's own: on Linux ENETDOWN (100), ENETUNREACH (101) and
// EISCONN (106), given 50 above them, where no error number lies.
constexpr int collision_offset = 50;

int code_of(int error)
{
    const bool collides = error == error_input_ended || error == error_short_write || error == error_bad_number;
    return collides ? error + collision_offset : error;
}

// A write that took no byte at all.
constexpr int nothing_written = -1;

// The code of a failed write: to a file or a pipe, no room is a short write.
int write_failure(int error)
{
    const bool no_room = error == nothing_written || error == ENOSPC || error == EDQUOT || error == EFBIG;
    if (no_room && !out_is_device)
        return error_short_write;
    return code_of(error == nothing_written ? EIO : error);
}

// ---- Requests to end ----

// The signals that ask for the end. SIGQUIT keeps its default, an immediate end with
// a core dump, as do the signals of a program fault.
const int end_request_signals[]
    = {SIGINT, SIGTERM, SIGHUP, SIGXCPU, SIGALRM, SIGUSR1, SIGUSR2, SIGPWR, SIGVTALRM, SIGPROF, SIGPOLL, SIGSTKFLT};

constexpr int interrupt_status = 255;
// How long the output may take no byte before a repeated request ends the program.
constexpr std::int64_t stuck_after_ms = 500;

// The requests the program answers: a signal that it was started with ignored (a
// background job, nohup) or blocked stays so, in every wait too.
sigset_t answered;

volatile std::sig_atomic_t requested_signal = 0;  // the first request, 0 before it
volatile std::sig_atomic_t repeated = 0;          // a request came again
volatile std::sig_atomic_t reporting = 0;
std::atomic<std::int64_t> moved_at_ms{0};  // the first request, or the output's last move since

// The handler runs on a stack of its own: a request that comes at the deepest point of
// a run needs none of the program's. The kernel's frame of a signal takes 3.4 KB on a
// processor with AVX-512, and every repeated request nests one more: 32 KB leave room
// for several, and pages of it that no request touches take no memory.
alignas(16) unsigned char handler_stack[32 * 1024];

std::int64_t now_ms()
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<std::int64_t>(now.tv_sec) * 1000 + now.tv_nsec / 1000000;
}

void note_output_moved()
{
    if (requested_signal != 0)
        moved_at_ms.store(now_ms(), std::memory_order_relaxed);
}

// How long the output may still take no byte before a repeated request ends the
// program; -1: for ever, no request being repeated.
int stuck_in_ms()
{
    if (repeated == 0)
        return -1;
    const std::int64_t left = moved_at_ms.load(std::memory_order_relaxed) + stuck_after_ms - now_ms();
    return left > 0 ? static_cast<int>(left) : 0;
}

// ---- Standard input given back ----

const InputStream* given_back = nullptr;
off_t input_start = -1;  // the offset where the program found standard input; -1: not seekable

// The LF right after the last line-ending CR belongs to that line end: it counts as
// used, looked at or not (a seekable input never makes the look wait).
void give_back_input()
{
    if (given_back == nullptr || input_start < 0)
        return;
    const std::int64_t resume_mark = std::atomic_ref(given_back->resume_mark).load(std::memory_order_relaxed);
    off_t used = input_start + static_cast<off_t>(used_bytes(resume_mark));
    unsigned char byte = 0;
    if (lf_may_follow(resume_mark) && pread(STDIN_FILENO, &byte, 1, used) == 1 && byte == line_feed)
        ++used;
    (void)lseek(STDIN_FILENO, used, SEEK_SET);
}

// Ends the program as the first request asked: with 255 after the interrupt, else by
// the signal itself, so that the parent sees the death by it. Async-signal-safe.
[[noreturn]] void end_by_request()
{
    give_back_input();
    const int signal_number = requested_signal;
    if (signal_number == SIGINT)
        _exit(interrupt_status);
    struct sigaction default_action {};
    default_action.sa_handler = SIG_DFL;
    sigaction(signal_number, &default_action, nullptr);
    sigset_t only_it;
    sigemptyset(&only_it);
    sigaddset(&only_it, signal_number);
    sigprocmask(SIG_UNBLOCK, &only_it, nullptr);
    raise(signal_number);
    _exit(128 + signal_number);
}

void end_if_stuck()
{
    if (stuck_in_ms() == 0)
        end_by_request();
}

// The first request passes all collected output on, waiting for the output as long as
// it takes, and ends the program; while the main path writes the block, or once the
// report has begun, it leaves the end to the main path. A repeated one only notes that
// it came.
extern "C" void on_end_request(int signal_number)
{
    if (requested_signal != 0) {
        repeated = 1;
        return;
    }
    moved_at_ms.store(now_ms(), std::memory_order_relaxed);
    requested_signal = signal_number;
    if (reporting != 0 || passing_on_now())
        return;
    sigprocmask(SIG_UNBLOCK, &answered, nullptr);  // so that a repeated request can end the wait below
    pass_on_from_handler();
    end_by_request();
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
    stack_t own_stack{};
    own_stack.ss_sp = handler_stack;
    own_stack.ss_size = sizeof handler_stack;
    const bool on_own_stack = sigaltstack(&own_stack, nullptr) == 0;
    struct sigaction action {};
    action.sa_handler = on_end_request;
    action.sa_mask = answered;
    action.sa_flags = on_own_stack ? SA_ONSTACK : 0;
    for (const int signal_number : end_request_signals)
        if (sigismember(&answered, signal_number) == 1)
            sigaction(signal_number, &action, nullptr);
}

// ---- Waits ----

struct Wait {
    int refused;   // 0, or the system's error number when the wait is refused
    bool ready;    // the descriptor is ready, or its far end has gone
    bool hung_up;  // its far end has gone
};

// Waits until descriptor is ready for events, or while a request is repeated, no
// longer than the output may still take no byte; an answered request cuts it short.
// The requests are let through only inside the wait, so that none slips in between
// the look at them and the wait.
Wait wait_until_ready(int descriptor, short events)
{
    sigset_t before;
    sigprocmask(SIG_BLOCK, &answered, &before);
    const int limit_ms = stuck_in_ms();
    const timespec limit{limit_ms / 1000, static_cast<long>(limit_ms % 1000) * 1000000};
    sigset_t during = before;
    for (const int signal_number : end_request_signals)
        if (sigismember(&answered, signal_number) == 1)
            sigdelset(&during, signal_number);
    pollfd ready{descriptor, events, 0};
    const int result = ppoll(&ready, 1, limit_ms < 0 ? nullptr : &limit, &during);
    const int error = errno;
    sigprocmask(SIG_SETMASK, &before, nullptr);
    return {
        result < 0 && error != EINTR ? error : 0, result > 0, result > 0 && (ready.revents & (POLLHUP | POLLERR)) != 0};
}

// ---- Reading ----

// At a terminal outside canonical mode, as some parent programs leave it, a read may
// give nothing while nothing is typed: that is no end of input.
bool reads_nothing_while_idle()
{
    termios modes{};
    return in_is_terminal && tcgetattr(STDIN_FILENO, &modes) == 0 && (modes.c_lflag & ICANON) == 0;
}

}  // namespace

// ---- Start ----

void start_platform(const InputStream& input)
{
    struct stat output {};
    out_is_device = fstat(STDOUT_FILENO, &output) == 0 && S_ISCHR(output.st_mode);
    in_is_terminal = isatty(STDIN_FILENO) == 1;
    // A closed pipe and a file-size limit become failures of write, not deaths by signal.
    signal(SIGPIPE, SIG_IGN);
    signal(SIGXFSZ, SIG_IGN);
    given_back = &input;
    input_start = lseek(STDIN_FILENO, 0, SEEK_CUR);
    take_over_end_requests();
}

bool output_is_device() { return out_is_device; }

bool input_is_terminal() { return in_is_terminal; }

// ---- Reading and writing ----

int read_input(unsigned char* bytes, int size)
{
    for (;;) {
        const ssize_t got = read(STDIN_FILENO, bytes, static_cast<std::size_t>(size));
        if (got > 0)
            return static_cast<int>(got);
        if (got == 0) {
            if (!reads_nothing_while_idle())
                return 0;
            const Wait typed = wait_until_ready(STDIN_FILENO, POLLIN);
            if (typed.refused != 0)
                return -code_of(typed.refused);
            if (typed.hung_up)
                return 0;
        } else if (errno == EAGAIN) {
            if (const int refused = wait_until_ready(STDIN_FILENO, POLLIN).refused)
                return -code_of(refused);
        } else if (errno != EINTR) {
            return -code_of(errno);
        }
    }
}

// A write that takes only part of the bytes (a socket, a signal, a file just filling
// up) goes on with the rest: only a write that the system refuses or that takes
// nothing fails. While a request is repeated, a write is made only once the output is
// ready, so that a reader that has stopped cannot hold the program.
int write_output(const unsigned char* bytes, int size)
{
    for (int done = 0; done < size;) {
        while (repeated != 0) {
            const Wait room = wait_until_ready(STDOUT_FILENO, POLLOUT);
            if (room.refused != 0)
                return write_failure(room.refused);
            end_if_stuck();
            if (room.ready)
                break;
        }
        const ssize_t written = write(STDOUT_FILENO, bytes + done, static_cast<std::size_t>(size - done));
        if (written > 0) {
            done += static_cast<int>(written);
            note_output_moved();
        } else if (written == 0) {
            return write_failure(nothing_written);
        } else if (errno == EAGAIN) {
            if (const int refused = wait_until_ready(STDOUT_FILENO, POLLOUT).refused)
                return write_failure(refused);
        } else if (errno != EINTR) {
            return write_failure(errno);
        }
    }
    return 0;
}

// ---- Requests to end ----

void end_if_requested()
{
    if (requested_signal != 0 && reporting == 0)
        end_by_request();
}

void begin_report()
{
    reporting = 1;
    std::atomic_signal_fence(std::memory_order_seq_cst);
}

// ---- The end ----

void end_process(int status)
{
    give_back_input();
    _exit(status);
}

std::uint32_t image_offset(const void* address)
{
    return static_cast<std::uint32_t>(
        reinterpret_cast<std::uintptr_t>(address) - reinterpret_cast<std::uintptr_t>(&__executable_start));
}
