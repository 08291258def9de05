/*
 * Checks the traces of the recursive power and Fibonacci programs, which write one line for each
 * call before the result. Small helpers turn a list of arguments into the expected trace, and the
 * Traces cases compare it byte for byte through expect_case. Runs that use up the stack end with
 * status 202, and their trace shows how deep the calls got. Longer traces are split by lines_of
 * and checked by count and by their first and last lines.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dialogue.h"
#include "expect.h"
#include "process.h"
#include "program_case.h"

namespace {

using namespace dialogue;

const std::string linear_head = linear_title + x_prompt + n_prompt;
const std::string halving_head = halving_title + x_prompt + n_prompt;
const std::string fibonacci_head = fibonacci_title + n_prompt;

// ns lists the exponents in the order of the calls; x stays the same throughout.
std::string power_lines(long x, const std::vector<long>& ns)
{
    std::string lines;
    for (long n : ns)
        lines += "Volana fukce X_NA_N(" + std::to_string(x) + ", " + std::to_string(n) + ")\r\n";
    return lines;
}

// Both ends are included: down_from(3) gives 3, 2, 1. A higher last describes a trace cut off by
// the stack, and n below last gives an empty list.
std::vector<long> down_from(long n, long last = 1)
{
    std::vector<long> ns;
    for (; n >= last; --n)
        ns.push_back(n);
    return ns;
}

std::string fib_lines(const std::vector<long>& ns)
{
    std::string lines;
    for (long n : ns)
        lines += "Volana fukce Fib(" + std::to_string(n) + ")\r\n";
    return lines;
}

std::string answers(const std::string& x, const std::string& n) { return x + "\r\n" + n + "\r\n"; }

class Traces : public testing::TestWithParam<ProgramCase> {};

TEST_P(Traces, WriteExactBytes) { expect_case(GetParam()); }

// The exponent is taken modulo 65536, so 65538 acts as 2 and -1 as 65535, while results wrap to 32
// signed bits: 3^20 = 3486784401 shows as 3486784401 - 4294967296 = -808182895. The stack holds
// 1133 calls. From 1134 the trace ends at 2, and from 65535 it ends at 64403, which is 1133 lines
// both times; the call that fails writes none. 0^0 is answered without a call, and input that has
// ended gives 0 for both answers.
INSTANTIATE_TEST_SUITE_P(PowerLinear, Traces,
    testing::Values(ProgramCase{"TwoToTen", "power_linear", answers("2", "10"),
                        linear_head + power_lines(2, down_from(10)) + "2^10 = 1024\r\n"},
        ProgramCase{"ZeroToZero", "power_linear", answers("0", "0"), linear_head + "0^0 neni definovano.\r\n"},
        ProgramCase{"ZeroToZeroAfterNarrowing", "power_linear", answers("0", "65536"),
            linear_head + "0^0 neni definovano.\r\n"},
        ProgramCase{"ZeroToFive", "power_linear", answers("0", "5"),
            linear_head + power_lines(0, down_from(5)) + "0^5 = 0\r\n"},
        ProgramCase{"NegativeBase", "power_linear", answers("-3", "3"),
            linear_head + power_lines(-3, down_from(3)) + "-3^3 = -27\r\n"},
        ProgramCase{"ToZero", "power_linear", answers("7", "0"), linear_head + power_lines(7, {0}) + "7^0 = 1\r\n"},
        ProgramCase{"WrapsToSmallest", "power_linear", answers("2", "31"),
            linear_head + power_lines(2, down_from(31)) + "2^31 = -2147483648\r\n"},
        ProgramCase{"WrapsToZero", "power_linear", answers("2", "32"),
            linear_head + power_lines(2, down_from(32)) + "2^32 = 0\r\n"},
        ProgramCase{"TenToTen", "power_linear", answers("10", "10"),
            linear_head + power_lines(10, down_from(10)) + "10^10 = 1410065408\r\n"},
        ProgramCase{"ThreeToTwenty", "power_linear", answers("3", "20"),
            linear_head + power_lines(3, down_from(20)) + "3^20 = -808182895\r\n"},
        ProgramCase{"ExponentModulo65536", "power_linear", answers("5", "65538"),
            linear_head + power_lines(5, {2, 1}) + "5^2 = 25\r\n"},
        ProgramCase{"HexAnswers", "power_linear", answers("$FFFFFFFF", "$3"),
            linear_head + power_lines(-1, down_from(3)) + "-1^3 = -1\r\n"},
        ProgramCase{"SmallestBase", "power_linear", answers("-2147483648", "1"),
            linear_head + power_lines(-2147483648L, {1}) + "-2147483648^1 = -2147483648\r\n"},
        ProgramCase{"DeepestThatFits", "power_linear", answers("1", "1133"),
            linear_head + power_lines(1, down_from(1133)) + "1^1133 = 1\r\n"},
        ProgramCase{"StackRunsOut", "power_linear", answers("1", "1134"),
            linear_head + power_lines(1, down_from(1134, 2)), 202},
        ProgramCase{"MinusOneIs65535", "power_linear", answers("1", "-1"),
            linear_head + power_lines(1, down_from(65535, 64403)), 202},
        ProgramCase{"BadBase", "power_linear", answers("x", "3"), linear_title + x_prompt, 106},
        ProgramCase{"BadExponent", "power_linear", answers("2", "3.0"), linear_head, 106},
        ProgramCase{"InputEnded", "power_linear", "", linear_head + "0^0 neni definovano.\r\n"}));

// An odd exponent above 1 steps down by one and an even one is halved, until 1: 10, 5, 4, 2, 1.
// Results must wrap just as in the linear program.
INSTANTIATE_TEST_SUITE_P(PowerHalving, Traces,
    testing::Values(ProgramCase{"TwoToTen", "power_halving", answers("2", "10"),
                        halving_head + power_lines(2, {10, 5, 4, 2, 1}) + "2^10 = 1024\r\n"},
        ProgramCase{"ZeroToZero", "power_halving", answers("0", "0"), halving_head + "0^0 neni definovano.\r\n"},
        ProgramCase{"ZeroToFive", "power_halving", answers("0", "5"),
            halving_head + power_lines(0, {5, 4, 2, 1}) + "0^5 = 0\r\n"},
        ProgramCase{"NegativeBase", "power_halving", answers("-3", "3"),
            halving_head + power_lines(-3, {3, 2, 1}) + "-3^3 = -27\r\n"},
        ProgramCase{"ToZero", "power_halving", answers("7", "0"), halving_head + power_lines(7, {0}) + "7^0 = 1\r\n"},
        ProgramCase{"WrapsToSmallest", "power_halving", answers("2", "31"),
            halving_head + power_lines(2, {31, 30, 15, 14, 7, 6, 3, 2, 1}) + "2^31 = -2147483648\r\n"},
        ProgramCase{"ThreeToTwenty", "power_halving", answers("3", "20"),
            halving_head + power_lines(3, {20, 10, 5, 4, 2, 1}) + "3^20 = -808182895\r\n"},
        ProgramCase{"BadExponent", "power_halving", answers("2", "--1"), halving_head, 106}));

// The call for n - 2 comes before the one for n - 1, which sets the order of the lines: 5 goes to
// 3 with its 1 and 2, and only then to 4. Arguments 0, 1 and 2 make no further calls and give 1.
INSTANTIATE_TEST_SUITE_P(Fibonacci, Traces,
    testing::Values(ProgramCase{"One", "fibonacci", "1\r\n",
                        fibonacci_head + fib_lines({1}) + "1. clen Fibonacciho posloupnosti = 1\r\n"},
        ProgramCase{
            "Two", "fibonacci", "2\r\n", fibonacci_head + fib_lines({2}) + "2. clen Fibonacciho posloupnosti = 1\r\n"},
        ProgramCase{
            "Zero", "fibonacci", "0\r\n", fibonacci_head + fib_lines({0}) + "0. clen Fibonacciho posloupnosti = 1\r\n"},
        ProgramCase{"Three", "fibonacci", "3\r\n",
            fibonacci_head + fib_lines({3, 1, 2}) + "3. clen Fibonacciho posloupnosti = 2\r\n"},
        ProgramCase{"Five", "fibonacci", "5\r\n",
            fibonacci_head + fib_lines({5, 3, 1, 2, 4, 2, 3, 1, 2}) + "5. clen Fibonacciho posloupnosti = 5\r\n"},
        ProgramCase{"NarrowedTo3", "fibonacci", "65539\r\n",
            fibonacci_head + fib_lines({3, 1, 2}) + "3. clen Fibonacciho posloupnosti = 2\r\n"},
        ProgramCase{"MinusOneIs65535", "fibonacci", "-1\r\n",
            fibonacci_head +
                [] {
                    // The first descent goes down by 2 from 65535, and 62365 is the 1586th call;
                    // the next one finds no stack left.
                    std::vector<long> ns;
                    for (long n = 65535; n >= 62365; n -= 2)
                        ns.push_back(n);
                    return fib_lines(ns);
                }(),
            202},
        ProgramCase{"BadNumber", "fibonacci", "1e3\r\n", fibonacci_head, 106}));

TEST(PowerHalving, ExponentMinusOneTakes31CallsAndNeverRunsOutOfStack)
{
    // The expected list follows the same rule as the program. 65535 is sixteen one bits, so 15
    // pairs of a decrement and a halving lead to 1, which makes 30 + 1 calls. At 1 the halving
    // gives 0 and ends the loop.
    std::vector<long> ns;
    for (long n = 65535; n >= 1; n = (n % 2 == 1 && n > 1) ? n - 1 : n / 2)
        ns.push_back(n);
    ASSERT_EQ(ns.size(), 31u);
    const Result result = run("power_halving", answers("1", "-1"));
    EXPECT_EQ(result.exit, exited(0));
    EXPECT_EQ(result.output, halving_head + power_lines(1, ns) + "1^65535 = 1\r\n");
}

TEST(PowerHalving, GivesTheResultLinesOfPowerLinear)
{
    for (const char* x : {"-7", "3", "-2147483648", "65537"}) {
        // 1133 is the deepest exponent that power_linear can finish, so both programs reach a
        // result line.
        for (const char* n : {"1", "2", "17", "64", "100", "1000", "1133"}) {
            const std::string linear = run("power_linear", answers(x, n)).output;
            const std::string halving = run("power_halving", answers(x, n)).output;
            // The output ends with CR LF at size - 2. Searching back from size - 3 skips that one
            // and finds the line end before the result, so just the last lines are compared and
            // not the differing traces.
            EXPECT_EQ(halving.substr(halving.rfind("\r\n", halving.size() - 3)),
                linear.substr(linear.rfind("\r\n", linear.size() - 3)))
                << x << "^" << n;
        }
    }
}

// Large traces are checked by their lines, not stored whole.
std::vector<std::string> lines_of(const std::string& output)
{
    std::vector<std::string> lines;
    std::size_t at = 0;
    // Text after the last CR LF is dropped, and an empty line is kept as an empty string.
    for (std::size_t end = output.find("\r\n"); end != std::string::npos; end = output.find("\r\n", at)) {
        lines.push_back(output.substr(at, end - at));
        at = end + 2;
    }
    return lines;
}

struct FibonacciDepthCase {
    std::string n;
    std::size_t trace_lines;
    std::string last_trace;  // empty: not checked
    int status;
};

std::ostream& operator<<(std::ostream& out, const FibonacciDepthCase& c) { return out << "N=" << c.n; }

class FibonacciDepth : public testing::TestWithParam<FibonacciDepthCase> {};

TEST_P(FibonacciDepth, TracesUpToTheStackFailure)
{
    const auto& c = GetParam();
    const Result result = run("fibonacci", c.n + "\r\n");
    EXPECT_EQ(result.exit, exited(c.status));
    std::string output = result.output;
    if (c.status != 0) {
        ASSERT_TRUE(ends_with_report(output, c.status));
        output = before_report(output);
    }
    ASSERT_EQ(output.compare(0, fibonacci_head.size(), fibonacci_head), 0);
    const auto lines = lines_of(output.substr(fibonacci_head.size()));
    // A run that finishes has the result as its last line, which is no trace line.
    const std::size_t traces = c.status == 0 ? lines.size() - 1 : lines.size();
    EXPECT_EQ(traces, c.trace_lines);
    // Together with the count of lines this shows that there is nothing but trace lines in that
    // part.
    EXPECT_EQ(count_of(output, "Volana fukce Fib("), c.trace_lines);
    if (!c.last_trace.empty()) {
        EXPECT_EQ(lines[traces - 1], c.last_trace);
    }
    EXPECT_EQ(lines.front(), "Volana fukce Fib(" + c.n + ")");
}

INSTANTIATE_TEST_SUITE_P(Cases, FibonacciDepth,
    testing::Values(FibonacciDepthCase{"3173", 1586, "Volana fukce Fib(3)", 202},
        FibonacciDepthCase{"3172", 1587, "Volana fukce Fib(3)", 202}, FibonacciDepthCase{"3150", 3538, "", 202}));

TEST(Fibonacci, TwentyMakes13529Calls)
{
    const Result result = run("fibonacci", "20\r\n");
    EXPECT_EQ(result.exit, exited(0));
    const auto lines = lines_of(result.output.substr(fibonacci_head.size()));
    // The result adds up ones from the calls that go no further, so there are 6765 of those and
    // 6764 that branch: 13529 in all. The last line is the result.
    ASSERT_EQ(lines.size(), 13529u + 1);
    EXPECT_EQ(lines.back(), "20. clen Fibonacciho posloupnosti = 6765");
    EXPECT_EQ(count_of(result.output, "Volana fukce Fib("), 13529u);
}

}  // namespace
