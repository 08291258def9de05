// ShortText: a text of 0 to 255 bytes with its length, and the operations on it.
// Positions count from 1. Bytes are compared and searched as unsigned values.
#pragma once

#include <array>
#include <cstdint>
#include <cstring>
#include <string_view>

constexpr int short_text_capacity = 255;

struct ShortText {
    std::uint8_t length;
    unsigned char chars[short_text_capacity];
};

// The byte at position 1 to length.
inline unsigned char char_at(const ShortText& text, int position) { return text.chars[position - 1]; }

// A text holding the given bytes, cut at the capacity (the assignment of a literal).
ShortText to_short_text(std::string_view bytes);

// The bytes of a text as a string view, for comparing a text with expected bytes.
inline std::string_view text_bytes(const ShortText& text)
{
    return {reinterpret_cast<const char*>(text.chars), text.length};
}

enum class Order { less, equal, greater };

// Plain byte order: the first differing byte decides, else the shorter text is less.
Order compare_text(const ShortText& a, const ShortText& b);

// The substring of count bytes from start, clipped to the text.
ShortText copy_text(const ShortText& text, std::int16_t start, std::int16_t count);

// Where pattern first occurs in text (1 to length), or 0.
std::int16_t find_text(const ShortText& pattern, const ShortText& text);

// Removes count bytes from start, in place.
void delete_text(ShortText& text, std::int16_t start, std::int16_t count);

// ---- Laying a text out ----
// So that a line can be written in one operation: at a console, or any character
// device, every output operation is a write of its own, and one write a line makes a
// trace there several times faster. Each appends what the output operation of the same
// kind writes at width 0, cut at the capacity.

// Inline, with a copy of its own for a text that fits, so that a literal is copied by
// its size known here.
inline void append_text(ShortText& text, std::string_view bytes)
{
    const std::size_t length = text.length;  // read once: a byte stored may alias it
    const std::size_t room = short_text_capacity - length;
    if (bytes.size() <= room) [[likely]] {
        std::memcpy(text.chars + length, bytes.data(), bytes.size());
        text.length = static_cast<std::uint8_t>(length + bytes.size());
    } else {
        std::memcpy(text.chars + length, bytes.data(), room);
        text.length = short_text_capacity;
    }
}

// The numbers 0 to 99 in two columns, a blank before a single digit: small numbers laid
// out from a table, in the programs' own texts.
constexpr auto two_columns = [] {
    std::array<std::array<unsigned char, 2>, 100> pairs{};
    for (int number = 0; number < 100; ++number)
        pairs[number] = {static_cast<unsigned char>(number < 10 ? ' ' : '0' + number / 10),
            static_cast<unsigned char>('0' + number % 10)};
    return pairs;
}();

void append_any_number(ShortText& text, std::int32_t value);

// One or two digits, as most numbers laid out are, inline from the table.
inline void append_number(ShortText& text, std::int32_t value)
{
    const int length = text.length;
    if (value >= 0 && value < 100 && length <= short_text_capacity - 2) [[likely]] {
        if (value < 10) {
            text.chars[length] = static_cast<unsigned char>('0' + value);
            text.length = static_cast<std::uint8_t>(length + 1);
        } else {
            std::memcpy(text.chars + length, two_columns[value].data(), 2);
            text.length = static_cast<std::uint8_t>(length + 2);
        }
        return;
    }
    append_any_number(text, value);
}
