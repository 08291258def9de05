// The console library's output as the programs see it: field widths, the passing on
// of output, and the run-time error report with its location.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "expect.h"
#include "field_sweep.h"
#include "needs_posix.h"
#include "process.h"
#include "programs.h"
#include "terminal.h"

namespace {

const std::string probe = reference_path("console_probe");

std::string probe_output()
{
    return "|   |   ab|abcdef|xy|   x|y| -5|1234|  7|0|-2147483648|  18446744073709551615|" + std::string(18, ' ')
        + "42\r\n" + std::string(299, ' ') + "9" + std::string(199, ' ') + "z" + std::string(32764, ' ') + "end\r\n";
}

TEST(Fields, AreRightAlignedInTheirWidthAndNeverCut)
{
    const Result result = run(probe, "");
    EXPECT_EQ(result.exit, exited(0));
    EXPECT_TRUE(result.output == probe_output()) << first_difference(result.output, probe_output());
}

TEST(Fields, AreTheSameWrittenToATerminal)
{
    SKIP_UNLESS_POSIX_PROGRAMS("a POSIX terminal");
    TerminalSession session = start_at_terminal(probe);
    EXPECT_EQ(end_session(session), exited(0));
    EXPECT_TRUE(session.screen == probe_output()) << first_difference(session.screen, probe_output());
}

// The bytes of the field sweep, from its list of fields.
std::string field_sweep_output()
{
    using namespace field_sweep;
    const auto field = [](const std::string& bytes, int width) {
        return std::string(width > static_cast<int>(bytes.size()) ? width - bytes.size() : 0, ' ') + bytes;
    };
    std::string all;
    for (int prefix = 0; prefix < prefixes; ++prefix) {
        all += std::string(prefix, '.');
        for (int width = 0; width < widest; ++width) {
            for (const std::int32_t number : numbers)
                all += field(std::to_string(number), width);
            for (std::size_t length = 0; length <= letters.size(); ++length)
                all += field(std::string(letters.substr(0, length)), width);
            all += field("#", width) + "\r\n";
        }
    }
    return all;
}

// Short fields are built in place even where they cross the end of a block.
TEST(Fields, AreWholeWhereverTheyMeetTheEndOfABlock)
{
    const Result result = run(reference_path("field_sweep"), "");
    EXPECT_EQ(result.exit, exited(0));
    EXPECT_TRUE(result.output == field_sweep_output()) << first_difference(result.output, field_sweep_output());
}

TEST(Fields, AreWholeWhereverTheyMeetTheEndOfABlockAtATerminal)
{
    SKIP_UNLESS_POSIX_PROGRAMS("a POSIX terminal");
    TerminalSession session = start_at_terminal(reference_path("field_sweep"));
    EXPECT_EQ(end_session(session), exited(0));
    EXPECT_TRUE(session.screen == field_sweep_output()) << first_difference(session.screen, field_sweep_output());
}

// ---- The location in the error report ----

// The first line that a shell command writes.
std::string first_line_of(const std::string& command)
{
    FILE* pipe = popen(command.c_str(), "r");
    char line[512] = {};
    if (pipe == nullptr)
        return "";
    if (std::fgets(line, sizeof line, pipe) == nullptr)
        line[0] = '\0';
    pclose(pipe);
    std::string text = line;
    if (!text.empty() && text.back() == '\n')
        text.pop_back();
    return text;
}

// The source line that a reported location names, by the README's recipe: addr2line
// of one less than the location; for a Windows program, of one less than the location
// above the image's base, which objdump tells; for a web program, emscripten's
// symbolizer of the location itself, counted in the module's code, with the build's
// debug information (CONSOLE_DEBUG_DIR).
std::string source_line_of(const std::string& program, const std::string& output)
{
    const std::string location = output.substr(output.size() - 12, 9);  // HHHH:LLLL
    const std::string path = program_path(program);
    unsigned long long address = std::stoull(location.substr(0, 4) + location.substr(5, 4), nullptr, 16) - 1;
    std::string place;
    char hexadecimal[32];
    switch (programs_platform()) {
    case Platform::windows: {
        const std::string tools = "x86_64-w64-mingw32-";
        address += std::stoull(
            first_line_of(tools + "objdump -p " + path + " | sed -n 's/^ImageBase[[:space:]]*//p'"), nullptr, 16);
        std::snprintf(hexadecimal, sizeof hexadecimal, "0x%llx", address);
        place = first_line_of(tools + "addr2line -e " + path + " " + hexadecimal);  // FILE:LINE
        break;
    }
    case Platform::web: {
        std::snprintf(hexadecimal, sizeof hexadecimal, "0x%llx", address + 1);
        const char* const debug = std::getenv("CONSOLE_DEBUG_DIR");
        place = first_line_of("python3 /usr/share/emscripten/emsymbolizer.py -t code "
            + std::string(debug ? debug : ".") + "/" + program + ".debug.wasm " + hexadecimal
            + " 2>/dev/null | grep -E ':[0-9]+:[0-9]+$'");  // FILE:LINE:COLUMN
        place = place.substr(0, place.rfind(':'));
        break;
    }
    case Platform::posix:
        std::snprintf(hexadecimal, sizeof hexadecimal, "0x%llx", address);
        place = first_line_of("addr2line -e " + path + " " + hexadecimal);  // FILE:LINE
        break;
    }
    const auto colon = place.rfind(':');
    FILE* source = std::fopen(place.substr(0, colon).c_str(), "r");
    if (source == nullptr)
        return "";
    const int wanted = std::stoi(place.substr(colon + 1));
    std::string text;
    char buffer[512];
    for (int number = 1; number <= wanted && std::fgets(buffer, sizeof buffer, source) != nullptr; ++number)
        text = buffer;
    std::fclose(source);
    return place.substr(0, colon).substr(place.rfind('/') + 1) + ": " + text;
}

struct LocationCase {
    std::string name;
    std::string program;
    std::string input;
    int code;
    std::string source_file;
    std::string call;  // the operation that failed, as called on the named line
};

std::ostream& operator<<(std::ostream& out, const LocationCase& c) { return out << c.name; }

class Location : public testing::TestWithParam<LocationCase> {};

TEST_P(Location, NamesTheCallInTheProgramsOwnCodeTheSameEveryTime)
{
    const auto& c = GetParam();
    Launch launch;
    launch.program = c.program;
    launch.input = c.input;
    const Result first = run(launch);
    const Result second = run(launch);
    EXPECT_EQ(first.exit, exited(c.code));
    ASSERT_TRUE(ends_with_report(first.output, c.code)) << first.output;
    EXPECT_EQ(first.output.substr(first.output.size() - report_size),
        second.output.substr(second.output.size() - report_size));
    const std::string line = source_line_of(c.program, first.output);
    EXPECT_EQ(line.rfind(c.source_file + ": ", 0), 0u) << line;
    EXPECT_NE(line.find(c.call), std::string::npos) << line;
}

INSTANTIATE_TEST_SUITE_P(Failures, Location,
    testing::Values(LocationCase{"BadNumber", "knight_tours", "x\r\n", 106, "knight_tours.cpp", "read_number"},
        LocationCase{"StackRunsOut", "power_linear", "1\r\n2000\r\n", 202, "power_linear.cpp", "stack_guard"},
        LocationCase{"InputEnded", "count_words", "", 100, "count_words.cpp", "run_error"},
        LocationCase{"BadBase", "power_halving", "1.0\r\n", 106, "power_halving.cpp", "read_number"}));

}  // namespace
