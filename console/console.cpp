// Where the library meets the operating system: standard input and output, the
// console interrupt (SIGINT) and the exit status.
#include "console.h"

#include <array>
#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstring>

#include <poll.h>
#include <sys/stat.h>
#include <unistd.h>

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
    return static_cast<std::uint32_t>(reinterpret_cast<std::uintptr_t>(operation_caller) -
                                      reinterpret_cast<std::uintptr_t>(&__executable_start));
}

// ---- Output ----
// To a character device every operation passes its bytes on before it returns, in one
// write; to anything else bytes are collected in blocks of 128.

constexpr int block_size = 128;
constexpr int largest_operation = 32768;  // a field of 32767 columns

unsigned char out_bytes[largest_operation];
int out_capacity = block_size;
bool out_is_device = false;

// Shared with the interrupt handler. While passing_on is set the handler leaves the
// block to the main path, which ends the program right after its write: no byte is
// written twice and none is lost.
std::atomic<int> out_filled{0};
volatile std::sig_atomic_t passing_on = 0;
volatile std::sig_atomic_t interrupted = 0;

constexpr int interrupt_status = 255;

void wait_until_ready(int descriptor, short events)
{
    pollfd ready{descriptor, events, 0};
    poll(&ready, 1, -1);
}

bool means_no_room(int error) { return error == ENOSPC || error == EDQUOT || error == EFBIG; }

// Writes the first size collected bytes; gives 0 or the failure's code.
int write_collected(int size)
{
    int done = 0;
    while (done < size) {
        const ssize_t written = write(STDOUT_FILENO, out_bytes + done, static_cast<std::size_t>(size - done));
        if (written > 0) {
            done += static_cast<int>(written);
            // Only the interrupt's own handler can cut a write short without a failure.
            if (done < size && !out_is_device && !interrupted)
                return error_short_write;
        } else if (written == 0) {
            return out_is_device ? EIO : error_short_write;
        } else if (errno == EAGAIN) {
            wait_until_ready(STDOUT_FILENO, POLLOUT);
        } else if (errno != EINTR) {
            if (!out_is_device && means_no_room(errno))
                return error_short_write;
            return errno;
        }
    }
    return 0;
}

// Passes the collected bytes on; gives 0 or the failure's code. The bytes of a failed
// write are dropped.
int pass_on()
{
    const int size = out_filled.load(std::memory_order_relaxed);
    if (size == 0)
        return 0;
    passing_on = 1;
    std::atomic_signal_fence(std::memory_order_seq_cst);
    const int failure = write_collected(size);
    out_filled.store(0, std::memory_order_relaxed);
    std::atomic_signal_fence(std::memory_order_seq_cst);
    passing_on = 0;
    std::atomic_signal_fence(std::memory_order_seq_cst);
    if (interrupted)
        _exit(interrupt_status);
    return failure;
}

// Makes the first filled collected bytes visible to the interrupt handler.
void publish(int filled)
{
    std::atomic_signal_fence(std::memory_order_release);
    out_filled.store(filled, std::memory_order_relaxed);
}

[[noreturn]] void end_with_error(int code)
{
    (void)pass_on();  // the code stands whatever happens to the last block and the report
    publish(format_report(static_cast<std::uint8_t>(code), error_location(), out_bytes));
    (void)pass_on();
    _exit(code);
}

void pass_on_or_fail()
{
    const int failure = pass_on();
    if (failure != 0)
        end_with_error(failure);
}

// Collects size bytes, passing each full block on.
void collect(const unsigned char* bytes, int size)
{
    while (size > 0) {
        const int filled = out_filled.load(std::memory_order_relaxed);
        const int chunk = size < out_capacity - filled ? size : out_capacity - filled;
        std::memcpy(out_bytes + filled, bytes, static_cast<std::size_t>(chunk));
        publish(filled + chunk);
        bytes += chunk;
        size -= chunk;
        if (filled + chunk == out_capacity)
            pass_on_or_fail();
    }
}

void collect_blanks(int count)
{
    static const auto blanks = [] {
        std::array<unsigned char, block_size> all{};
        all.fill(' ');
        return all;
    }();
    for (; count > 0; count -= block_size)
        collect(blanks.data(), count < block_size ? count : block_size);
}

void end_operation()
{
    if (out_is_device)
        pass_on_or_fail();
}

// Copies size bytes; short runs by a few overlapping fixed-size copies, without a call.
void copy_bytes(unsigned char* to, const unsigned char* from, int size)
{
    if (size >= 16 && size <= 32) {
        std::memcpy(to, from, 16);
        std::memcpy(to + size - 16, from + size - 16, 16);
    } else if (size >= 8 && size < 16) {
        std::memcpy(to, from, 8);
        std::memcpy(to + size - 8, from + size - 8, 8);
    } else if (size >= 4 && size < 8) {
        std::memcpy(to, from, 4);
        std::memcpy(to + size - 4, from + size - 4, 4);
    } else if (size < 4) {
        for (int i = 0; i < size; ++i)
            to[i] = from[i];
    } else {
        std::memcpy(to, from, static_cast<std::size_t>(size));
    }
}

