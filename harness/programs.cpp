// Where the programs are that the tests start, and for which platform they are built.
#include "programs.h"

#include <cstdlib>
#include <string_view>

#ifndef PROGRAM_DIR
#error "PROGRAM_DIR must name the folder of the built programs"
#endif
#ifndef PROGRAMS_PLATFORM
#error "PROGRAMS_PLATFORM must name the platform of the programs: posix, windows or web"
#endif

namespace {

// As the build says: this machine's, or in the end-to-end runner of a cross build, its.
constexpr std::string_view platform_named = PROGRAMS_PLATFORM;
constexpr Platform platform = platform_named == "windows" ? Platform::windows
    : platform_named == "web"                             ? Platform::web
                                                          : Platform::posix;
static_assert(platform != Platform::posix || platform_named == "posix", "PROGRAMS_PLATFORM: posix, windows or web");

std::string setting(const char* name, const std::string& otherwise)
{
    const char* const value = std::getenv(name);
    return value != nullptr ? value : otherwise;
}

std::string program_suffix()
{
    switch (platform) {
    case Platform::windows:
        return ".exe";
    case Platform::web:
        return ".js";
    case Platform::posix:
        break;
    }
    return "";
}

}  // namespace

Platform programs_platform() { return platform; }

// The programs of this build, or those of the folder that CONSOLE_PROGRAM_DIR names:
// an earlier build, to see a test fail there, or the cross build whose programs the
// runner starts through CONSOLE_PROGRAM_RUNNER (wine, or the page's runner).
std::string program_path(const std::string& program)
{
    if (program.find('/') != std::string::npos)
        return program;
    return setting("CONSOLE_PROGRAM_DIR", PROGRAM_DIR) + "/" + program + program_suffix();
}

std::string reference_path(const std::string& program)
{
    return setting("CONSOLE_REFERENCE_DIR", REFERENCE_DIR) + "/" + program + program_suffix();
}

std::vector<std::string> program_command(const std::string& program, const std::vector<std::string>& arguments)
{
    std::vector<std::string> words;
    if (const std::string runner = setting("CONSOLE_PROGRAM_RUNNER", ""); !runner.empty())
        words.push_back(runner);
    words.push_back(program_path(program));
    words.insert(words.end(), arguments.begin(), arguments.end());
    return words;
}
