// A file of answers shared with the programs that come after: every way a program
// ends leaves a seekable standard input just after the last byte it used (the LF of
// its last line end included), as a shell's read does, however far it read ahead.
#include <gtest/gtest.h>

#include <csignal>
#include <fcntl.h>
#include <cerrno>
#include <fstream>
#include <sstream>
#include <string>
#include <unistd.h>

#include "dialogue.h"
#include "files.h"
#include "needs_posix.h"
#include "process.h"
#include "watch.h"

namespace {

using namespace dialogue;

// A file holding bytes, open for reading at its start.
int file_of(const std::string& bytes) { return open(file_holding("answers", bytes).c_str(), O_RDONLY | O_CLOEXEC); }

struct GivenBack {
    std::string name;
    std::string program;
    std::string input;
    off_t offset;  // where the next reader of the file starts
    Exit exit;
    int request = 0;  // a signal sent once the program writes, for a run that does not end
    OutputKind output = OutputKind::pipe;
};

std::ostream& operator<<(std::ostream& out, const GivenBack& c) { return out << c.name; }

class InputGivenBack : public testing::TestWithParam<GivenBack> {};

TEST_P(InputGivenBack, AtEveryEnd)
{
    SKIP_FOR_WEB_PROGRAMS("the page gives no input back to a file");
    const GivenBack& c = GetParam();
    if (c.request != 0 && c.request != SIGINT)
        SKIP_UNLESS_POSIX_PROGRAMS("a POSIX signal");
    const int file = file_of(c.input);
    ASSERT_GE(file, 0);
    Child child = start(
        {.program = c.program, .input_kind = InputKind::descriptor, .output_kind = c.output, .input_descriptor = file});
    if (c.request != 0) {
        read_output(child, 10000);
        kill(child.pid, c.request);
    }
    if (child.output >= 0)
        read_all_output(child);
    EXPECT_EQ(wait_for(child), c.exit);
    EXPECT_EQ(lseek(file, 0, SEEK_CUR), c.offset);
    close(file);
}

INSTANTIATE_TEST_SUITE_P(Ends, InputGivenBack,
    testing::Values(GivenBack{"Finish", "power_linear", "2\r\n3\r\nab cd\r\n", 6, exited(0)},
        GivenBack{"LoneCarriageReturn", "power_linear", "2\r\n3\rab\r\n", 5, exited(0)},
        GivenBack{"BlankLinesBeforeTheAnswer", "count_words", "\r\n\r\nab\r\nnext\r\n", 8, exited(0)},
        GivenBack{"LongLine", "reverse_letters", std::string(300, 'a') + "\r\nnext\r\n", 302, exited(0)},
        GivenBack{"CtrlZIsNeverUsed", "reverse_letters",
            "abc\x1A"
            "def\r\n",
            3, exited(0)},
        GivenBack{"BadNumber", "knight_tours", "x\r\n5\r\n", 1, exited(106)},
        GivenBack{"StackRunsOut", "power_linear", "2\r\n2000\r\nnext\r\n", 9, exited(202)},
        GivenBack{"OutputFails", "order_two_words", "a\r\nb\r\nc\r\n", 6, exited(EBADF), 0, OutputKind::closed},
        GivenBack{"Interrupt", "knight_tours", "7\r\nnext\r\n", 3, exited(255), SIGINT},
        GivenBack{"Terminate", "knight_tours", "7\r\nnext\r\n", 3, killed_by(SIGTERM), SIGTERM}),
    [](const testing::TestParamInfo<GivenBack>& info) { return info.param.name; });

// Two programs in turn on one file of answers, as { a; b; } < answers runs them.
TEST(InputGivenBack, TheNextProgramReadsOnWhereTheFirstStopped)
{
    SKIP_FOR_WEB_PROGRAMS("the page gives no input back to a file");
    const int file = file_of("2\r\n3\r\nab cd\r\n");
    ASSERT_GE(file, 0);
    const Result first
        = run({.program = "power_linear", .input_kind = InputKind::descriptor, .input_descriptor = file});
    EXPECT_EQ(first.exit, exited(0));
    const Result second
        = run({.program = "reverse_words", .input_kind = InputKind::descriptor, .input_descriptor = file});
    EXPECT_EQ(second.exit, exited(0));
    EXPECT_EQ(second.output, words_title + text_prompt + "Text pozpatku: cd ab\r\n");
    close(file);
}

// The read that would bring the LF of the last line end fails or is cut short by the
// interrupt: the LF still counts as used. strace makes that happen in the second read
// of standard input, after a first line whose CR is the last byte of the first read.
std::string line_ending_at_the_end_of_a_read() { return std::string(4095, 'a') + "\r\nb\r\n"; }

// Which read system call of the program's (the loader's own counted) is its second read
// of standard input.
int second_read_of_input(int file)
{
    const std::string log = temporary_path("reads");
    const Result traced = run({.program = "order_two_words",
        .input_kind = InputKind::descriptor,
        .input_descriptor = file,
        .wrapper = {"strace", "-qq", "-e", "trace=read", "-o", log}});
    lseek(file, 0, SEEK_SET);
    std::istringstream reads(read_file(log));
    int number = 0, of_input = 0;
    for (std::string line; std::getline(reads, line);) {
        ++number;
        if (line.rfind("read(0,", 0) == 0 && ++of_input == 2)
            return number;
    }
    return -1;
}

struct CutRead {
    std::string name;
    std::string injected;  // what strace does at that read
    Exit exit;
};

std::ostream& operator<<(std::ostream& out, const CutRead& c) { return out << c.name; }

class LfOfTheLastLineEnd : public testing::TestWithParam<CutRead> {};

TEST_P(LfOfTheLastLineEnd, IsGivenBackWhenTheReadThatBringsItIsCut)
{
    SKIP_UNLESS_POSIX_PROGRAMS("POSIX signals");
    if (!strace_runs())
        GTEST_SKIP() << "strace is not installed";
    const int file = file_of(line_ending_at_the_end_of_a_read());
    ASSERT_GE(file, 0);
    const int read_number = second_read_of_input(file);
    ASSERT_GT(read_number, 0);
    const std::string inject = "inject=read:" + GetParam().injected + ":when=" + std::to_string(read_number);
    const Result result = run({.program = "order_two_words",
        .input_kind = InputKind::descriptor,
        .input_descriptor = file,
        .wrapper = {"strace", "-qq", "-e", "trace=read", "-e", inject, "-o", "/dev/null"}});
    EXPECT_EQ(result.exit, GetParam().exit);
    EXPECT_EQ(lseek(file, 0, SEEK_CUR), 4097);
    close(file);
}

INSTANTIATE_TEST_SUITE_P(Reads, LfOfTheLastLineEnd,
    testing::Values(
        CutRead{"Interrupted", "signal=SIGINT", exited(255)}, CutRead{"Failing", "error=EIO", exited(EIO)}));

}  // namespace
