// The start and the end of a program, the signals that ask for its end, reading
// standard input, the console operations themselves and the stack guard.
#include "console.h"

#include <atomic>
#include <cerrno>
#include <csignal>

#include <poll.h>
#include <sys/stat.h>
#include <unistd.h>

#include "ending.h"
#include "input.h"
#include "output.h"

// The linker's symbol for the first byte of the executable's image.
extern "C" char __executable_start;

int console_detail::stack_in_use = 0;

namespace {

// ---- Where an error is raised ----

// The return address into the program's code of the console operation now running.
const void* operation_caller = nullptr;

void note_caller(const void* return_address) { operation_caller = return_address; }

// The offset of that return address in the executable: the same at every start.
std::uint32_t error_location()
{
    return static_cast<std::uint32_t>(
        reinterpret_cast<std::uintptr_t>(operation_caller) - reinterpret_cast<std::uintptr_t>(&__executable_start));
}

// ---- Signals that ask for the end: the interrupt, SIGTERM and SIGHUP ----
// The first request passes all collected output on, waiting for the output as long as
// it takes; a second one, while that wait goes on, ends the program at once. A first
// request once the run-time error report has begun lets the report finish and its
// code stand.

constexpr int interrupt_status = 255;
constexpr int termination_signals[] = {SIGINT, SIGTERM, SIGHUP};

volatile std::sig_atomic_t requested_signal = 0;  // the first request, 0 before it
volatile std::sig_atomic_t reporting = 0;

void unblock_termination_signals()
{
    sigset_t signals;
    sigemptyset(&signals);
    for (const int signal_number : termination_signals)
        sigaddset(&signals, signal_number);
    sigprocmask(SIG_UNBLOCK, &signals, nullptr);
}

// The interrupt ends with 255; the others end the program by the signal itself, with
// its default action, so that the parent sees the death by it.
[[noreturn]] void end_by(int signal_number)
{
    if (signal_number == SIGINT)
        _exit(interrupt_status);
    struct sigaction default_action {};
    default_action.sa_handler = SIG_DFL;
    sigaction(signal_number, &default_action, nullptr);
    unblock_termination_signals();
    raise(signal_number);
    _exit(128 + signal_number);
}

extern "C" void on_termination_request(int signal_number)
{
    if (requested_signal != 0)  // the user insists: what is not passed on is dropped
        end_by(signal_number);
    requested_signal = signal_number;
    if (reporting || passing_on_now())
        return;                     // the main path finishes its write and then ends
    unblock_termination_signals();  // so that a second request can end the wait below
    pass_on_from_handler();
    end_by(signal_number);
}

// A program started with a signal ignored, as a background job or under nohup, keeps
// it ignored.
void take_over(int signal_number)
{
    struct sigaction current {};
    sigaction(signal_number, nullptr, &current);
    if (current.sa_handler == SIG_IGN)
        return;
    struct sigaction action {};
    action.sa_handler = on_termination_request;
    sigemptyset(&action.sa_mask);
    for (const int blocked : termination_signals)
        sigaddset(&action.sa_mask, blocked);
    sigaction(signal_number, &action, nullptr);
}

// ---- Reading standard input ----

int read_stdin(unsigned char* bytes, int size)
{
    for (;;) {
        const ssize_t got = read(STDIN_FILENO, bytes, static_cast<std::size_t>(size));
        if (got >= 0)
            return static_cast<int>(got);
        if (errno == EAGAIN) {
            if (const int refused = wait_until_ready(STDIN_FILENO, POLLIN))
                end_with_error(refused);
        } else if (errno != EINTR) {
            end_with_error(errno);
        }
    }
}

InputStream input{.fill = read_stdin};

// ---- Start ----

bool start_console()
{
    struct stat output {};
    start_output(fstat(STDOUT_FILENO, &output) == 0 && S_ISCHR(output.st_mode));
    input.lf_ends_line = isatty(STDIN_FILENO) == 1;
    // A closed pipe and a file-size limit become failures of write, not deaths by signal.
    signal(SIGPIPE, SIG_IGN);
    signal(SIGXFSZ, SIG_IGN);
    for (const int signal_number : termination_signals)
        take_over(signal_number);
    return true;
}

// Runs before main, while the program-wide variables are set up, so that the console
// is ready before the main block's first operation.
const bool console_started = start_console();

}  // namespace

// ---- Ending ----

void end_with_error(int code)
{
    (void)pass_on();  // the code stands whatever happens to the last block and the report
    reporting = 1;
    std::atomic_signal_fence(std::memory_order_seq_cst);
    collect_report(static_cast<std::uint8_t>(code), error_location());
    (void)pass_on();
    _exit(code);
}

void end_if_requested()
{
    if (requested_signal != 0 && !reporting)
        end_by(requested_signal);
}

int wait_until_ready(int descriptor, short events)
{
    pollfd ready{descriptor, events, 0};
    if (poll(&ready, 1, -1) < 0 && errno != EINTR)
        return errno;
    return 0;
}

// ---- The operations ----

void read_line(ShortText& target)
{
    note_caller(__builtin_return_address(0));
    take_line(input, target);
}

std::int32_t read_number()
{
    note_caller(__builtin_return_address(0));
    const auto value = take_number(input);
    if (!value)
        end_with_error(error_bad_number);
    return *value;
}

bool input_ended() { return input.ended; }

void write_text(const ShortText& text, std::int16_t width)
{
    note_caller(__builtin_return_address(0));
    put_field(text.chars, text.length, width);
}

void write_text(std::string_view literal, std::int16_t width)
{
    note_caller(__builtin_return_address(0));
    const int size = literal.size() < short_text_capacity ? static_cast<int>(literal.size()) : short_text_capacity;
    put_field(reinterpret_cast<const unsigned char*>(literal.data()), size, width);
}

void write_char(unsigned char character, std::int16_t width)
{
    note_caller(__builtin_return_address(0));
    put_byte(character, width);
}

void write_number(std::int32_t value, std::int16_t width)
{
    note_caller(__builtin_return_address(0));
    const auto bits = static_cast<std::uint32_t>(value);
    put_number(value < 0 ? 0u - bits : bits, value < 0, width);
}

void write_number(std::uint64_t value, std::int16_t width)
{
    note_caller(__builtin_return_address(0));
    put_number(value, false, width);
}

void end_line()
{
    note_caller(__builtin_return_address(0));
    put_line_end();
}

void finish(std::uint8_t status)
{
    note_caller(__builtin_return_address(0));
    if (const int failure = pass_on())
        end_with_error(failure);
    _exit(status);
}

void run_error(std::uint8_t code)
{
    note_caller(__builtin_return_address(0));
    end_with_error(code);
}

void stack_guard(int frame)
{
    note_caller(__builtin_return_address(0));
    if (stack_budget - stack_used() <= frame + stack_reserve)
        end_with_error(error_stack);
    stack_charge(frame);
}
