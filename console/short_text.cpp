// ShortText and its operations (short_text.h): plain byte copies and comparisons.
#include "short_text.h"

#include <algorithm>
#include <charconv>
#include <cstring>

// Keeps the first short_text_capacity bytes of a longer input and drops the rest without telling
// the caller.
ShortText to_short_text(std::string_view bytes)
{
    ShortText text;
    const auto size = std::min<std::size_t>(bytes.size(), short_text_capacity);
    text.length = static_cast<std::uint8_t>(size);
    std::memcpy(text.chars, bytes.data(), size);
    return text;
}

// Where one text begins the other, the shorter is less.
Order compare_text(const ShortText& a, const ShortText& b)
{
    const int order = text_bytes(a).compare(text_bytes(b));  // compares bytes as unsigned values
    return order < 0 ? Order::less : (order == 0 ? Order::equal : Order::greater);
}

ShortText copy_text(const ShortText& text, std::int16_t start, std::int16_t count)
{
    ShortText result;
    result.length = 0;
    // A start below 1 becomes 1 and leaves count whole: start -2 with count 3 gives characters 1
    // to 3.
    const int first = std::max<int>(start, 1);
    if (first > text.length)
        return result;
    // With length 5, start 4 and count 9, two characters remain to copy; a negative count gives an
    // empty text.
    const int size = std::min<int>(std::max<int>(count, 0), text.length - first + 1);
    result.length = static_cast<std::uint8_t>(size);
    std::memcpy(result.chars, text.chars + first - 1, static_cast<std::size_t>(size));
    return result;
}

std::int16_t find_text(const ShortText& pattern, const ShortText& text)
{
    // The search below would find an empty pattern at once and give 1.
    if (pattern.length == 0)
        return 0;
    const auto at = text_bytes(text).find(text_bytes(pattern));
    return at == std::string_view::npos ? 0 : static_cast<std::int16_t>(at + 1);
}

// Unlike copy_text, a start below 1 changes nothing.
void delete_text(ShortText& text, std::int16_t start, std::int16_t count)
{
    if (count <= 0 || start <= 0 || start > short_text_capacity || start > text.length)
        return;
    const int removed = std::min<int>(std::min<int>(count, short_text_capacity), text.length - start + 1);
    const int kept_after = text.length - (start - 1) - removed;
    // The ranges may overlap, hence memmove: length 5, start 2, count 2 moves characters 4 and 5
    // to 2 and 3.
    std::memmove(text.chars + start - 1, text.chars + start - 1 + removed, static_cast<std::size_t>(kept_after));
    text.length = static_cast<std::uint8_t>(text.length - removed);
}

void append_any_number(ShortText& text, std::int32_t value)
{
    // Room for the longest value, -2147483648.
    char digits[11];
    char* at = digits;
    const auto bits = static_cast<std::uint32_t>(value);
    if (value < 0)
        *at++ = '-';
    // Negating as unsigned gives the magnitude even of the lowest value, where signed negation
    // would overflow.
    at = std::to_chars(at, digits + sizeof digits, value < 0 ? 0u - bits : bits).ptr;
    append_text(text, std::string_view(digits, static_cast<std::size_t>(at - digits)));
}
