// The real stack that the deepest runs need: at the limits the README gives, with an
// empty environment, every run ends as it should, and none by a signal. Where the
// stack starts varies from run to run, so each case runs many times.
#include <gtest/gtest.h>

#include <csignal>
#include <string>

#include "expect.h"
#include "process.h"

namespace {

struct DeepestRun {
    std::string name;
    std::string program;
    std::string input;
    long stack_kb;     // the limit that the README states
    int status;        // how the run ends
    bool interrupted;  // a run that does not end: it is interrupted once it writes
};

std::ostream& operator<<(std::ostream& out, const DeepestRun& r) { return out << r.name; }

class AtTheStatedStackLimit : public testing::TestWithParam<DeepestRun> {};

TEST_P(AtTheStatedStackLimit, EveryRunEndsAsItShould)
{
#ifdef PROGRAMS_SANITIZED
    GTEST_SKIP() << "the sanitizers' run-time needs a stack of its own";
#endif
    const DeepestRun& r = GetParam();
    for (int attempt = 0; attempt < 100; ++attempt) {
        Launch launch{.program = r.program, .input = r.input, .stack_limit_kb = r.stack_kb};
        Result result;
        if (r.interrupted) {
            Child child = start(launch);
            result.output = read_output(child, 100000);  // past the first tours, at the deepest point
            kill(child.pid, SIGINT);
            result.output += read_all_output(child);
            result.exit = wait_for(child);
        } else {
            result = run(launch);
        }
        ASSERT_EQ(result.exit, exited(r.status)) << "attempt " << attempt;
        if (r.status == 202) {
            ASSERT_TRUE(ends_with_report(result.output, 202)) << "attempt " << attempt;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Programs, AtTheStatedStackLimit,
    testing::Values(DeepestRun{"Fibonacci", "fibonacci", "5000\r\n", 64, 202, false},
        DeepestRun{"PowerLinear", "power_linear", "2\r\n2000\r\n", 52, 202, false},
        DeepestRun{"KnightToursSizeEight", "knight_tours", "8\r\n", 24, 255, true},
        DeepestRun{"ReverseWords", "reverse_words", std::string(300, 'w') + "\r\n", 20, 0, false},
        DeepestRun{"OrderThreeWords", "order_three_words", "c\r\nb\r\na\r\n", 20, 0, false}));

}  // namespace
