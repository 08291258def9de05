// Faults of standard output and standard input: every program ends with the failure's
// code as its exit status, never by a signal, and never hangs.
#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <csignal>
#include <fcntl.h>
#include <fstream>
#include <string>
#include <tuple>
#include <utility>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <chrono>
#include <thread>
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

// ---- Faults of standard output ----

struct Workload {
    std::string name;
    std::string program;
    std::string input;    // a run that ends, for its full output
    std::string endless;  // a run that writes for longer than any test waits
};

std::ostream& operator<<(std::ostream& out, const Workload& w) { return out << w.name; }

const Workload traces{"Traces", "fibonacci", "22\r\n", "45\r\n"};
const Workload tours{"Tours", "knight_tours", "5\r\n", "7\r\n"};
const Workload little{"Little", "order_two_words", "pes\r\nkocka\r\n", "pes\r\nkocka\r\n"};

class OutputFaults : public testing::TestWithParam<Workload> {
protected:
    Launch launch(const std::string& input) const
    {
        Launch l;
        l.program = GetParam().program;
        l.input = input;
        return l;
    }
    std::string full_output() const { return run(GetParam().program, GetParam().input).output; }
};

TEST_P(OutputFaults, DeviceRefusingEveryWriteGivesItsCodeAtOnce)
{
    SKIP_FOR_WEB_PROGRAMS("the page's console is the output");
    Launch l = launch(GetParam().endless);
    l.output_kind = OutputKind::dev_full;
    EXPECT_EQ(run(l).exit, exited(ENOSPC));
}

TEST_P(OutputFaults, ClosedOutputGivesItsCodeWithoutACrash)
{
    SKIP_FOR_WEB_PROGRAMS("the page's console is the output");
    Launch l = launch(GetParam().input);
    l.output_kind = OutputKind::closed;
    EXPECT_EQ(run(l).exit, exited(EBADF));
}

TEST_P(OutputFaults, ReaderGoingAwayGivesTheFailureNotASignal)
{
    SKIP_FOR_WEB_PROGRAMS("the page's console is the output");
    Launch l = launch("");
    l.input_kind = InputKind::pipe;
    Child child = start(l);
    const bool writes_little = GetParam().program == little.program;
    if (writes_little) {
        close(child.output);  // gone before the program writes a byte
        child.output = -1;
    }
    feed_input(child, GetParam().endless, true);
    if (!writes_little)
        read_output(child, 5000);
    EXPECT_EQ(wait_for(child), exited(EPIPE));
}

TEST_P(OutputFaults, FileSizeLimitGives101AndKeepsTheFirstBytes)
{
    SKIP_UNLESS_POSIX_PROGRAMS("a file-size limit, which ends wine itself");
    const std::string full = full_output();
    const std::size_t limit = std::min<std::size_t>(1000, full.size() / 2) | 1;  // never a whole block
    Launch l = launch(GetParam().input);
    l.output_kind = OutputKind::file;
    l.output_path = temporary_path("limited");
    l.file_size_limit = static_cast<long>(limit);
    EXPECT_EQ(run(l).exit, exited(101));
    EXPECT_EQ(read_file(l.output_path), full.substr(0, limit));
}

// A small file system of its own, mounted for the test where the machine allows it.
class SmallDisk {
public:
    explicit SmallDisk(const std::string& size)
        : folder_(temporary_path("disk"))
    {
        mkdir(folder_.c_str(), 0755);
        mounted_ = mount("tmpfs", folder_.c_str(), "tmpfs", 0, ("size=" + size).c_str()) == 0;
    }
    ~SmallDisk()
    {
        if (mounted_)
            umount(folder_.c_str());
    }
    bool mounted() const { return mounted_; }
    std::string path(const std::string& name) const { return folder_ + "/" + name; }
    // Leaves no room at all.
    void fill() const
    {
        const int fd = open(path("filler").c_str(), O_WRONLY | O_CREAT, 0644);
        const std::string block(4096, 'f');
        while (write(fd, block.data(), block.size()) > 0) {}
        close(fd);
    }

private:
    std::string folder_;
    bool mounted_ = false;
};

TEST_P(OutputFaults, FullDiskGives101AndHoldsOnlyTheProgramsBytes)
{
    SKIP_FOR_WEB_PROGRAMS("the page's console is the output");
    SmallDisk disk("64k");
    if (!disk.mounted())
        GTEST_SKIP() << "cannot mount a small tmpfs here (needs root): " << std::strerror(errno);
    const std::string full = full_output();
    if (full.size() < 65536)
        disk.fill();
    Launch l = launch(GetParam().input);
    l.output_kind = OutputKind::file;
    l.output_path = disk.path("output");
    EXPECT_EQ(run(l).exit, exited(101));
    const std::string written = read_file(l.output_path);
    EXPECT_LT(written.size(), full.size());
    EXPECT_EQ(written, full.substr(0, written.size()));
}

