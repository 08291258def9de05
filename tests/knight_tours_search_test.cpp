// The shipped search, which skips dead branches, against the literal search that
// follows every path to its end: the same bytes, in the same order.
#include <gtest/gtest.h>

#include <string>

#include "process.h"

namespace {

const std::string literal = std::string(REFERENCE_DIR) + "/knight_tours_literal";

TEST(Search, SameAsTheLiteralSearchForSmallBoards)
{
    for (const char* input : {"4\r\n", "5\r\n", "3\r\n9\r\n5\r\n"}) {
        const Result fast = run("knight_tours", input);
        const Result reference = run(literal, input);
        EXPECT_EQ(fast.exit, reference.exit) << testing::PrintToString(input);
        EXPECT_TRUE(fast.output == reference.output) << testing::PrintToString(input);
    }
}

TEST(Search, SameFirstThousandToursOfSizeSeven)
{
    const std::size_t enough = 200000;  // a size-7 block is under 200 bytes
    const std::string fast = first_output("knight_tours", "7\r\n", enough);
    const std::string reference = first_output(literal, "7\r\n", enough);
    const std::size_t end = reference.find("\r\n1001. reseni\r\n");
    ASSERT_NE(end, std::string::npos);
    ASSERT_GE(fast.size(), end);
    EXPECT_TRUE(fast.compare(0, end, reference, 0, end) == 0);
}

}  // namespace
