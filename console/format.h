// The run-time error report, formatted into memory.
#pragma once

#include <cstdint>

// Formats the run-time error report for code at location into out and returns its size.
constexpr int report_size = 33;
int format_report(std::uint8_t code, std::uint32_t location, unsigned char* out);
