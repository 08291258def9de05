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

// A field with blanks before it, or one that fills the block.
[[gnu::noinline]] void put_long_field(const unsigned char* bytes, int size, int width)
{
    collect_blanks(width - size);
    collect(bytes, size);
}

}  // namespace

void start_output(bool to_device)
{
    out_is_device = to_device;
    out_capacity = to_device ? largest_operation : block_size;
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
