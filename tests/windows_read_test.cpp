// Reading a Windows console, through the seam of the platform file: a read that gives
// what ReadConsoleA gives, in the place of the console's own. In line-input mode a typed
// line comes with CR LF, Ctrl-Z as the byte 26 typed, and Ctrl-C cuts a read short with
// nothing read and ERROR_OPERATION_ABORTED, said as a success or as a failure: only
// that is a read to make again.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include <windows.h>

#include "console.h"
#include "platform_windows.h"

namespace {

struct ConsoleRead {
    bool read;
    std::string bytes;
    unsigned long error = ERROR_SUCCESS;
};

std::vector<ConsoleRead> reads_to_give;
std::size_t next_read = 0;

bool give_next_read(unsigned char* bytes, int size, unsigned long* got, unsigned long* error)
{
    const ConsoleRead& read = reads_to_give.at(next_read++);
    const std::size_t count = std::min(read.bytes.size(), static_cast<std::size_t>(size));
    std::memcpy(bytes, read.bytes.data(), count);
    *got = static_cast<unsigned long>(count);
    *error = read.error;
    return read.read;
}

struct Case {
    std::string name;
    std::vector<ConsoleRead> reads;  // all that the test process reads, in order
    std::vector<std::string> lines;  // what read_line gives, a line each
    bool ended;                      // input_ended() after them
};

std::ostream& operator<<(std::ostream& out, const Case& c) { return out << c.name; }

class WindowsConsoleRead : public testing::TestWithParam<Case> {};

TEST_P(WindowsConsoleRead, GivesTheLinesAndTheEnd)
{
    reads_to_give = GetParam().reads;
    next_read = 0;
    read_standard_input_as_console(give_next_read);
    for (const std::string& expected : GetParam().lines) {
        ShortText line{};
        read_line(line);
        EXPECT_EQ(text_bytes(line), expected);
    }
    EXPECT_EQ(input_ended(), GetParam().ended);
    EXPECT_EQ(next_read, reads_to_give.size());
}

// Each case runs in a process of its own (one test, one process), as the library
// starts once.
INSTANTIATE_TEST_SUITE_P(Reads, WindowsConsoleRead,
    testing::Values(Case{"CtrlCWhileWaitingIsReadAgain",
                        {{true, "ab\r\n"}, {true, "", ERROR_OPERATION_ABORTED}, {false, "", ERROR_OPERATION_ABORTED},
                            {true, "cd\r\n"}},
                        {"ab", "cd"}, false},
        Case{"CtrlZThenEnterEndsTheInput", {{true, "ab\r\n"}, {true, "\x1a\r\n"}}, {"ab", "", ""}, true},
        Case{"CtrlZAfterTextEndsTheInputAfterIt", {{true, "ab\x1a\r\n"}}, {"ab", ""}, true},
        Case{"CtrlCBeforeCtrlZ", {{true, "", ERROR_OPERATION_ABORTED}, {true, "\x1a\r\n"}}, {""}, true}),
    [](const testing::TestParamInfo<Case>& info) { return info.param.name; });

}  // namespace
