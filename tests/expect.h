// Shared expectations of the end-to-end tests.
#pragma once

#include <algorithm>
#include <cstdio>
#include <string>

#include "format.h"

// The run-time error report for code, at the very end of output: "Runtime error ",
// three digits, " at ", four and four upper-case hexadecimal digits, ".\r\n".
inline bool ends_with_report(const std::string& output, int code)
{
    char digits[4];
    std::snprintf(digits, sizeof digits, "%03d", code);
    const std::string expected = std::string("Runtime error ") + digits + " at HHHH:HHHH.\r\n";
    if (output.size() < expected.size())
        return false;
    const std::string tail = output.substr(output.size() - expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        const bool hex = (tail[i] >= '0' && tail[i] <= '9') || (tail[i] >= 'A' && tail[i] <= 'F');
        if (expected[i] == 'H' ? !hex : tail[i] != expected[i])
            return false;
    }
    return true;
}

// Output without its trailing report (which ends_with_report has checked).
inline std::string before_report(const std::string& output) { return output.substr(0, output.size() - report_size); }

inline std::size_t count_of(const std::string& text, const std::string& part)
{
    std::size_t count = 0;
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + part.size()))
        ++count;
    return count;
}

// Where two outputs first differ, with a few bytes of each from there, for a failure's
// message.
inline std::string first_difference(const std::string& got, const std::string& expected)
{
    const std::size_t common = std::min(got.size(), expected.size());
    const auto at = static_cast<std::size_t>(
        std::mismatch(got.begin(), got.begin() + common, expected.begin()).first - got.begin());
    return "first difference at byte " + std::to_string(at) + " of " + std::to_string(got.size()) + " (expected "
        + std::to_string(expected.size()) + "): got \"" + got.substr(at, 40) + "\", expected \""
        + expected.substr(at, 40) + "\"";
}
