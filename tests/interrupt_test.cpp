// Requests to end: the console interrupt (SIGINT) at random moments ends the program at
// once with exit status 255 and no report, having passed on a prefix of its output,
// with no byte twice and none missing before the cut; SIGTERM and SIGHUP pass the
// output on and end by the signal; an output that does not move is waited for until a
// second request.
#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <fcntl.h>
#include <random>
#include <string>
#include <sys/syscall.h>
#include <thread>
#include <tuple>
#include <vector>
#include <unistd.h>

#include "dialogue.h"
#include "expect.h"
#include "files.h"
#include "needs_posix.h"
#include "process.h"
#include "programs.h"
#include "watch.h"

namespace {

using namespace dialogue;

struct Writer {
    std::string name;
    std::string program;
    std::string input;
    std::size_t reference_size;
};

std::ostream& operator<<(std::ostream& out, const Writer& w) { return out << w.name; }

class InterruptWhileWriting : public testing::TestWithParam<Writer> {};

// Half the runs read as fast as they can, so that the signal mostly meets the program
// between writes; the other half read slowly, so that it mostly meets a blocked write.
TEST_P(InterruptWhileWriting, PassesOnAPrefixAndEndsWith255)
{
    const Writer& writer = GetParam();
    const std::string reference = first_output(writer.program, writer.input, writer.reference_size);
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
            << "attempt " << attempt << ": not a prefix of the output, " << first_difference(output, reference);
        ASSERT_EQ(output.find("Runtime error"), std::string::npos);
    }
}

INSTANTIATE_TEST_SUITE_P(Programs, InterruptWhileWriting,
    testing::Values(
        Writer{"Traces", "fibonacci", "40\r\n", 64 << 20}, Writer{"Tours", "knight_tours", "7\r\n", 16 << 20}));

struct Waiter {
    std::string program;
    std::string typed;     // lines given before the program waits
    std::string expected;  // all it has written by then
};

std::ostream& operator<<(std::ostream& out, const Waiter& w) { return out << w.program; }

class InterruptWhileWaiting : public testing::TestWithParam<Waiter> {};

