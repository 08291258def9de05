// The real stack that the deepest runs need: at the limits the README gives, with an
// empty environment, every run ends as it should, and none by a signal, also when
// a request to end comes at a random moment, often the deepest point. Where the stack
// starts varies from run to run, so each case runs many times.
#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <random>
#include <string>
#include <thread>

#include "expect.h"
#include "files.h"
#include "needs_posix.h"
#include "process.h"
#include "watch.h"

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
    SKIP_UNLESS_POSIX_PROGRAMS("Linux's stack limit");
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
    testing::Values(DeepestRun{"Fibonacci", "fibonacci", "5000\r\n", 72, 202, 0.003},
        DeepestRun{"PowerLinear", "power_linear", "2\r\n2000\r\n", 56, 202, 0.003},
        DeepestRun{"KnightToursSizeEight", "knight_tours", "8\r\n", 24, -1, 0.02},
        DeepestRun{"ReverseWords", "reverse_words", std::string(300, 'w') + "\r\n", 24, 0, 0.002},
        DeepestRun{"OrderThreeWords", "order_three_words", "c\r\nb\r\na\r\n", 24, 0, 0.002}),
    [](const testing::TestParamInfo<DeepestRun>& info) { return info.param.name; });

// A request that comes at the very deepest point, while the program writes its last
// blocks or its report there: strace raises SIGTERM at each of those writes, with the
// least stack that the README gives for an empty environment and this test's compiler,
// which built the programs too. The handler needs none of the program's stack, so the
// run ends by the request or with its report; on the program's own stack the signal's
// frame ends a quarter of the runs by SIGSEGV.
struct AtTheDeepestWrite {
    std::string name;
    std::string program;
    std::string input;
    long stack_kb;  // the least limit that the README states for an empty environment
};

#ifdef __clang__
constexpr long least_fibonacci_kb = 60, least_power_linear_kb = 48;
#else
constexpr long least_fibonacci_kb = 52, least_power_linear_kb = 28;
#endif

std::ostream& operator<<(std::ostream& out, const AtTheDeepestWrite& c) { return out << c.name; }

class RequestAtTheDeepestWrite : public testing::TestWithParam<AtTheDeepestWrite> {};

TEST_P(RequestAtTheDeepestWrite, EndsAsAskedOrWithTheReport)
{
    SKIP_UNLESS_POSIX_PROGRAMS("Linux's stack limit");
#ifdef PROGRAMS_SANITIZED
    GTEST_SKIP() << "the sanitizers' run-time needs a stack of its own";
#endif
    if (!strace_runs())
        GTEST_SKIP() << "strace is not installed";
    const AtTheDeepestWrite& c = GetParam();
    const std::string log = temporary_path("writes");
    run({.program = c.program, .input = c.input, .wrapper = {"strace", "-qq", "-e", "trace=write", "-o", log}});
    const long writes = static_cast<long>(count_of(read_file(log), "write(1,"));
    ASSERT_GT(writes, 2);
    for (long write = writes - 2; write <= writes; ++write) {
        const std::string inject = "inject=write:signal=SIGTERM:when=" + std::to_string(write);
        for (int attempt = 0; attempt < 20; ++attempt) {
            const Result result = run({.program = c.program,
                .input = c.input,
                .stack_limit_kb = c.stack_kb,
                .empty_environment = true,
                .wrapper = {"/usr/bin/strace", "-qq", "-e", "trace=write", "-e", inject, "-o", "/dev/null"}});
            const bool reported = result.exit == exited(202) && ends_with_report(result.output, 202);
            ASSERT_TRUE(reported || result.exit == killed_by(SIGTERM))
                << "write " << write << ", attempt " << attempt << ": " << result.exit;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Programs, RequestAtTheDeepestWrite,
    testing::Values(AtTheDeepestWrite{"Fibonacci", "fibonacci", "5000\r\n", least_fibonacci_kb},
        AtTheDeepestWrite{"PowerLinear", "power_linear", "2\r\n2000\r\n", least_power_linear_kb}),
    [](const testing::TestParamInfo<AtTheDeepestWrite>& info) { return info.param.name; });

}  // namespace
