// Runs a built program as a child process with chosen standard input and output, for
// tests that compare exact bytes and exit statuses.
#pragma once

#include <string>
#include <sys/types.h>

enum class InputKind { file, pipe, closed, directory, descriptor };
enum class OutputKind { pipe, file, closed, dev_full, dev_null };

struct Launch {
    std::string program;          // name of a program in the build's bin folder, or a path
    std::string input;            // the bytes of standard input (file or pipe)
    InputKind input_kind = InputKind::file;
    OutputKind output_kind = OutputKind::pipe;
    long file_size_limit = -1;    // RLIMIT_FSIZE for the child, when not negative
    std::string output_path;      // the file, for OutputKind::file
    int input_descriptor = -1;    // for InputKind::descriptor
    bool nonblocking = false;     // the pipes given to the program are non-blocking
    bool interrupt_ignored = false;  // started with SIGINT ignored, as a background job
};

struct Exit {
    bool signaled = false;
    int code = -1;  // the exit status, or the signal's number
};

inline bool operator==(const Exit& a, const Exit& b) { return a.signaled == b.signaled && a.code == b.code; }
inline Exit exited(int code) { return {false, code}; }

struct Child {
    pid_t pid = -1;
    int output = -1;  // read end of standard output, for OutputKind::pipe
    int input = -1;   // write end of standard input, for InputKind::pipe (left open)
};

std::string program_path(const std::string& program);
Child start(const Launch& launch);
// Reads until size bytes have come or the output ends.
std::string read_output(Child& child, std::size_t size);
std::string read_all_output(Child& child);
// Writes to the child's standard input (InputKind::pipe), then closes it when asked.
void feed_input(Child& child, const std::string& bytes, bool close_after);
// Writes count copies of byte, a piece at a time, so that no test holds them all.
void feed_repeated(Child& child, char byte, std::size_t count);
Exit wait_for(Child& child);
// Waits until the child waits in a read of its standard input.
bool wait_until_reading_input(pid_t pid);
// The peak resident memory of the running program so far, in KB (since its exec).
long peak_memory_kb(pid_t pid);

struct Result {
    std::string output;
    Exit exit;
};

// Runs a program to its end with the whole input given at once.
Result run(const Launch& launch);
Result run(const std::string& program, const std::string& input);

// A file in a fresh temporary folder, removed with the folder when the test ends.
std::string temporary_path(const std::string& name);
std::string read_file(const std::string& path);

#include <ostream>
inline std::ostream& operator<<(std::ostream& out, const Exit& exit)
{
    return out << (exit.signaled ? "signal " : "status ") << exit.code;
}