void write_field(const unsigned char* bytes, int size, std::int16_t width)
{
    const int blanks = width > size ? width - size : 0;
    const int filled = out_filled.load(std::memory_order_relaxed);
    if (blanks + size < out_capacity - filled) {
        // The common case: the field fits and leaves the block not yet full.
        if (blanks > 0)
            std::memset(out_bytes + filled, ' ', static_cast<std::size_t>(blanks));
        copy_bytes(out_bytes + filled + blanks, bytes, size);
        publish(filled + blanks + size);
    } else {
        collect_blanks(blanks);
        collect(bytes, size);
    }
    end_operation();
}

// Most fields are short: one of at most short_field bytes that fits in the block is
// built where it goes, on a fixed-size run of blanks that may reach past its end into
// the spare room behind the collected bytes. (Building it elsewhere and copying it
// would make the processor wait for the bytes just stored.) There is always that room:
// in blocks fewer than block_size bytes are collected, and a device operation starts
// with none.
constexpr int short_field = 16;
static_assert(block_size + short_field <= largest_operation);

// Where a short field of total bytes goes, on blanks; nullptr when it does not fit.
unsigned char* short_field_place(int total)
{
    const int filled = out_filled.load(std::memory_order_relaxed);
    if (total > short_field || total >= out_capacity - filled)
        return nullptr;
    unsigned char* const place = out_bytes + filled;
    std::memset(place, ' ', short_field);
    return place;
}

void end_short_field(int total)
{
    publish(out_filled.load(std::memory_order_relaxed) + total);
    end_operation();
}

// A number right-aligned in width columns.
void write_formatted(std::uint64_t magnitude, bool negative, std::int16_t width)
{
    const int size = decimal_size(magnitude) + (negative ? 1 : 0);
    const int total = width > size ? width : size;
    if (unsigned char* place = short_field_place(total)) {
        format_number(magnitude, negative, place + total);
        end_short_field(total);
    } else {
        unsigned char digits[longest_number];
        format_number(magnitude, negative, digits + longest_number);
        write_field(digits + longest_number - size, size, width);
    }
}

void write_byte(unsigned char byte, std::int16_t width)
{
    const int total = width > 1 ? width : 1;
    if (unsigned char* place = short_field_place(total)) {
        place[total - 1] = byte;
        end_short_field(total);
    } else {
        write_field(&byte, 1, width);
    }
}

// ---- Input ----

int read_stdin(unsigned char* bytes, int size)
{
    for (;;) {
        const ssize_t got = read(STDIN_FILENO, bytes, static_cast<std::size_t>(size));
        if (got >= 0)
            return static_cast<int>(got);
        if (errno == EAGAIN)
            wait_until_ready(STDIN_FILENO, POLLIN);
        else if (errno != EINTR)
            end_with_error(errno);
    }
}

InputStream input{read_stdin, false, {}, 0, 0, false};

// ---- Start ----

extern "C" void on_interrupt(int)
{
    if (passing_on) {
        interrupted = 1;
        return;
    }
    const int size = out_filled.load(std::memory_order_relaxed);
    int done = 0;
    while (done < size) {
        const ssize_t written = write(STDOUT_FILENO, out_bytes + done, static_cast<std::size_t>(size - done));
        if (written > 0)
            done += static_cast<int>(written);
        else if (written == 0 || errno != EINTR)
            break;
    }
    _exit(interrupt_status);
}

void take_over_interrupt()
{
    struct sigaction current {};
    sigaction(SIGINT, nullptr, &current);
    if (current.sa_handler == SIG_IGN)
        return;  // started with the interrupt ignored, as a background job is: keep it so
    struct sigaction action {};
    action.sa_handler = on_interrupt;
    sigemptyset(&action.sa_mask);
    sigaction(SIGINT, &action, nullptr);
}

bool start_console()
{
    struct stat output {};
    out_is_device = fstat(STDOUT_FILENO, &output) == 0 && S_ISCHR(output.st_mode);
    out_capacity = out_is_device ? largest_operation : block_size;
    input.lf_ends_line = isatty(STDIN_FILENO) == 1;
    // A closed pipe and a file-size limit become failures of write, not deaths by signal.
    signal(SIGPIPE, SIG_IGN);
    signal(SIGXFSZ, SIG_IGN);
    take_over_interrupt();
    return true;
}

const bool console_started = start_console();

}  // namespace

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
    write_field(text.chars, text.length, width);
}

void write_text(std::string_view literal, std::int16_t width)
{
    note_caller(__builtin_return_address(0));
    const int size = literal.size() < short_text_capacity ? static_cast<int>(literal.size()) : short_text_capacity;
    write_field(reinterpret_cast<const unsigned char*>(literal.data()), size, width);
}

void write_char(unsigned char character, std::int16_t width)
{
    note_caller(__builtin_return_address(0));
    write_byte(character, width);
}

void write_number(std::int32_t value, std::int16_t width)
{
    note_caller(__builtin_return_address(0));
    const auto bits = static_cast<std::uint32_t>(value);
    write_formatted(value < 0 ? 0u - bits : bits, value < 0, width);
}

void write_number(std::uint64_t value, std::int16_t width)
{
    note_caller(__builtin_return_address(0));
    write_formatted(value, false, width);
}

void end_line()
{
    note_caller(__builtin_return_address(0));
    if (unsigned char* place = short_field_place(2)) {
        place[0] = carriage_return;
        place[1] = line_feed;
        end_short_field(2);
    } else {
        static const unsigned char line_end[2] = {carriage_return, line_feed};
        write_field(line_end, 2, 0);
    }
}

void finish(std::uint8_t status)
{
    note_caller(__builtin_return_address(0));
    pass_on_or_fail();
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
