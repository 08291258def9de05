// Reading a Windows console, through the seam of the platform file: a read that gives
// what Windows gives in the place of the console's own. A line that begins with Ctrl-Z
// gives nothing through ReadFile, and Ctrl-C cuts a read short with nothing and
// ERROR_OPERATION_ABORTED; only the second is a read to make again.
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

// The reads below are all that the test process reads of its standard input, in order.
TEST(WindowsConsoleRead, CtrlCCutsAReadAndANothingEndsTheInput)
{
    reads_to_give = {
        {true, "ab\r\n"},
        {true, "", ERROR_OPERATION_ABORTED},   // Ctrl-C: read again
        {false, "", ERROR_OPERATION_ABORTED},  // the same, said as a failure
        {true, "cd\r\n"},
        {true, ""},  // a line that begins with Ctrl-Z, as ReadFile gives it
    };
    read_standard_input_as_console(give_next_read);
    ShortText line{};
    read_line(line);
    EXPECT_EQ(text_bytes(line), "ab");
    read_line(line);
    EXPECT_EQ(text_bytes(line), "cd");
    EXPECT_FALSE(input_ended());
    read_line(line);
    EXPECT_EQ(text_bytes(line), "");
    EXPECT_TRUE(input_ended());
    EXPECT_EQ(next_read, reads_to_give.size());
}

}  // namespace
