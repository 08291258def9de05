// The real stack that the deepest runs need: at the limits the README gives, with an
// empty environment, every run ends as it should, and none by a signal, also when a
// request to end comes at a random moment, often the deepest point. Where the stack
// starts varies from run to run, so each case runs many times.
#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <random>
#include <string>
#include <thread>

#include "expect.h"
#include "process.h"

namespace {

struct DeepestRun {
    std::string name;
    std::string program;
    std::string input;
    long stack_kb;   // the limit that the README states
    int status;      // how the run ends by itself; -1: it does not, in practice
    double seconds;  // how long it runs before that, within which a request comes
};

std::ostream& operator<<(std::ostream& out, const DeepestRun& r) { return out << r.name; }

class AtTheStatedStackLimit : public testing::TestWithParam<DeepestRun> {};

// Even runs are left alone, unless they do not end; odd ones are asked to end, by the
// interrupt and by SIGTERM in turn, at a random moment. A request that comes before the
// program has taken the requests over ends it by the signal's default.
TEST_P(AtTheStatedStackLimit, EveryRunEndsAsItShould)
{
#ifdef PROGRAMS_SANITIZED
    GTEST_SKIP() << "the sanitizers' run-time needs a stack of its own";
#endif
    const DeepestRun& r = GetParam();
    std::mt19937 random(20261225);
    std::uniform_real_distribution<double> moment(0, r.seconds);
    for (int attempt = 0; attempt < 100; ++attempt) {
        Child child
            = start({.program = r.program, .input = r.input, .stack_limit_kb = r.stack_kb, .empty_environment = true});
        const int request = r.status < 0 || attempt % 2 == 1 ? (attempt % 4 < 2 ? SIGINT : SIGTERM) : 0;
        if (request != 0) {
            std::this_thread::sleep_for(std::chrono::duration<double>(moment(random)));
            kill(child.pid, request);
        }
        const std::string output = read_all_output(child);
        const Exit exit = wait_for(child);
        const bool as_asked
            = request != 0 && (exit == killed_by(request) || (request == SIGINT && exit == exited(255)));
        ASSERT_TRUE(as_asked || (r.status >= 0 && exit == exited(r.status))) << "attempt " << attempt << ": " << exit;
        if (exit == exited(202)) {
            ASSERT_TRUE(ends_with_report(output, 202)) << "attempt " << attempt;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Programs, AtTheStatedStackLimit,
    testing::Values(DeepestRun{"Fibonacci", "fibonacci", "5000\r\n", 64, 202, 0.003},
        DeepestRun{"PowerLinear", "power_linear", "2\r\n2000\r\n", 52, 202, 0.003},
        DeepestRun{"KnightToursSizeEight", "knight_tours", "8\r\n", 24, -1, 0.02},
        DeepestRun{"ReverseWords", "reverse_words", std::string(300, 'w') + "\r\n", 20, 0, 0.002},
        DeepestRun{"OrderThreeWords", "order_three_words", "c\r\nb\r\na\r\n", 20, 0, 0.002}));

}  // namespace
