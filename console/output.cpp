// The output rule and the fields of the output operations, collected where the answer
// to a request to end finds them (requests.h).
#include "output.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstring>

#include "ending.h"
#include "platform.h"
#include "requests.h"
#include "short_text.h"

namespace {

using console_detail::collected_bytes;

constexpr int block_size = 128;
// Behind the filled part of the block there is always this much room, where a short
// field is built in place even when it reaches past the end of the block: in blocks
// fewer than block_size bytes are collected, and a device operation starts with none.
constexpr int spare_room = 16;
static_assert(block_size + spare_room <= largest_operation);

int out_capacity = block_size;
bool out_is_device = false;
int out_pass_on_at = block_size;  // a short field that fills so many is passed on: a block, or 1 to a device

void pass_on_or_fail()
{
    if (const int failure = pass_on())
        end_with_report(failure);
}

// Collects size bytes, passing each full block on.
void collect(const unsigned char* bytes, int size)
{
    for (;;) {
        const int filled = collected_now();
        const int room = out_capacity - filled;
        if (size < room) {
            std::memcpy(collected_bytes + filled, bytes, static_cast<std::size_t>(size));
            publish_collected(filled + size);
            return;
        }
        std::memcpy(collected_bytes + filled, bytes, static_cast<std::size_t>(room));
        publish_collected(out_capacity);
        pass_on_or_fail();
        bytes += room;
        size -= room;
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
        collect(blanks.data(), std::min(count, block_size));
}

void end_operation()
{
    if (out_is_device)
        pass_on_or_fail();
}

// Copies a field of size bytes; those of 8 to 32 bytes, most of them, without a call
// (fibonacci 32: 0.60 billion instructions so, 0.62 through memcpy).
void copy_field(unsigned char* to, const unsigned char* from, int size)
{
    const auto at_most = [&](std::size_t piece) {
        std::memcpy(to, from, piece);
        std::memcpy(to + size - piece, from + size - piece, piece);
    };
    if (size > 16 && size <= 32)
        at_most(16);
    else if (size >= 8 && size <= 16)
        at_most(8);
    else
        std::memcpy(to, from, static_cast<std::size_t>(size));
}

// A field with blanks before it, or one that fills the block.
[[gnu::noinline]] void put_long_field(const unsigned char* bytes, int size, int width)
{
    collect_blanks(std::max(width - size, 0));
    collect(bytes, size);
}

// ---- Short fields ----
// A character, a line end or a number of at most spare_room bytes is built where it
// goes, on a run of blanks; when it fills the block, the full block is passed on and
// the bytes past its end move to the front. Measured when the trace lines were still
// written field by field: fibonacci 32, 0.94 billion instructions this way, 1.22
// billion through collect.

// Where the next short field goes, laid with blanks.
unsigned char* short_field_place()
{
    unsigned char* const place = collected_bytes + collected_now();
    std::memset(place, ' ', spare_room);
    return place;
}

// Passes on what a short field leaves to pass on: everything, to a device; else the
// full block, and the bytes that reach past it move to the front.
[[gnu::noinline]] void pass_on_after_short_field(int filled)
{
    if (out_is_device) {
        publish_collected(filled);
        pass_on_or_fail();
        return;
    }
    publish_collected(out_capacity);
    pass_on_or_fail();
    std::memcpy(collected_bytes, collected_bytes + out_capacity, spare_room);
    publish_collected(filled - out_capacity);
}

// Collects the short field of total bytes just built at short_field_place.
void end_short_field(int total)
{
    const int filled = collected_now() + total;
    if (filled < out_pass_on_at)
        publish_collected(filled);
    else
        pass_on_after_short_field(filled);
}

// Any number, in any field.
[[gnu::noinline]] void put_any_number(std::uint64_t magnitude, bool negative, int width)
{
    char digits[21];
    digits[0] = '-';
    char* const first = negative ? digits : digits + 1;
    const char* const end = std::to_chars(digits + 1, digits + sizeof digits, magnitude).ptr;
    put_field(reinterpret_cast<const unsigned char*>(first), static_cast<int>(end - first), width);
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
    // Most fields have no blanks and fit the block, a trace line or a prompt: they are
    // copied here (fibonacci 32: 0.60 billion instructions so, 0.73 through collect).
    const int filled = collected_now();
    if (width <= size && size < out_capacity - filled) [[likely]] {
        copy_field(collected_bytes + filled, bytes, size);
        publish_collected(filled + size);
    } else {
        put_long_field(bytes, size, width);
    }
    end_operation();
}

void put_number(std::uint64_t magnitude, bool negative, int width)
{
    // One or two digits, as most numbers written are, from a table: fibonacci 32, its
    // trace arguments still written as numbers, took 0.94 billion instructions so, 1.13
    // billion with std::to_chars alone.
    if (magnitude < 100 && !negative && width <= spare_room) {
        const int size = magnitude < 10 ? 1 : 2;
        const int total = std::max(width, size);
        unsigned char* const place = short_field_place();
        if (total >= 2)
            std::memcpy(place + total - 2, two_columns[magnitude].data(), 2);
        else
            place[0] = two_columns[magnitude][1];
        end_short_field(total);
        return;
    }
    put_any_number(magnitude, negative, width);
}

void put_byte(unsigned char byte, int width)
{
    const int total = std::max(width, 1);
    if (total <= spare_room) {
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

void end_with_error(int code)
{
    (void)pass_on();
    end_with_report(code);
}