INSTANTIATE_TEST_SUITE_P(Workloads, OutputFaults, testing::Values(traces, tours, little));

// The codes of failures never equal the library's own: a write that the network
// refuses with ENETDOWN (100) or ENETUNREACH (101) ends the program with a code of its
// own, 150 or 151, not with "input ended" or "no room".
struct RefusedByTheNetwork {
    std::string name;
    std::string kind;  // of failing_output
    int code;
};

std::ostream& operator<<(std::ostream& out, const RefusedByTheNetwork& c) { return out << c.name; }

class NetworkFaults : public testing::TestWithParam<std::tuple<RefusedByTheNetwork, Workload>> {};

TEST_P(NetworkFaults, HaveCodesOfTheirOwn)
{
    SKIP_UNLESS_POSIX_PROGRAMS("Linux's error numbers of a network");
    const auto& [fault, workload] = GetParam();
    if (geteuid() != 0)
        GTEST_SKIP() << "a network of the test's own needs root";
    const Result result = run({.program = reference_path("failing_output"),
        .input = workload.input,
        .output_kind = OutputKind::dev_null,
        .arguments = {fault.kind, program_path(workload.program)},
        .capture_errors = true});
    if (result.exit == exited(125))
        GTEST_SKIP() << result.errors;
    EXPECT_EQ(result.exit, exited(fault.code));
}

INSTANTIATE_TEST_SUITE_P(Faults, NetworkFaults,
    testing::Combine(testing::Values(RefusedByTheNetwork{"Unreachable", "unreachable", 151},
                         RefusedByTheNetwork{"LinkDown", "down", 150}),
        testing::Values(traces, little)),
    [](const auto& info) { return std::get<0>(info.param).name + std::get<1>(info.param).name; });

// Pipes left non-blocking by whoever started the program: a full pipe or an empty one
// is waited for, not taken for a failure.
TEST(NonBlockingPipes, AreWaitedFor)
{
    SKIP_UNLESS_POSIX_PROGRAMS("a pipe left non-blocking, which wine does not wait for");
    const std::string full = run(traces.program, traces.input).output;
    Launch launch;
    launch.program = traces.program;
    launch.input_kind = InputKind::pipe;
    launch.nonblocking = true;
    Child child = start(launch);
    std::this_thread::sleep_for(std::chrono::milliseconds(50));  // the program finds no input yet
    feed_input(child, "2", false);
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    feed_input(child, "2\r\n", true);
    std::string output;
    while (output.size() < full.size()) {  // a slow reader: the pipe is full most of the time
        const std::string piece = read_output(child, 4096);
        if (piece.empty())
            break;
        output += piece;
        std::this_thread::sleep_for(std::chrono::microseconds(100));
    }
    output += read_all_output(child);
    EXPECT_EQ(wait_for(child), exited(0));
    EXPECT_TRUE(output == full) << first_difference(output, full);
}

// A stream socket may take part of a write, and the next write then succeeds: the
// program goes on with the rest, whether the socket is non-blocking with a slow
// reader or the program is stopped and continued now and then.
struct SocketReader {
    std::string name;
    bool nonblocking = false;
    bool stops_the_program = false;
};

std::ostream& operator<<(std::ostream& out, const SocketReader& r) { return out << r.name; }

class PartialWrites : public testing::TestWithParam<SocketReader> {};

TEST_P(PartialWrites, AreContinuedWithTheRest)
{
    SKIP_UNLESS_POSIX_PROGRAMS("POSIX signals");
    const std::string full = run("fibonacci", "20\r\n").output;
    Child child = start({.program = "fibonacci",
        .input = "20\r\n",
        .output_kind = OutputKind::socket,
        .nonblocking = GetParam().nonblocking});
    std::string output;
    for (int piece = 1;; ++piece) {
        const std::string got = read_output(child, 1448);
        if (got.empty())
            break;
        output += got;
        if (GetParam().stops_the_program && piece % 16 == 0) {
            kill(child.pid, SIGSTOP);
            std::this_thread::sleep_for(std::chrono::microseconds(500));
            kill(child.pid, SIGCONT);
        } else if (piece % 4 == 0) {
            std::this_thread::sleep_for(std::chrono::microseconds(100));
        }
    }
    EXPECT_EQ(wait_for(child), exited(0));
    EXPECT_EQ(output.size(), full.size());
    EXPECT_TRUE(output == full) << first_difference(output, full);
}

INSTANTIATE_TEST_SUITE_P(Readers, PartialWrites,
    testing::Values(SocketReader{.name = "NonBlockingSlowReader", .nonblocking = true},
        SocketReader{.name = "StoppedAndContinued", .stops_the_program = true}));

