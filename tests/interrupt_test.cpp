// The console interrupt (SIGINT) at random moments: the program ends at once with
// exit status 255 and no report, having passed on a prefix of its output, with no
// byte twice and none missing before the cut.
#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <random>
#include <string>
#include <thread>
#include <unistd.h>

#include "process.h"

namespace {

struct Writer {
    std::string name;
    std::string program;
    std::string input;
    std::size_t reference_size;
};

std::ostream& operator<<(std::ostream& out, const Writer& w) { return out << w.name; }

std::string head_of(const Writer& writer, std::size_t bytes)
{
    Launch launch;
    launch.program = writer.program;
    launch.input = writer.input;
    Child child = start(launch);
    const std::string head = read_output(child, bytes);
    kill(child.pid, SIGKILL);
    wait_for(child);
    return head;
}

class InterruptWhileWriting : public testing::TestWithParam<Writer> {};

// Half the runs read as fast as they can, so that the signal mostly meets the program
// between writes; the other half read slowly, so that it mostly meets a blocked write.
TEST_P(InterruptWhileWriting, PassesOnAPrefixAndEndsWith255)
{
    const Writer& writer = GetParam();
    const std::string reference = head_of(writer, writer.reference_size);
    std::mt19937 random(20261222);
    for (int attempt = 0; attempt < 40; ++attempt) {
        const bool slow_reader = attempt % 2 == 1;
        Launch launch;
        launch.program = writer.program;
        launch.input = writer.input;
        Child child = start(launch);
        std::string output = read_output(child, 1);  // running, with the interrupt taken over
        const auto delay = std::chrono::microseconds(random() % 20000);
        const auto deadline = std::chrono::steady_clock::now() + delay;
        while (std::chrono::steady_clock::now() < deadline) {
            output += read_output(child, slow_reader ? 100 : 65536);
            if (slow_reader)
                std::this_thread::sleep_for(std::chrono::microseconds(200));
        }
        kill(child.pid, SIGINT);
        output += read_all_output(child);
        const Exit exit = wait_for(child);
        ASSERT_EQ(exit, exited(255)) << "attempt " << attempt;
        ASSERT_LE(output.size(), reference.size()) << "attempt " << attempt;
        ASSERT_TRUE(output == reference.substr(0, output.size()))
            << "attempt " << attempt << ": not a prefix of the output, " << output.size() << " bytes";
        ASSERT_EQ(output.find("Runtime error"), std::string::npos);
    }
}

INSTANTIATE_TEST_SUITE_P(Programs, InterruptWhileWriting,
                         testing::Values(Writer{"Traces", "fibonacci", "40\r\n", 64 << 20},
                                         Writer{"Tours", "knight_tours", "7\r\n", 16 << 20}));

struct Waiter {
    std::string program;
    std::string typed;     // lines given before the program waits
    std::string expected;  // all it has written by then
};

std::ostream& operator<<(std::ostream& out, const Waiter& w) { return out << w.program; }

class InterruptWhileWaiting : public testing::TestWithParam<Waiter> {};

TEST_P(InterruptWhileWaiting, PassesOnEveryCollectedByte)
{
    for (int attempt = 0; attempt < 10; ++attempt) {
        Launch launch;
        launch.program = GetParam().program;
        launch.input_kind = InputKind::pipe;
        Child child = start(launch);
        feed_input(child, GetParam().typed, false);
        ASSERT_TRUE(wait_until_reading_input(child.pid));
        std::this_thread::sleep_for(std::chrono::microseconds(attempt * 300));
        kill(child.pid, SIGINT);
        const std::string output = read_all_output(child);
        ASSERT_EQ(wait_for(child), exited(255));
        ASSERT_EQ(output, GetParam().expected);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Programs, InterruptWhileWaiting,
    testing::Values(Waiter{"count_words", "\r\n\r\n",
                           "\r\nProgram vypise pocet slov ve vete.\r\nZadejte vetu:  Zadejte vetu:  Zadejte vetu:  "},
                    Waiter{"power_linear", "3\r\n", "Vypocet X^N (X na N-tou)\r\nZadejte X: Zadejte N: "},
                    Waiter{"knight_tours", "1\r\n2\r\n3\r\n",
                           "Zadej velikost pole (min. 4, max. 8): Zadej velikost pole (min. 4, max. 8): "
                           "Zadej velikost pole (min. 4, max. 8): Zadej velikost pole (min. 4, max. 8): "}));

// A program started with the interrupt ignored, as a shell starts a background job,
// keeps ignoring it.
TEST(InterruptIgnoredAtStart, StaysIgnored)
{
    Launch launch;
    launch.program = "count_words";
    launch.input_kind = InputKind::pipe;
    launch.interrupt_ignored = true;
    Child child = start(launch);
    ASSERT_TRUE(wait_until_reading_input(child.pid));
    kill(child.pid, SIGINT);
    feed_input(child, "a b\r\n", true);
    const std::string output = read_all_output(child);
    EXPECT_EQ(wait_for(child), exited(0));
    EXPECT_TRUE(output.ends_with("Pocet slov: 2\r\n"));
}

}  // namespace
