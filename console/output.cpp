// The output rule and the fields of the output operations, collected where the answer
// to a request to end finds them (requests.h).
#include "output.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstring>

#include "requests.h"
#include "short_text.h"

namespace {

using console_detail::block_size;

// A field copied whole after a block's bytes fits the collected bytes.
static_assert(block_size - 1 + short_text_capacity <= largest_operation);

int out_capacity = block_size;
bool out_is_device = false;

// Collects size bytes, passing each full block on; gives 0 or the failure's code.
int collect(const unsigned char* bytes, int size)
{
    for (int room = out_capacity - collected_now(); size >= room; room = out_capacity) {
        std::memcpy(collected_to(), bytes, static_cast<std::size_t>(room));
        publish_collected(out_capacity);
        if (const int failure = pass_on())
            return failure;
        bytes += room;
        size -= room;
    }
    std::memcpy(collected_to(), bytes, static_cast<std::size_t>(size));
    publish_collected_to(collected_to() + size);
    return 0;
}

int collect_blanks(int count)
{
    static const auto blanks = [] {
        std::array<unsigned char, block_size> all{};
        all.fill(' ');
        return all;
    }();
    for (; count > 0; count -= block_size)
        if (const int failure = collect(blanks.data(), std::min(count, block_size)))
            return failure;
    return 0;
}

}  // namespace

unsigned char* console_detail::block_full_at = console_detail::collected_bytes + block_size;

int console_detail::pass_full_block()
{
    const int failure = pass_on_block();
    block_full_at = collected_from() + block_size;
    return failure;
}

int console_detail::collect_whole(const unsigned char* bytes, int size)
{
    std::memcpy(collected_to(), bytes, static_cast<std::size_t>(size));
    publish_collected_to(collected_to() + size);
    while (collected_to() >= block_full_at)
        if (const int failure = pass_full_block())
            return failure;
    return 0;
}

// Any other field: blanks before it, then its bytes, each full block passed on, and to
// a device all of it.
int put_any_field(const unsigned char* bytes, int size, int width)
{
    if (const int failure = collect_blanks(width - size))
        return failure;
    if (const int failure = collect(bytes, size))
        return failure;
    return out_is_device ? pass_on() : 0;
}

void start_output(bool to_device)
{
    out_is_device = to_device;
    out_capacity = to_device ? largest_operation : block_size;
    console_detail::block_full_at = collected_from() + (to_device ? 0 : block_size);
}

int put_number(std::uint64_t magnitude, bool negative, int width)
{
    char digits[21];
    digits[0] = '-';
    char* const first = negative ? digits : digits + 1;
    const char* const end = std::to_chars(digits + 1, digits + sizeof digits, magnitude).ptr;
    return put_field(reinterpret_cast<const unsigned char*>(first), static_cast<int>(end - first), width);
}

int put_byte(unsigned char byte, int width) { return put_field(&byte, 1, width); }

int put_line_end()
{
    static constexpr unsigned char line_end[] = {'\r', '\n'};
    return put_field(line_end, sizeof line_end, 0);
}

void end_with_error(int code)
{
    (void)pass_on();
    end_with_report(code);
}
