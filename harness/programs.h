// Where the programs are that the tests start, and for which platform they are built:
// this machine's, or in the end-to-end runner of a cross build, Windows programs run
// under wine or web programs run in a page.
#pragma once

#include <string>
#include <vector>

// The platform the programs are built for: this machine's (POSIX), a Windows build's,
// run through wine, or a web build's, run in a page (web/tests/run_program.mjs).
enum class Platform { posix, windows, web };
Platform programs_platform();

// The path of a program of the build (a name) or of one given by its path.
std::string program_path(const std::string& program);
// The path of a reference program of the build.
std::string reference_path(const std::string& program);
// The words that start a program, with its arguments.
std::vector<std::string> program_command(const std::string& program, const std::vector<std::string>& arguments);
