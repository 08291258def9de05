/*
 * Checks the text of a runtime error report: the code padded with zeros to three digits, then the
 * 32-bit location as two halves of four upper-case hex digits.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "format.h"

namespace {

TEST(FormatReport, HasThreeDigitsAndTheLocationInTwoHalves)
{
    unsigned char report[report_size];
    const auto text = [&report](std::uint8_t code, std::uint32_t location) {
        const int size = format_report(code, location, report);
        return std::string(reinterpret_cast<char*>(report), static_cast<std::size_t>(size));
    };
    EXPECT_EQ(text(106, 0x00001A2Bu), "Runtime error 106 at 0000:1A2B.\r\n");
    EXPECT_EQ(text(5, 0xDEADBEEFu), "Runtime error 005 at DEAD:BEEF.\r\n");
    EXPECT_EQ(text(255, 0), "Runtime error 255 at 0000:0000.\r\n");
    // The report fills its buffer exactly, line end included.
    EXPECT_EQ(text(202, 0x10u).size(), static_cast<std::size_t>(report_size));
}

}  // namespace
