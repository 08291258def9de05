// The shipped search, which skips dead branches, against the literal search that
// follows every path to its end: the same bytes, in the same order.
#include <gtest/gtest.h>

#include <string>

#include "process.h"
#include "tours.h"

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
    const std::string reference = first_tours(literal, "7\r\n", 1000);
    ASSERT_NE(reference, "");
    EXPECT_TRUE(first_tours("knight_tours", "7\r\n", 1000) == reference);
}

}  // namespace
