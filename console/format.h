// The digits of numbers and the run-time error report, formatted into memory.
#pragma once

#include <cstdint>

// The longest decimal form: 20 digits of an unsigned 64-bit value, or "-2147483648".
constexpr int longest_number = 20;

// The number of decimal digits of magnitude.
int decimal_size(std::uint64_t magnitude);

// Writes the decimal digits of magnitude, after a "-" when negative, to the end of the
// longest_number bytes before out_end, and returns how many it wrote.
int format_number(std::uint64_t magnitude, bool negative, unsigned char* out_end);

// Formats the run-time error report for code at location into out and returns its size.
constexpr int report_size = 33;
int format_report(std::uint8_t code, std::uint32_t location, unsigned char* out);
