// Runs a built program as a child process with chosen standard input and output, for
// tests that compare exact bytes and exit statuses.
#pragma once

#include <string>
#include <sys/types.h>
#include <utility>
#include <vector>

enum class InputKind { file, pipe, closed, directory, descriptor };
// socket: a TCP connection on the loopback, whose far end the test reads.
enum class OutputKind { pipe, file, closed, dev_full, dev_null, socket };

struct Launch {
    std::string program{};  // name of a program in the build's bin folder, or a path
    std::string input{};    // the bytes of standard input (file or pipe)
    InputKind input_kind = InputKind::file;
    OutputKind output_kind = OutputKind::pipe;
    long file_size_limit = -1;               // RLIMIT_FSIZE for the child, when not negative
    std::string output_path{};               // the file, for OutputKind::file
    int input_descriptor = -1;               // for InputKind::descriptor
    bool nonblocking = false;                // the pipes or the socket given to the program are non-blocking
    int ignored_signal = 0;                  // started with this signal ignored, as a background job is
    int blocked_signal = 0;                  // started with this signal blocked
    int output_pipe_size = 0;                // the capacity of the output pipe in bytes, when not 0
    long stack_limit_kb = 0;                 // RLIMIT_STACK for the child, when not 0
    bool empty_environment = false;          // started with no environment at all
    std::vector<std::string> wrapper{};      // a command that runs the program, such as {"timeout", "1"}
    std::vector<std::string> arguments{};    // the program's arguments
    std::vector<std::string> environment{};  // settings NAME=value added to the environment
    bool capture_errors = false;             // standard error to a pipe that the test reads
};

struct Exit {
    bool signaled = false;
    int code = -1;  // the exit status, or the signal's number
};

inline bool operator==(const Exit& a, const Exit& b) { return a.signaled == b.signaled && a.code == b.code; }
inline Exit exited(int code) { return {false, code}; }
inline Exit killed_by(int signal_number) { return {true, signal_number}; }

struct Child {
    pid_t pid = -1;
    int output = -1;  // read end of standard output, for OutputKind::pipe
    int input = -1;   // write end of standard input, for InputKind::pipe (left open)
    int errors = -1;  // read end of standard error, when captured
};

Child start(const Launch& launch);
// In a child about to become a program: the limits, the environment and the signals the
// program starts with, as launch asks; every signal at its default and none blocked
// unless it asks for one.
void set_up_child(const Launch& launch);
// Reads until size bytes have come or the output ends.
std::string read_output(Child& child, std::size_t size);
std::string read_all_output(Child& child);
// Writes to the child's standard input (InputKind::pipe), then closes it when asked.
void feed_input(Child& child, const std::string& bytes, bool close_after);
// Writes count copies of byte, a piece at a time, so that no test holds them all.
void feed_repeated(Child& child, char byte, std::size_t count);
// Waits for the child's end; usage, when given, receives what it used of the system.
Exit wait_for(Child& child, struct rusage* usage = nullptr);
// Reads until the output ends with expected, or seconds pass; gives what came.
std::string read_until(Child& child, const std::string& expected, double seconds = 10);

struct Result {
    std::string output;
    Exit exit;
    std::string errors{};  // standard error, when captured
};

// Starts a program, reads the first bytes of its output (fewer if it ends before),
// and kills it.
std::string first_output(const std::string& program, const std::string& input, std::size_t bytes);

// Runs a program to its end with the whole input given at once.
Result run(const Launch& launch);
Result run(const std::string& program, const std::string& input);

#include <ostream>
inline std::ostream& operator<<(std::ostream& out, const Exit& exit)
{
    return out << (exit.signaled ? "signal " : "status ") << exit.code;
}
