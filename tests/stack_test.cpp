// The stack budget as the programs' routines are charged against it.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "console.h"

namespace {

// A routine with 6 bytes of parameters and a local frame of 4, calling itself directly
// with nothing pending, below a main block with no local frame.
constexpr int example_call = 6 + return_address + saved_frame;
constexpr int example_frame = 4;
std::vector<int> used_at_guard;

void example_routine(int level, int deepest)
{
    stack_charge(example_call);
    used_at_guard.push_back(stack_used());
    stack_guard(example_frame);
    if (level < deepest)
        example_routine(level + 1, deepest);
    stack_release(example_call + example_frame);
}

void main_block_calling(int deepest)
{
    stack_release(stack_used());
    stack_charge(saved_frame);
    stack_guard(0);
    example_routine(1, deepest);
}

TEST(StackBudget, ChargesTwelveBytesAtTheFirstLevelAndFourteenAtEachDeeper)
{
    used_at_guard.clear();
    main_block_calling(3);
    EXPECT_EQ(used_at_guard, (std::vector<int>{12, 26, 40}));
    EXPECT_EQ(stack_used(), saved_frame);  // every call gave back what it charged
}

TEST(StackBudgetDeathTest, GuardPassesOnLevel1133)
{
    EXPECT_EXIT(
        {
            main_block_calling(1133);
            finish(0);
        },
        testing::ExitedWithCode(0), "");
}

TEST(StackBudgetDeathTest, GuardFailsOnLevel1134With202)
{
    EXPECT_EXIT(
        {
            main_block_calling(1134);
            finish(0);
        },
        testing::ExitedWithCode(error_stack), "");
}

TEST(StackBudgetDeathTest, ReserveIsFrameAnd516)
{
    // With nothing else in use the guard needs more than frame + 516 bytes free.
    EXPECT_EXIT(
        {
            stack_release(stack_used());
            stack_charge(stack_budget - (100 + 517));
            stack_guard(100);
            finish(0);
        },
        testing::ExitedWithCode(0), "");
    EXPECT_EXIT(
        {
            stack_release(stack_used());
            stack_charge(stack_budget - (100 + 516));
            stack_guard(100);
            finish(0);
        },
        testing::ExitedWithCode(error_stack), "");
}

}  // namespace
