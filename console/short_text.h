// ShortText: a text of 0 to 255 bytes with its length, and the operations on it.
// Positions count from 1. Bytes are compared and searched as unsigned values.
#pragma once

#include <cstdint>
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
