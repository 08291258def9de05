// The output block and its passing on, the fields of the output operations, and the
// signal handler's share of the block.
#include "output.h"

#include <array>
#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstring>

#include "console.h"
#include "ending.h"
#include "format.h"

namespace {

constexpr int block_size = 128;
constexpr int largest_operation = 32768;  // a field of 32767 columns, to a device

unsigned char out_bytes[largest_operation];
int out_capacity = block_size;
bool out_is_device = false;
int out_pass_on_at = block_size;  // a short field that fills so many is passed on: a block, or 1 to a device

// Shared with the signal handler: the bytes collected and not yet passed on, and
// whether the main path is writing them.
std::atomic<int> out_filled{0};
volatile std::sig_atomic_t passing_on = 0;

bool means_no_room(int error) { return error == ENOSPC || error == EDQUOT || error == EFBIG; }

// The code of a failed write: to a file or a pipe, no room is a short write.
int failure_code(int failure)
{
    if (failure == 0)
        return 0;
    if (!out_is_device && (failure == nothing_written || means_no_room(failure)))
        return error_short_write;
    return failure == nothing_written ? EIO : failure;
}

// Makes the first filled collected bytes visible to the signal handler.
void publish(int filled)
{
    std::atomic_signal_fence(std::memory_order_release);
    out_filled.store(filled, std::memory_order_relaxed);
}

int filled_now() { return out_filled.load(std::memory_order_relaxed); }

void pass_on_or_fail()
{
    if (const int failure = pass_on())
        end_with_report(failure);
}

// Collects size bytes, passing each full block on.
void collect(const unsigned char* bytes, int size)
{
    while (size > 0) {
        const int filled = filled_now();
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

// Most fields are short: one of at most short_field bytes is built where it goes, on a
// fixed-size run of blanks that may reach past the end of the block into the spare room
// behind it. (Building it elsewhere and copying it would make the processor wait for
// the bytes just stored.) When it fills the block, the full block is passed on and the
// bytes past its end are moved to the front. There is always that room: in blocks
// fewer than block_size bytes are collected, and a device operation starts with none.
constexpr int short_field = 16;
static_assert(block_size + short_field <= largest_operation);

// Where the next short field goes, laid with blanks.
unsigned char* short_field_place()
{
    unsigned char* const place = out_bytes + filled_now();
    std::memset(place, ' ', short_field);
    return place;
}

// Passes on what a short field leaves to pass on: everything, to a device; else the
// full block, and the bytes that reach past it move to the front.
[[gnu::noinline]] void pass_on_after_short_field(int filled)
{
    if (out_is_device) {
        publish(filled);
        pass_on_or_fail();
        return;
    }
    publish(out_capacity);
    pass_on_or_fail();
    std::memcpy(out_bytes, out_bytes + out_capacity, short_field);
    publish(filled - out_capacity);
}

// Collects the short field of total bytes just built at short_field_place.
void end_short_field(int total)
{
    const int filled = filled_now() + total;
    if (filled < out_pass_on_at)
        publish(filled);
    else
        pass_on_after_short_field(filled);
}

// The numbers below 100 in two columns: a blank before a single digit.
constexpr std::array<char, 200> blank_led_pairs = [] {
    std::array<char, 200> pairs{};
    for (int number = 0; number < 100; ++number) {
        pairs[2 * number] = number < 10 ? ' ' : digit_pairs[2 * number];
        pairs[2 * number + 1] = digit_pairs[2 * number + 1];
    }
    return pairs;
}();

// Copies size bytes, at most short_field, in moves of a fixed size that may overlap.
void copy_short(unsigned char* to, const unsigned char* from, int size)
{
    if (size >= 8) {
        std::memcpy(to, from, 8);
        std::memcpy(to + size - 8, from + size - 8, 8);
    } else if (size >= 4) {
        std::memcpy(to, from, 4);
        std::memcpy(to + size - 4, from + size - 4, 4);
    } else if (size > 0) {
        to[0] = from[0];
        to[size / 2] = from[size / 2];
        to[size - 1] = from[size - 1];
    }
}

// Any number, in any field.
[[gnu::noinline]] void put_any_number(std::uint64_t magnitude, bool negative, int width)
{
    const int size = decimal_size(magnitude) + (negative ? 1 : 0);
    const int total = width > size ? width : size;
    if (total <= short_field) {
        format_number(magnitude, negative, short_field_place() + total);
        end_short_field(total);
    } else {
        unsigned char digits[longest_number];
        format_number(magnitude, negative, digits + longest_number);
        put_field(digits + longest_number - size, size, width);
    }
}

}  // namespace

void start_output(bool to_device)
{
    out_is_device = to_device;
    out_capacity = to_device ? largest_operation : block_size;
    out_pass_on_at = to_device ? 1 : block_size;
}

void put_field(const unsigned char* bytes, int size, int width)
{
    const int blanks = width > size ? width - size : 0;
    if (blanks + size <= short_field) {
        copy_short(short_field_place() + blanks, bytes, size);
        end_short_field(blanks + size);
        return;
    }
    const int filled = filled_now();
    if (blanks + size < out_capacity - filled) {
        // A longer field that fits and leaves the block not yet full.
        std::memset(out_bytes + filled, ' ', static_cast<std::size_t>(blanks));
        std::memcpy(out_bytes + filled + blanks, bytes, static_cast<std::size_t>(size));
        publish(filled + blanks + size);
    } else {
        collect_blanks(blanks);
        collect(bytes, size);
    }
    end_operation();
}

void put_number(std::uint64_t magnitude, bool negative, int width)
{
    // The most common numbers of all, one or two digits in a short field, the shortest
    // way: the steps of a tour, the arguments of a trace line.
    if (magnitude < 100 && !negative && width <= short_field) {
        const int size = magnitude < 10 ? 1 : 2;
        const int total = width > size ? width : size;
        unsigned char* const place = short_field_place();
        if (total >= 2)
            std::memcpy(place + total - 2, blank_led_pairs.data() + 2 * magnitude, 2);
        else
            place[0] = static_cast<unsigned char>('0' + magnitude);
        end_short_field(total);
        return;
    }
    put_any_number(magnitude, negative, width);
}

void put_byte(unsigned char byte, int width)
{
    const int total = width > 1 ? width : 1;
    if (total <= short_field) {
        short_field_place()[total - 1] = byte;
        end_short_field(total);
    } else {
        put_field(&byte, 1, width);
    }
}

void put_line_end()
{
    unsigned char* const place = short_field_place();
    place[0] = '\r';
    place[1] = '\n';
    end_short_field(2);
}

int pass_on()
{
    const int size = filled_now();
    if (size == 0)
        return 0;
    passing_on = 1;
    std::atomic_signal_fence(std::memory_order_seq_cst);
    const int failure = failure_code(write_standard_output(out_bytes, size));
    out_filled.store(0, std::memory_order_relaxed);
    std::atomic_signal_fence(std::memory_order_seq_cst);
    passing_on = 0;
    std::atomic_signal_fence(std::memory_order_seq_cst);
    end_if_requested();
    return failure;
}

bool passing_on_now() { return passing_on != 0; }

void pass_on_from_handler() { (void)write_standard_output(out_bytes, filled_now()); }
