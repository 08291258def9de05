// The first tours of a knight's tour run, for comparing two searches and measuring one.
#pragma once

#include <string>

#include "files.h"
#include "process.h"

// The output of program for input up to the end of tour count (the prompt included),
// or "" when fewer tours came. The run goes to a file that holds no more than count + 1
// tour blocks, which stops it there: a block is under 240 bytes for every size.
inline std::string first_tours(const std::string& program, const std::string& input, long count)
{
    Launch launch{.program = program,
        .input = input,
        .output_kind = OutputKind::file,
        .file_size_limit = (count + 1) * 240,
        .output_path = temporary_path("tours")};
    run(launch);
    const std::string head = read_file(launch.output_path);
    const std::size_t end = head.find("\r\n" + std::to_string(count + 1) + ". reseni\r\n");
    return end == std::string::npos ? "" : head.substr(0, end);
}
