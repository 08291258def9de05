// The first tours of a knight's tour run, for comparing two searches.
#pragma once

#include <string>

#include "process.h"

// The output of program for input up to the end of tour count (the prompt included),
// or "" when fewer tours came. A block is under 240 bytes for every size.
inline std::string first_tours(const std::string& program, const std::string& input, long count)
{
    const std::string head = first_output(program, input, static_cast<std::size_t>(count + 1) * 240);
    const std::size_t end = head.find("\r\n" + std::to_string(count + 1) + ". reseni\r\n");
    return end == std::string::npos ? "" : head.substr(0, end);
}
