// The start and the end of a program, the signals that ask for its end, reading
// standard input, the console operations themselves and the stack guard.
#include "console.h"

#include <cerrno>
#include <csignal>

#include <poll.h>
#include <sys/stat.h>
#include <termios.h>
#include <unistd.h>

#include "ending.h"
#include "input.h"
#include "output.h"

#ifdef CONSOLE_COUNTING
#include "counting.h"
#else
// Only a measuring build of the library counts (counting.h).
inline void count_guard() {}
inline bool count_operation() { return false; }
inline void say_counts() {}
#endif

int console_detail::stack_in_use = 0;

namespace {

// Ends an output operation; the measuring build may finish the program here.
void operation_done()
{
    if (count_operation())
        finish(0);
}

// ---- Ending ----

// Passes on all collected output, writes the run-time error report and ends with
// code; a failure to pass the output on changes nothing.
[[noreturn]] void end_with_error(int code)
{
    (void)pass_on();
    end_with_report(code);
}

// ---- Signals that ask for the end ----
// The first request passes all collected output on, waiting for the output as long as
// it takes, and ends the program. A first request once the run-time error report has
// begun lets the report finish and its code stand.

extern "C" void on_end_request(int signal_number)
{
    if (!note_request(signal_number))
        return;  // a repeat: only a wait of the output makes it count
    if (report_begun() || passing_on_now())
        return;              // the main path finishes its write, then ends
    unblock_end_requests();  // so that a repeated request can end the wait below
    pass_on_from_handler();
    end_by_request();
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
    action.sa_handler = on_end_request;
    sigemptyset(&action.sa_mask);
    for (int i = 0; i < end_request_signal_count; ++i)
        sigaddset(&action.sa_mask, end_request_signals[i]);
    sigaction(signal_number, &action, nullptr);
}

// ---- Reading standard input ----

// At a terminal outside canonical mode, as some parent programs leave it, a read may
// give nothing while nothing is typed: that is no end of input.
bool reads_nothing_while_idle()
{
    termios modes{};
    return isatty(STDIN_FILENO) == 1 && tcgetattr(STDIN_FILENO, &modes) == 0 && (modes.c_lflag & ICANON) == 0;
}

// Waits until something is typed; false when the terminal has hung up.
bool wait_for_typing()
{
    pollfd ready{STDIN_FILENO, POLLIN, 0};
    while (poll(&ready, 1, -1) < 0) {
        if (errno != EINTR)
            end_with_error(errno);
    }
    return (ready.revents & (POLLHUP | POLLERR)) == 0;
}

int read_stdin(unsigned char* bytes, int size)
{
    for (;;) {
        const ssize_t got = read(STDIN_FILENO, bytes, static_cast<std::size_t>(size));
        if (got > 0)
            return static_cast<int>(got);
        if (got == 0) {
            if (!reads_nothing_while_idle() || !wait_for_typing())
                return 0;
        } else if (errno == EAGAIN) {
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
    for (int i = 0; i < end_request_signal_count; ++i)
        take_over(end_request_signals[i]);
    give_back_input_at_end(input);
    return true;
}

// Runs before main, while the program-wide variables are set up, so that the console
// is ready before the main block's first operation.
const bool console_started = start_console();

}  // namespace

// ---- The operations ----
// Each stays a call in every build, link-time optimisation included: its return
// address is the place in the program's code that an error report names.

[[gnu::noinline]] void read_line(ShortText& target)
{
    note_caller(__builtin_return_address(0));
    take_line(input, target);
}

[[gnu::noinline]] std::int32_t read_number()
{
    note_caller(__builtin_return_address(0));
    const auto value = take_number(input);
    if (!value)
        end_with_error(error_bad_number);
    return *value;
}

bool input_ended() { return input.ended; }

[[gnu::noinline]] void write_text(const ShortText& text, std::int16_t width)
{
    note_caller(__builtin_return_address(0));
    put_field(text.chars, text.length, width);
    operation_done();
}

[[gnu::noinline]] void write_text(std::string_view literal, std::int16_t width)
{
    note_caller(__builtin_return_address(0));
    const int size = literal.size() < short_text_capacity ? static_cast<int>(literal.size()) : short_text_capacity;
    put_field(reinterpret_cast<const unsigned char*>(literal.data()), size, width);
    operation_done();
}

[[gnu::noinline]] void write_char(unsigned char character, std::int16_t width)
{
    note_caller(__builtin_return_address(0));
    put_byte(character, width);
    operation_done();
}

[[gnu::noinline]] void write_number(std::int32_t value, std::int16_t width)
{
    note_caller(__builtin_return_address(0));
    const auto bits = static_cast<std::uint32_t>(value);
    put_number(value < 0 ? 0u - bits : bits, value < 0, width);
    operation_done();
}

[[gnu::noinline]] void write_number(std::uint64_t value, std::int16_t width)
{
    note_caller(__builtin_return_address(0));
    put_number(value, false, width);
    operation_done();
}

[[gnu::noinline]] void end_line()
{
    note_caller(__builtin_return_address(0));
    put_line_end();
    operation_done();
}

[[gnu::noinline]] void finish(std::uint8_t status)
{
    note_caller(__builtin_return_address(0));
    say_counts();
    if (const int failure = pass_on())
        end_with_report(failure);
    end_with_status(status);
}

[[gnu::noinline]] void run_error(std::uint8_t code)
{
    note_caller(__builtin_return_address(0));
    end_with_error(code);
}

// Runs on entry to every routine: the place is noted only when the guard fails. The
// free budget must exceed frame + stack_reserve; said of the bytes in use with the
// frame, the test and the charge share one sum (a few instructions in every call).
[[gnu::noinline]] void stack_guard(int frame)
{
    count_guard();
    if (stack_used() + frame >= stack_budget - stack_reserve) [[unlikely]] {
        note_caller(__builtin_return_address(0));
        end_with_error(error_stack);
    }
    stack_charge(frame);
}
