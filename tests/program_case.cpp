/*
 * Runs one case and compares the whole output at status 0; at any other status the closing report
 * must be there before it is cut off and the rest compared.
 */
#include "program_case.h"

#include <gtest/gtest.h>

#include "expect.h"

void expect_case(const ProgramCase& c, InputKind input_kind)
{
    Launch launch;
    launch.program = c.program;
    launch.input = c.input;
    launch.input_kind = input_kind;
    const Result result = run(launch);
    EXPECT_EQ(result.exit, exited(c.status));
    if (c.status == 0) {
        EXPECT_EQ(result.output, c.expected);
    } else {
        ASSERT_TRUE(ends_with_report(result.output, c.status)) << result.output;
        EXPECT_EQ(before_report(result.output), c.expected);
    }
}
