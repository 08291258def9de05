// Shared expectations of the end-to-end tests.
#pragma once

#include <regex>
#include <string>

// The run-time error report for code, at the very end of output.
inline bool ends_with_report(const std::string& output, int code)
{
    char digits[4];
    std::snprintf(digits, sizeof digits, "%03d", code);
    static const std::regex form("Runtime error \\d{3} at [0-9A-F]{4}:[0-9A-F]{4}\\.\r\n");
    const std::size_t size = 33;
    if (output.size() < size)
        return false;
    const std::string tail = output.substr(output.size() - size);
    return std::regex_match(tail, form) && tail.compare(14, 3, digits) == 0;
}

// Output without its trailing report (which ends_with_report has checked).
inline std::string before_report(const std::string& output)
{
    return output.substr(0, output.size() - 33);
}

inline std::size_t count_of(const std::string& text, const std::string& part)
{
    std::size_t count = 0;
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + part.size()))
        ++count;
    return count;
}
