#include "short_text.h"

#include <algorithm>
#include <cstring>

ShortText to_short_text(std::string_view bytes)
{
    ShortText text;
    const auto size = std::min<std::size_t>(bytes.size(), short_text_capacity);
    text.length = static_cast<std::uint8_t>(size);
    std::memcpy(text.chars, bytes.data(), size);
    return text;
}

Order compare_text(const ShortText& a, const ShortText& b)
{
    const int common = std::min(a.length, b.length);
    for (int i = 0; i < common; ++i) {
        if (a.chars[i] != b.chars[i])
            return a.chars[i] < b.chars[i] ? Order::less : Order::greater;
    }
    if (a.length == b.length)
        return Order::equal;
    return a.length < b.length ? Order::less : Order::greater;
}

ShortText copy_text(const ShortText& text, std::int16_t start, std::int16_t count)
{
    ShortText result;
    result.length = 0;
    const int first = std::max<int>(start, 1);
    if (first > text.length)
        return result;
    const int size = std::min<int>(std::max<int>(count, 0), text.length - first + 1);
    result.length = static_cast<std::uint8_t>(size);
    std::memcpy(result.chars, text.chars + first - 1, static_cast<std::size_t>(size));
    return result;
}

std::int16_t find_text(const ShortText& pattern, const ShortText& text)
{
    if (pattern.length == 0 || pattern.length > text.length)
        return 0;
    const int last_start = text.length - pattern.length + 1;
    for (int start = 1; start <= last_start; ++start) {
        if (std::memcmp(text.chars + start - 1, pattern.chars, pattern.length) == 0)
            return static_cast<std::int16_t>(start);
    }
    return 0;
}

void delete_text(ShortText& text, std::int16_t start, std::int16_t count)
{
    if (count <= 0 || start <= 0 || start > short_text_capacity || start > text.length)
        return;
    const int removed = std::min<int>(std::min<int>(count, short_text_capacity), text.length - start + 1);
    const int kept_after = text.length - (start - 1) - removed;
    std::memmove(text.chars + start - 1, text.chars + start - 1 + removed, static_cast<std::size_t>(kept_after));
    text.length = static_cast<std::uint8_t>(text.length - removed);
}
