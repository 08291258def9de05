// The digits of numbers and the run-time error report, formatted into memory.
#pragma once

#include <cstdint>

// The longest decimal form: 20 digits of an unsigned 64-bit value, or "-2147483648".
constexpr int longest_number = 20;

// Numbers are written often, and most are short: both of these are inline, so that
// the writing of a field keeps the digits where it builds them.

// The number of decimal digits of magnitude.
inline int decimal_size(std::uint64_t magnitude)
{
    if (magnitude < 10)
        return 1;
    if (magnitude < 100)
        return 2;
    int size = 3;
    for (magnitude /= 1000; magnitude > 0; magnitude /= 10)
        ++size;
    return size;
}

// Writes the decimal digits of magnitude, after a "-" when negative, to the end of the
// longest_number bytes before out_end, and returns how many it wrote. Two digits at a
// time.
inline constexpr char digit_pairs[] = "000102030405060708091011121314151617181920212223242526272829303132333435363738"
                                      "394041424344454647484950515253545556575859606162636465666768697071727374757677"
                                      "78798081828384858687888990919293949596979899";

inline int format_number(std::uint64_t magnitude, bool negative, unsigned char* out_end)
{
    const char* const pairs = digit_pairs;
    unsigned char* at = out_end;
    while (magnitude >= 100) {
        const auto pair = static_cast<unsigned>(magnitude % 100) * 2;
        magnitude /= 100;
        *--at = static_cast<unsigned char>(pairs[pair + 1]);
        *--at = static_cast<unsigned char>(pairs[pair]);
    }
    if (magnitude >= 10) {
        *--at = static_cast<unsigned char>(pairs[magnitude * 2 + 1]);
        *--at = static_cast<unsigned char>(pairs[magnitude * 2]);
    } else {
        *--at = static_cast<unsigned char>('0' + magnitude);
    }
    if (negative)
        *--at = '-';
    return static_cast<int>(out_end - at);
}

// Formats the run-time error report for code at location into out and returns its size.
constexpr int report_size = 33;
int format_report(std::uint8_t code, std::uint32_t location, unsigned char* out);
