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

int out_capacity = block_size;
bool out_is_device = false;

void pass_on_or_fail()
{
    if (const int failure = pass_on())
        end_with_report(failure);
}

// The sizes of field that are copied without a call: a trace line, a prompt.
constexpr int shortest_copied = 8;
constexpr int longest_copied = 32;

// Copies a field of shortest_copied to longest_copied bytes, in two pieces that may
// overlap.
void copy_field(unsigned char* to, const unsigned char* from, int size)
{
    const auto in_two = [&](std::size_t piece) {
        std::memcpy(to, from, piece);
        std::memcpy(to + size - piece, from + size - piece, piece);
    };
    if (size > 16)
        in_two(16);
    else
        in_two(8);
}

// Collects size bytes, passing each full block on.
void collect(const unsigned char* bytes, int size)
{
    int filled = collected_now();
    for (int room = out_capacity - filled; size >= room; room = out_capacity, filled = 0) {
        std::memcpy(collected_bytes + filled, bytes, static_cast<std::size_t>(room));
        publish_collected(out_capacity);
        pass_on_or_fail();
        bytes += room;
        size -= room;
    }
    std::memcpy(collected_bytes + filled, bytes, static_cast<std::size_t>(size));
    publish_collected(filled + size);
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

// Any field: blanks before it, then its bytes, each full block passed on, and to a
// device all of it.
[[gnu::noinline]] void put_any_field(const unsigned char* bytes, int size, int width)
{
    collect_blanks(width - size);
    collect(bytes, size);
    end_operation();
}

}  // namespace

void start_output(bool to_device)
{
    out_is_device = to_device;
    out_capacity = to_device ? largest_operation : block_size;
}

// Most fields have no blanks and fit the block, a trace line or a prompt, to a file or a
// pipe: they are only copied, and all else goes out of line.
void put_field(const unsigned char* bytes, int size, int width)
{
    const int filled = collected_now();
    const bool copied = size >= shortest_copied && size <= longest_copied && width <= size;
    if (copied && size < block_size - filled && !out_is_device) [[likely]] {
        copy_field(collected_bytes + filled, bytes, size);
        publish_collected(filled + size);
        return;
    }
    put_any_field(bytes, size, width);
}

void put_number(std::uint64_t magnitude, bool negative, int width)
{
    char digits[21];
    digits[0] = '-';
    char* const first = negative ? digits : digits + 1;
    const char* const end = std::to_chars(digits + 1, digits + sizeof digits, magnitude).ptr;
    put_field(reinterpret_cast<const unsigned char*>(first), static_cast<int>(end - first), width);
}

void put_byte(unsigned char byte, int width) { put_field(&byte, 1, width); }

void put_line_end()
{
    static constexpr unsigned char line_end[] = {'\r', '\n'};
    put_field(line_end, sizeof line_end, 0);
}

void end_with_error(int code)
{
    (void)pass_on();
    end_with_report(code);
}