// A wait that the system refuses (poll with the descriptor limit lowered to 0) ends
// the program with the system's error number, instead of trying again at full speed.
struct RefusedWait {
    std::string name;
    std::string program;
    std::string input;  // given before the wait; for the output, what fills the pipe
    bool on_output = false;
};

std::ostream& operator<<(std::ostream& out, const RefusedWait& r) { return out << r.name; }

class RefusedWaits : public testing::TestWithParam<RefusedWait> {};

TEST_P(RefusedWaits, EndWithTheSystemsErrorNumber)
{
    SKIP_UNLESS_POSIX_PROGRAMS("a POSIX limit of descriptors");
    const RefusedWait& c = GetParam();
    Child child = start({.program = c.program, .input_kind = InputKind::pipe, .nonblocking = true});
    feed_input(child, c.input, false);
    ASSERT_TRUE(c.on_output ? wait_until_writing_output(child.pid) : wait_until_waiting_for_input(child.pid));
    const rlimit none{0, 0};
    ASSERT_EQ(prlimit(child.pid, RLIMIT_NOFILE, &none, nullptr), 0) << std::strerror(errno);
    std::string output;
    if (c.on_output)
        output = read_output(child, 4096);  // room for one more write, then a wait again
    else
        feed_input(child, "a", false);  // a byte to read, then a wait again
    output += read_until(child, ".\r\n", 10);
    EXPECT_EQ(wait_for(child), exited(EINVAL));
    if (!c.on_output) {
        EXPECT_TRUE(ends_with_report(output, EINVAL)) << output;  // a failed output rarely passes its report on
    }
}

INSTANTIATE_TEST_SUITE_P(Descriptors, RefusedWaits,
    testing::Values(RefusedWait{.name = "Input", .program = "order_two_words", .input = ""},
        RefusedWait{.name = "Output", .program = "fibonacci", .input = "25\r\n", .on_output = true}));

// ---- Faults of standard input ----

struct FirstRead {
    std::string program;
    std::string before;  // what the program writes before its first read
};

std::ostream& operator<<(std::ostream& out, const FirstRead& f) { return out << f.program; }

const std::string two_words = words_in_order_title + first_word_prompt;

class InputFaults : public testing::TestWithParam<FirstRead> {};

// A folder (21, EISDIR) and a closed descriptor (9, EBADF) as standard input.
TEST_P(InputFaults, UnreadableInputGivesItsCodeWithTheReport)
{
    SKIP_UNLESS_POSIX_PROGRAMS("POSIX error numbers of a read");
    for (const auto& [kind, code] : {std::pair{InputKind::directory, EISDIR}, std::pair{InputKind::closed, EBADF}}) {
        Launch l;
        l.program = GetParam().program;
        l.input_kind = kind;
        const Result result = run(l);
        EXPECT_EQ(result.exit, exited(code));
        ASSERT_TRUE(ends_with_report(result.output, code)) << result.output;
        EXPECT_EQ(before_report(result.output), GetParam().before);
    }
}

INSTANTIATE_TEST_SUITE_P(Programs, InputFaults,
    testing::Values(FirstRead{"knight_tours", tours_prompt}, FirstRead{"power_linear", linear_title + x_prompt},
        FirstRead{"power_halving", halving_title + x_prompt}, FirstRead{"fibonacci", fibonacci_title + n_prompt},
        FirstRead{"order_two_words", two_words}, FirstRead{"order_three_words", two_words},
        FirstRead{"count_words", count_title + sentence_prompt},
        FirstRead{"squeeze_spaces", squeeze_title + text_prompt},
        FirstRead{"reverse_letters", letters_title + text_prompt},
        FirstRead{"reverse_words", words_title + text_prompt}));

// A read that fails in the middle of a run: standard input is a TCP connection on
// the loopback whose far end delivers one line and then resets the connection.
TEST(InputFaults, ReadFailingMidRunGivesItsCodeWithTheReport)
{
    SKIP_UNLESS_POSIX_PROGRAMS("POSIX error numbers of a read");
    const auto [near_end, far_end] = loopback_connection();
    Launch l;
    l.program = "order_two_words";
    l.input_kind = InputKind::descriptor;
    l.input_descriptor = near_end;
    Child child = start(l);
    close(near_end);
    ASSERT_EQ(write(far_end, "a\r\n", 3), 3);
    ASSERT_TRUE(wait_until_reading_input(child.pid));  // the first line read, waiting for the second
    const linger reset{1, 0};
    setsockopt(far_end, SOL_SOCKET, SO_LINGER, &reset, sizeof reset);
    close(far_end);
    const std::string output = read_all_output(child);
    EXPECT_EQ(wait_for(child), exited(ECONNRESET));
    ASSERT_TRUE(ends_with_report(output, ECONNRESET)) << output;
    EXPECT_EQ(before_report(output), two_words + second_word_prompt);
}

}  // namespace