TEST_P(InterruptWhileWaiting, PassesOnEveryCollectedByte)
{
    SKIP_UNLESS_POSIX_PROGRAMS("it watches the program wait through /proc");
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

INSTANTIATE_TEST_SUITE_P(Programs, InterruptWhileWaiting,
    testing::Values(
        Waiter{"count_words", "\r\n\r\n", count_title + sentence_prompt + sentence_prompt + sentence_prompt},
        Waiter{"power_linear", "3\r\n", linear_title + x_prompt + n_prompt},
        Waiter{"knight_tours", "1\r\n2\r\n3\r\n", tours_prompt + tours_prompt + tours_prompt + tours_prompt}));

// A program started with a signal ignored, as a shell starts a background job or
// nohup a command, keeps ignoring it.
class IgnoredAtStart : public testing::TestWithParam<int> {};

TEST_P(IgnoredAtStart, StaysIgnored)
{
    SKIP_UNLESS_POSIX_PROGRAMS("POSIX signals");
    Child child = start({.program = "count_words", .input_kind = InputKind::pipe, .ignored_signal = GetParam()});
    ASSERT_TRUE(wait_until_reading_input(child.pid));
    kill(child.pid, GetParam());
    ASSERT_TRUE(wait_until_delivered(child.pid, GetParam()));
    feed_input(child, "a b\r\n", true);
    const std::string output = read_all_output(child);
    EXPECT_EQ(wait_for(child), exited(0));
    EXPECT_TRUE(output.ends_with("Pocet slov: 2\r\n"));
}

// Every signal that asks for the end: the interrupt, SIGTERM and SIGHUP, a limit of
// processor time, the timers and the other signals that end a program by default.
const auto end_requests = testing::Values(
    SIGINT, SIGTERM, SIGHUP, SIGXCPU, SIGALRM, SIGUSR1, SIGUSR2, SIGPWR, SIGVTALRM, SIGPROF, SIGPOLL, SIGSTKFLT);

INSTANTIATE_TEST_SUITE_P(Signals, IgnoredAtStart, end_requests);

// How a request to end is answered: the interrupt with 255, the others by the signal
// itself, so that the parent sees the death by it.
Exit end_by(int signal_number) { return signal_number == SIGINT ? exited(255) : killed_by(signal_number); }

// A request to end at a prompt, with the output going to a file: the collected title
// and prompts reach the file.
class EndRequestedAtAPrompt : public testing::TestWithParam<int> {};

TEST_P(EndRequestedAtAPrompt, PassesTheCollectedOutputOn)
{
    SKIP_UNLESS_POSIX_PROGRAMS("POSIX signals");
    const std::string path = temporary_path("prompts");
    Child child = start({.program = "power_linear",
        .input_kind = InputKind::pipe,
        .output_kind = OutputKind::file,
        .output_path = path});
    feed_input(child, "2\r\n", false);
    ASSERT_TRUE(wait_until_reading_input(child.pid));
    kill(child.pid, GetParam());
    EXPECT_EQ(wait_for(child), end_by(GetParam()));
    EXPECT_EQ(read_file(path), linear_title + x_prompt + n_prompt);
}

INSTANTIATE_TEST_SUITE_P(Signals, EndRequestedAtAPrompt, end_requests);

// SIGQUIT (Ctrl-\\) keeps its default: the program ends at once, by the signal, and
// what was collected is not passed on.
TEST(QuitSignal, EndsAtOnceByItsDefault)
{
    SKIP_UNLESS_POSIX_PROGRAMS("POSIX signals");
    const std::string path = temporary_path("quit");
    Child child = start({.program = "power_linear",
        .input_kind = InputKind::pipe,
        .output_kind = OutputKind::file,
        .output_path = path});
    ASSERT_TRUE(wait_until_reading_input(child.pid));
    kill(child.pid, SIGQUIT);
    EXPECT_EQ(wait_for(child), killed_by(SIGQUIT));
    EXPECT_EQ(read_file(path), "");
}

// timeout sends its signal twice, to the program and then to the whole process group:
// a request repeated while the output can still be written changes nothing, and the
// collected bytes all reach the file. Runs a batch at a time, side by side; half a
// second gives every program time to start and take the signals over, even on a
// loaded machine.
struct SentTwice {
    std::string program;
    std::string collected;  // what the program has collected while it reads on
};

std::ostream& operator<<(std::ostream& out, const SentTwice& c) { return out << c.program; }

class RequestSentTwice : public testing::TestWithParam<std::tuple<int, SentTwice>> {};

TEST_P(RequestSentTwice, ByTimeoutLosesNothing)
{
    SKIP_UNLESS_POSIX_PROGRAMS("POSIX signals");
    const auto& [signal_number, c] = GetParam();
    const int zeros = open("/dev/zero", O_RDONLY | O_CLOEXEC);
    ASSERT_GE(zeros, 0);
    const std::vector<std::string> timeout = {"timeout", "-s", std::to_string(signal_number), "0.5"};
    constexpr int runs = 100, side_by_side = 20;
    for (int batch = 0; batch < runs / side_by_side; ++batch) {
        std::vector<std::pair<Child, std::string>> children;
        for (int i = 0; i < side_by_side; ++i) {
            const std::string path = temporary_path("twice");
            children.emplace_back(start({.program = c.program,
                                      .input_kind = InputKind::descriptor,
                                      .output_kind = OutputKind::file,
                                      .output_path = path,
                                      .input_descriptor = zeros,
                                      .wrapper = timeout}),
                path);
        }
        for (auto& [child, path] : children) {
            EXPECT_EQ(wait_for(child), exited(124));  // timeout's status when it sent its signal
            ASSERT_EQ(read_file(path), c.collected) << "batch " << batch;
        }
    }
    close(zeros);
}

INSTANTIATE_TEST_SUITE_P(Signals, RequestSentTwice,
    testing::Combine(testing::Values(SIGINT, SIGTERM, SIGHUP),
        testing::Values(
            SentTwice{"knight_tours", tours_prompt}, SentTwice{"reverse_letters", letters_title + text_prompt})));

// An interrupt at a random moment around the program's own end, with the answers from
// a file and the output to a file: the program ends either way, by itself with its
// whole output and 0, or as asked with a prefix of it and 255; it never stays running.
// The moments spread over the time one run takes, six runs side by side, so that some
// come before the program has taken the interrupt over, and it ends by the signal
// having written nothing. Under wine, most come while wine itself starts a program or
// ends one, and wine then ends with 0 or 1 or by the signal, in place of a status of
// the program's.
struct EndingRun {
    std::string program;
    std::string input;
};

std::ostream& operator<<(std::ostream& out, const EndingRun& c) { return out << c.program; }

class InterruptAroundTheEnd : public testing::TestWithParam<EndingRun> {};

TEST_P(InterruptAroundTheEnd, EndsEitherWay)
{
    SKIP_FOR_WEB_PROGRAMS("it looks for a race of a process's handler");
    const EndingRun& c = GetParam();
    const auto began = std::chrono::steady_clock::now();
    const std::string whole = run(c.program, c.input).output;
    const auto one_run = std::chrono::steady_clock::now() - began;
    std::mt19937 random(20261225);
    int by_itself = 0, as_asked = 0;
    constexpr int runs = 300, side_by_side = 6;
    for (int batch = 0; batch < runs / side_by_side; ++batch) {
        std::vector<std::pair<Child, std::string>> children;
        for (int i = 0; i < side_by_side; ++i) {
            const std::string path = temporary_path("ending");
            children.emplace_back(
                start({.program = c.program, .input = c.input, .output_kind = OutputKind::file, .output_path = path}),
                path);
        }
        const auto started = std::chrono::steady_clock::now();
        for (auto& [child, path] : children) {
            std::this_thread::sleep_until(started + one_run * std::uniform_real_distribution(0.7, 1.3)(random));
            kill(child.pid, SIGINT);
        }
        for (auto& [child, path] : children) {
            ASSERT_TRUE(ends_within(child.pid, 60)) << "batch " << batch << ": still running";
            const Exit exit = wait_for(child);
            const std::string output = read_file(path);
            const bool prefix = output == whole.substr(0, output.size());
            if (exit == exited(0) && output == whole) {
                ++by_itself;
            } else if (exit == exited(255) && prefix) {
                ++as_asked;
            } else {
                const bool under_wine = programs_platform() == Platform::windows;
                const bool by_the_signal
                    = exit == killed_by(SIGINT) && (output.empty() || (under_wine && output == whole));
                const bool by_wine = under_wine && output.empty() && (exit == exited(0) || exit == exited(1));
                ASSERT_TRUE(by_the_signal || by_wine)
                    << "batch " << batch << ": " << exit << " after " << output.size() << " of " << whole.size();
            }
        }
    }
    EXPECT_GT(by_itself + as_asked, 0) << "every moment came before the program had started";
}

INSTANTIATE_TEST_SUITE_P(Programs, InterruptAroundTheEnd,
    testing::Values(EndingRun{"order_three_words", "c\r\nb\r\na\r\n"}, EndingRun{"fibonacci", "12\r\n"}));

// A signal that the program was started with blocked stays blocked, in the read and
// in the wait of a non-blocking input alike: the program answers as if it had not come.
struct BlockedAtStart {
    std::string name;
    int signal_number;
    bool nonblocking;
};

std::ostream& operator<<(std::ostream& out, const BlockedAtStart& c) { return out << c.name; }

class BlockedSignal : public testing::TestWithParam<BlockedAtStart> {};

TEST_P(BlockedSignal, StaysBlockedInEveryWait)
{
    SKIP_UNLESS_POSIX_PROGRAMS("POSIX signals");
    const BlockedAtStart& c = GetParam();
    Child child = start({.program = "count_words",
        .input_kind = InputKind::pipe,
        .nonblocking = c.nonblocking,
        .blocked_signal = c.signal_number});
    ASSERT_TRUE(wait_until_waiting_for_input(child.pid));
    kill(child.pid, c.signal_number);
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    EXPECT_TRUE(is_pending(child.pid, c.signal_number));
    feed_input(child, "a b\r\n", true);
    const std::string output = read_all_output(child);
    EXPECT_EQ(wait_for(child), exited(0));
    EXPECT_EQ(output, count_title + sentence_prompt + "Pocet slov: 2\r\n");
}

INSTANTIATE_TEST_SUITE_P(Inputs, BlockedSignal,
    testing::Values(BlockedAtStart{"TerminateWhileReading", SIGTERM, false},
        BlockedAtStart{"TerminateWhileWaiting", SIGTERM, true}, BlockedAtStart{"InterruptWhileReading", SIGINT, false},
        BlockedAtStart{"InterruptWhileWaiting", SIGINT, true}));

// ---- A request repeated at a write that waits ----
// timeout sends its signal to the program and then to its process group, so a second
// request may come while the write that the first one interrupted is tried again. The
// program is made to wait in a write (a pipe of 4096 bytes, full), asked to end, and
// asked again once it waits in the write anew: a reader that goes on reading at once
// gets the block that write was passing on; a reader that has stopped (a paused pager)
// does not hold the program, which ends within a second, dropping that block.
struct RepeatedAtAWrite {
    Child child;
    long written;  // what the program had written when asked again
};

RepeatedAtAWrite ask_twice_at_a_waiting_write()
{
    RepeatedAtAWrite asked{start({.program = "knight_tours", .input = "6\r\n", .output_pipe_size = 4096}), -1};
    const pid_t pid = asked.child.pid;
    if (wait_until_writing_output(pid) && kill(pid, SIGINT) == 0 && wait_until_delivered(pid, SIGINT)
        && wait_until_writing_output(pid)) {
        asked.written = bytes_written(pid);
        kill(pid, SIGINT);
        wait_until_delivered(pid, SIGINT);
    }
    return asked;
}

TEST(RequestRepeatedAtAWaitingWrite, LosesNothingWhenTheReaderGoesOn)
{
    SKIP_UNLESS_POSIX_PROGRAMS("it watches the program write through /proc");
    const std::string reference = first_output("knight_tours", "6\r\n", 1 << 20);
    for (int run = 0; run < 100; ++run) {
        auto [child, written] = ask_twice_at_a_waiting_write();
        ASSERT_GE(written, 0) << "run " << run;
        const std::string output = read_all_output(child);
        ASSERT_EQ(wait_for(child), exited(255)) << "run " << run;
        ASSERT_EQ(static_cast<long>(output.size()), written + 128) << "run " << run;
        ASSERT_TRUE(output == reference.substr(0, output.size()))
            << "run " << run << ": " << first_difference(output, reference);
    }
}

// Twenty at a time side by side, as each waits half a second.
TEST(RequestRepeatedAtAWaitingWrite, EndsAtOnceWhenTheReaderHasStopped)
{
    SKIP_UNLESS_POSIX_PROGRAMS("it watches the program write through /proc");
    const std::string reference = first_output("knight_tours", "6\r\n", 1 << 20);
    for (int batch = 0; batch < 5; ++batch) {
        std::vector<RepeatedAtAWrite> runs;
        for (int i = 0; i < 20; ++i)
            runs.push_back(ask_twice_at_a_waiting_write());
        for (auto& [child, written] : runs) {
            ASSERT_GE(written, 0) << "batch " << batch;
            ASSERT_TRUE(ends_within(child.pid, 1)) << "batch " << batch;
            const std::string output = read_all_output(child);
            ASSERT_EQ(wait_for(child), exited(255)) << "batch " << batch;
            ASSERT_EQ(static_cast<long>(output.size()), written) << "batch " << batch;
            ASSERT_TRUE(output == reference.substr(0, output.size()))
                << "batch " << batch << ": " << first_difference(output, reference);
        }
    }
}

// A reader that goes on reading, but slowly: 512 bytes every 150 ms. A pipe takes a new
// block only once a whole page of it is free, so the program's write waits 1.2 s while
// the reader reads; that is no stopped reader, and the block under way is passed on.
class RequestRepeatedForASlowReader : public testing::TestWithParam<int> {};

TEST_P(RequestRepeatedForASlowReader, LosesNothing)
{
    SKIP_UNLESS_POSIX_PROGRAMS("no Windows call tells what a pipe of wine's holds");
    const std::string reference = first_output("knight_tours", "6\r\n", 1 << 20);
    for (int run = 0; run < 3; ++run) {
        Child child = start({.program = "knight_tours", .input = "6\r\n", .output_pipe_size = 4096});
        while (bytes_written(child.pid) < 4096)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        ASSERT_TRUE(wait_until_writing_output(child.pid));
        const long written = bytes_written(child.pid);
        std::string output;
        std::thread reader([&] {
            for (std::string piece = "."; !piece.empty(); output += piece) {
                std::this_thread::sleep_for(std::chrono::milliseconds(150));
                piece = read_output(child, 512);
            }
        });
        kill(child.pid, GetParam());  // as timeout sends it: to the program, then to its group
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
        kill(child.pid, GetParam());
        reader.join();
        ASSERT_EQ(wait_for(child), end_by(GetParam())) << "run " << run;
        ASSERT_EQ(static_cast<long>(output.size()), written + 128) << "run " << run;
        ASSERT_TRUE(output == reference.substr(0, output.size()))
            << "run " << run << ": " << first_difference(output, reference);
    }
}

INSTANTIATE_TEST_SUITE_P(Signals, RequestRepeatedForASlowReader, testing::Values(SIGTERM, SIGINT));

// ---- An output that does not move ----
// The first request to end passes all collected output on, waiting for the output as
// long as it takes; a second one, while that wait goes on, ends the program at once.

// Sends the first request to a program that waits for its output, then lets the reader
// drain the pipe or sends a second request; gives what was written and how it ended.
Result end_with_stuck_output(Child& child, int signal_number, bool second_request)
{
    kill(child.pid, signal_number);
    EXPECT_TRUE(wait_until_delivered(child.pid, signal_number));
    EXPECT_TRUE(wait_until_writing_output(child.pid));  // still passing its output on
    if (second_request) {
        kill(child.pid, signal_number);
        EXPECT_TRUE(ends_within(child.pid, 10));  // without a byte more being read
    }
    Result result;
    result.output = read_all_output(child);
    result.exit = wait_for(child);
    return result;
}

struct StuckOutput {
    std::string name;
    int signal_number;
    bool nonblocking = false;
    bool second_request = false;
};

std::ostream& operator<<(std::ostream& out, const StuckOutput& c) { return out << c.name; }

const auto stuck_outputs = testing::Values(StuckOutput{.name = "InterruptDrained", .signal_number = SIGINT},
    StuckOutput{.name = "InterruptTwice", .signal_number = SIGINT, .second_request = true},
    StuckOutput{.name = "InterruptDrainedNonBlocking", .signal_number = SIGINT, .nonblocking = true},
    StuckOutput{
        .name = "InterruptTwiceNonBlocking", .signal_number = SIGINT, .nonblocking = true, .second_request = true},
    StuckOutput{.name = "TerminateDrained", .signal_number = SIGTERM},
    StuckOutput{.name = "TerminateTwice", .signal_number = SIGTERM, .second_request = true},
    StuckOutput{.name = "HangUpDrainedNonBlocking", .signal_number = SIGHUP, .nonblocking = true});

// Writing tours to a reader that has stalled (a pager waiting for a key).
class StuckWhileWriting : public testing::TestWithParam<StuckOutput> {};

TEST_P(StuckWhileWriting, EndsAsRequested)
{
    SKIP_UNLESS_POSIX_PROGRAMS("it watches the program write through /proc");
    const StuckOutput& c = GetParam();
    const std::string reference = first_output("knight_tours", "7\r\n", 1 << 20);
    Child child = start({.program = "knight_tours", .input = "7\r\n", .nonblocking = c.nonblocking});
    ASSERT_TRUE(wait_until_writing_output(child.pid));
    const Result result = end_with_stuck_output(child, c.signal_number, c.second_request);
    EXPECT_EQ(result.exit, end_by(c.signal_number));
    ASSERT_TRUE(result.output == reference.substr(0, result.output.size()))
        << first_difference(result.output, reference);
    if (!c.second_request) {
        EXPECT_EQ(result.output.size() % 128, 0u) << "the block being written is passed on whole";
    }
}

INSTANTIATE_TEST_SUITE_P(Requests, StuckWhileWriting, stuck_outputs);

// Waiting for input with the output pipe full and a prompt collected: 270 empty lines
// given to count_words fill a pipe of 4096 bytes with 32 blocks, and leave 7 bytes of
// the next prompt collected.
class StuckWhileWaiting : public testing::TestWithParam<StuckOutput> {};

TEST_P(StuckWhileWaiting, EndsAsRequested)
{
    SKIP_UNLESS_POSIX_PROGRAMS("it watches the program through /proc");
    const StuckOutput& c = GetParam();
    std::string prompts = count_title;
    for (int prompt = 0; prompt < 271; ++prompt)
        prompts += sentence_prompt;
    ASSERT_EQ(prompts.size(), 4103u);
    Child child = start({.program = "count_words",
        .input_kind = InputKind::pipe,
        .nonblocking = c.nonblocking,
        .output_pipe_size = 4096});
    std::string empty_lines;
    for (int line = 0; line < 270; ++line)
        empty_lines += "\r\n";
    feed_input(child, empty_lines, false);
    ASSERT_TRUE(wait_until_waiting_for_input(child.pid));
    const Result result = end_with_stuck_output(child, c.signal_number, c.second_request);
    EXPECT_EQ(result.exit, end_by(c.signal_number));
    EXPECT_EQ(result.output, c.second_request ? prompts.substr(0, 4096) : prompts);
}

INSTANTIATE_TEST_SUITE_P(Requests, StuckWhileWaiting, stuck_outputs);

// ---- An interrupt around a run-time error ----
// The report appears exactly when the status is its code: an interrupt before the
// report ends with 255 and no report; one once the report has begun lets it finish.
// Answers 3 bring the prompt back (38 bytes each), then x is no number. With 108
// prompts the program waits to pass on their last 8 bytes, before the report; with 107
// they all fit in the pipe of 4096 bytes, and the report (33 bytes) does not.
struct AroundReport {
    std::string name;
    int prompts;
    bool second_interrupt = false;
    int status;
};

std::ostream& operator<<(std::ostream& out, const AroundReport& c) { return out << c.name; }

class InterruptAroundReport : public testing::TestWithParam<AroundReport> {};

TEST_P(InterruptAroundReport, ReportAppearsExactlyWithItsCode)
{
    SKIP_UNLESS_POSIX_PROGRAMS("it watches the program write through /proc");
    const AroundReport& c = GetParam();
    std::string input, prompts;
    for (int prompt = 0; prompt < c.prompts; ++prompt) {
        input += prompt + 1 < c.prompts ? "3\r\n" : "x\r\n";
        prompts += tours_prompt;
    }
    Child child = start({.program = "knight_tours", .input = input, .output_pipe_size = 4096});
    ASSERT_TRUE(wait_until_writing_output(child.pid));
    const Result result = end_with_stuck_output(child, SIGINT, c.second_interrupt);
    EXPECT_EQ(result.exit, exited(c.status));
    if (c.status == 106) {
        ASSERT_TRUE(ends_with_report(result.output, 106)) << result.output;
        EXPECT_EQ(before_report(result.output), prompts);
    } else {
        EXPECT_EQ(result.output, c.second_interrupt ? prompts.substr(0, 4096) : prompts);
    }
}

INSTANTIATE_TEST_SUITE_P(Moments, InterruptAroundReport,
    testing::Values(AroundReport{.name = "BeforeTheReport", .prompts = 108, .status = 255},
        AroundReport{.name = "BeforeTheReportTwice", .prompts = 108, .second_interrupt = true, .status = 255},
        AroundReport{.name = "ReportBegun", .prompts = 107, .status = 106},
        AroundReport{.name = "ReportBegunTwice", .prompts = 107, .second_interrupt = true, .status = 255}));

}  // namespace
