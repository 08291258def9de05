// A run of a program from exact input bytes, with the exact bytes it must write and
// its exit status. After a run-time error, expected holds the bytes before the report.
#pragma once

#include <ostream>
#include <string>

#include "process.h"

struct ProgramCase {
    std::string name;
    std::string program;
    std::string input;
    std::string expected;
    int status = 0;
};

inline std::ostream& operator<<(std::ostream& out, const ProgramCase& c) { return out << c.name; }

// Runs the case with its input from a file or a pipe, and checks what it wrote and
// how it ended.
void expect_case(const ProgramCase& c, InputKind input_kind = InputKind::file);
