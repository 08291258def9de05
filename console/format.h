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
inline int format_number(std::uint64_t magnitude, bool negative, unsigned char* out_end)
{
    static constexpr char pairs[] = "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
                                    "40414243444546474849505152535455565758596061626364656667686970717273747576777879"
                                    "8081828384858687888990919293949596979899";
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
