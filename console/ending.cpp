#include "ending.h"

#include <atomic>
#include <cerrno>
#include <csignal>

#include <poll.h>
#include <unistd.h>

#include "format.h"

// The linker's symbol for the first byte of the executable's image.
extern "C" char __executable_start;

namespace {

// ---- Where an error is raised ----

// The offset of the operation's return address in the executable: the same at every
// start, wherever the system loads it.
std::uint32_t error_location()
{
    return static_cast<std::uint32_t>(reinterpret_cast<std::uintptr_t>(console_detail::operation_caller)
        - reinterpret_cast<std::uintptr_t>(&__executable_start));
}

// ---- Requests to end ----

constexpr int interrupt_status = 255;

volatile std::sig_atomic_t requested_signal = 0;  // the first request, 0 before it
volatile std::sig_atomic_t repeated = 0;          // a request came again since the output last moved
volatile std::sig_atomic_t reporting = 0;

sigset_t end_requests()
{
    sigset_t signals;
    sigemptyset(&signals);
    for (int i = 0; i < end_request_signal_count; ++i)
        sigaddset(&signals, end_request_signals[i]);
    return signals;
}

// A request repeated while the output waits: what is not passed on is dropped.
void end_if_insisted()
{
    if (requested_signal != 0 && repeated != 0)
        end_by_request();
}

// ---- Standard input given back ----

InputStream* used_input = nullptr;
off_t input_start = -1;  // the offset where the program found standard input; -1: not seekable

// An LF right after the last line-ending CR belongs to that line end: it counts as
// used, looked at or not (a seekable input never makes the look wait).
void give_back_input()
{
    if (used_input == nullptr || input_start < 0)
        return;
    off_t used = input_start + static_cast<off_t>(std::atomic_ref(used_input->taken).load(std::memory_order_relaxed));
    unsigned char byte = 0;
    if (used_input->lf_may_follow && pread(STDIN_FILENO, &byte, 1, used) == 1 && byte == line_feed)
        ++used;
    (void)lseek(STDIN_FILENO, used, SEEK_SET);
}

}  // namespace

// ---- Where an error is raised ----

const void* console_detail::operation_caller = nullptr;

// ---- Requests to end ----

// SIGQUIT keeps its default, an immediate end with a core dump, as do the signals of
// a program fault.
const int end_request_signals[]
    = {SIGINT, SIGTERM, SIGHUP, SIGXCPU, SIGALRM, SIGUSR1, SIGUSR2, SIGPWR, SIGVTALRM, SIGPROF, SIGPOLL, SIGSTKFLT};
const int end_request_signal_count = sizeof end_request_signals / sizeof end_request_signals[0];

bool note_request(int signal_number)
{
    if (requested_signal != 0) {
        repeated = 1;
        return false;
    }
    requested_signal = signal_number;
    return true;
}

bool report_begun() { return reporting != 0; }

void unblock_end_requests()
{
    const sigset_t signals = end_requests();
    sigprocmask(SIG_UNBLOCK, &signals, nullptr);
}

void end_if_requested()
{
    if (requested_signal != 0 && reporting == 0)
        end_by_request();
}

// The interrupt ends with 255; the others end the program by the signal itself, with
// its default action, so that the parent sees the death by it.
void end_by_request()
{
    give_back_input();
    const int signal_number = requested_signal;
    if (signal_number == SIGINT)
        _exit(interrupt_status);
    struct sigaction default_action {};
    default_action.sa_handler = SIG_DFL;
    sigaction(signal_number, &default_action, nullptr);
    unblock_end_requests();
    raise(signal_number);
    _exit(128 + signal_number);
}

// ---- Descriptors ----

// A write that takes only part of the bytes (a socket, a signal, a file just filling
// up) goes on with the rest: only a write that the system refuses or that takes
// nothing fails. A write that completes shows that the output moves.
int write_standard_output(const unsigned char* bytes, int size)
{
    for (int done = 0; done < size;) {
        const ssize_t written = write(STDOUT_FILENO, bytes + done, static_cast<std::size_t>(size - done));
        if (written == size - done) {
            repeated = 0;
            return 0;
        }
        if (written > 0) {
            done += static_cast<int>(written);
        } else if (written == 0) {
            return nothing_written;
        } else if (errno == EAGAIN) {
            if (const int refused = wait_until_ready(STDOUT_FILENO, POLLOUT))
                return refused;
        } else if (errno != EINTR) {
            return errno;
        }
        end_if_insisted();  // cut short or interrupted: the output waits
    }
    return 0;
}

// The requests are let through only inside the wait, so that a repeated one cannot
// slip in between the test and the wait.
int wait_until_ready(int descriptor, short events)
{
    const sigset_t requests = end_requests();
    sigset_t before;
    sigprocmask(SIG_BLOCK, &requests, &before);
    end_if_insisted();
    sigset_t during = before;
    for (int i = 0; i < end_request_signal_count; ++i)
        sigdelset(&during, end_request_signals[i]);
    pollfd ready{descriptor, events, 0};
    const int result = ppoll(&ready, 1, nullptr, &during);
    const int error = errno;
    sigprocmask(SIG_SETMASK, &before, nullptr);
    if (result >= 0)
        return 0;
    if (error != EINTR)
        return error;
    end_if_insisted();
    return 0;
}

void give_back_input_at_end(InputStream& input)
{
    used_input = &input;
    input_start = lseek(STDIN_FILENO, 0, SEEK_CUR);
}

// ---- The end ----

void end_with_status(int status)
{
    give_back_input();
    _exit(status);
}

void end_with_report(int code)
{
    reporting = 1;
    std::atomic_signal_fence(std::memory_order_seq_cst);
    unsigned char report[report_size];
    (void)write_standard_output(report, format_report(static_cast<std::uint8_t>(code), error_location(), report));
    end_with_status(code);
}
