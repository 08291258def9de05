// Faults of standard input and output, and the console interrupt.
#include <gtest/gtest.h>

#include <cerrno>
#include <chrono>
#include <csignal>
#include <fstream>
#include <string>
#include <thread>

#include "expect.h"
#include "process.h"

namespace {

const std::string prompt = "Zadej velikost pole (min. 4, max. 8): ";

// The first size bytes of a knight's tours run that never ends in a test's time.
std::string tours_head(const std::string& size, std::size_t bytes)
{
    Launch launch;
    launch.program = "knight_tours";
    launch.input = size + "\r\n";
    Child child = start(launch);
    const std::string head = read_output(child, bytes);
    kill(child.pid, SIGKILL);
    wait_for(child);
    return head;
}

// Waits until the child sleeps in a system call (here: its read of standard input).
void wait_until_sleeping(pid_t pid)
{
    const std::string path = "/proc/" + std::to_string(pid) + "/stat";
    for (int tries = 0; tries < 2000; ++tries) {
        std::ifstream stat(path);
        std::string pid_field, name, state;
        stat >> pid_field >> name >> state;
        if (state == "S")
            return;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

TEST(Interrupt, DuringOutputPassesOnAPrefixAndEndsWith255)
{
    const std::string reference = tours_head("7", 1 << 20);
    for (std::size_t cut : {std::size_t{1}, std::size_t{1000}, std::size_t{70000}, std::size_t{300000}}) {
        Launch launch;
        launch.program = "knight_tours";
        launch.input = "7\r\n";
        Child child = start(launch);
        std::string output = read_output(child, cut);
        kill(child.pid, SIGINT);
        output += read_all_output(child);
        EXPECT_EQ(wait_for(child), exited(255));
        ASSERT_LE(output.size(), reference.size());
        EXPECT_EQ(output, reference.substr(0, output.size())) << "cut after " << cut;
        EXPECT_EQ(output.find("Runtime error"), std::string::npos);
    }
}

TEST(Interrupt, WhileWaitingForInputPassesOnTheCollectedPrompt)
{
    Launch launch;
    launch.program = "knight_tours";
    launch.input_kind = InputKind::pipe;
    Child child = start(launch);
    feed_input(child, "2\r\n", false);
    wait_until_sleeping(child.pid);
    kill(child.pid, SIGINT);
    const std::string output = read_all_output(child);
    EXPECT_EQ(wait_for(child), exited(255));
    EXPECT_EQ(output, prompt + prompt);
}

TEST(OutputFaults, DeviceRefusingEveryWriteGivesItsCode)
{
    Launch launch;
    launch.program = "knight_tours";
    launch.input = "5\r\n";
    launch.output_kind = OutputKind::dev_full;
    EXPECT_EQ(run(launch).exit, exited(ENOSPC));
}

TEST(OutputFaults, ClosedOutputFailsAtTheEnd)
{
    Launch launch;
    launch.program = "knight_tours";
    launch.input = "4\r\n";
    launch.output_kind = OutputKind::closed;
    EXPECT_EQ(run(launch).exit, exited(EBADF));
}

TEST(OutputFaults, ReaderGoingAwayGivesTheFailureNotASignal)
{
    Launch launch;
    launch.program = "knight_tours";
    launch.input = "7\r\n";
    Child child = start(launch);
    read_output(child, 5000);
    EXPECT_EQ(wait_for(child), exited(EPIPE));  // closes the reading end first
}

TEST(OutputFaults, FileSizeLimitGives101AndKeepsTheFirstBytes)
{
    const std::string full = run("knight_tours", "5\r\n").output;
    Launch launch;
    launch.program = "knight_tours";
    launch.input = "5\r\n";
    launch.output_kind = OutputKind::file;
    launch.output_path = temporary_path("limited");
    launch.file_size_limit = 1000;
    EXPECT_EQ(run(launch).exit, exited(101));
    EXPECT_EQ(read_file(launch.output_path), full.substr(0, 1000));
}

TEST(InputFaults, DirectoryAsInputGives21WithTheReport)
{
    Launch launch;
    launch.program = "knight_tours";
    launch.input_kind = InputKind::directory;
    const Result result = run(launch);
    EXPECT_EQ(result.exit, exited(EISDIR));
    ASSERT_TRUE(ends_with_report(result.output, EISDIR));
    EXPECT_EQ(before_report(result.output), prompt);
}

}  // namespace
