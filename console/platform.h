// What the console library needs of the operating system, as primitives: the standard
// input and output and what they are, single reads and writes and the waits between
// them, how a request to end arrives, the exit, and where in the program's image an
// error was raised. One file per platform implements it (platform_posix.cpp,
// platform_windows.cpp, platform_web.cpp). Nothing else in the library or in the
// programs includes a system header, and these files include nothing of the library's
// but this one: what a request to end does is decided above them (requests.h), and
// reaches them only as the answer given at start.
#pragma once

#include <cstdint>

// ---- Start ----

// The library's answer to the requests to end, given to the platform at start.
struct RequestAnswer {
    // A request has come: a nonzero number of the platform's own (the signal's, the
    // console event's). main_path_stopped: the main path stands still where it is
    // until this returns (a signal handler, or a wait that the platform has taken
    // over), so the answer may pass the collected output on and end the program;
    // otherwise the main path ends at its next stack guard or once it next passes
    // output on.
    void (*request)(int request, bool main_path_stopped);
    // A repeated request has come and the output has taken no byte for half a second.
    bool (*output_stuck)();
    // Ends the program as the first request asked, dropping what is collected; with
    // the main path stopped. Never returns.
    void (*end_by_request)();
};

// Binds standard input and output, decides once what they are, and takes the requests
// to end over.
void start_platform(const RequestAnswer& answer);
// Standard output is a character device (a console, a terminal, a printer port, the
// null device): every output operation is passed on before it returns.
bool output_is_device();
// Standard input is a terminal whose typed lines end with LF.
bool input_is_terminal();
// The stack budget in use as the guard counts it (the count at in_use, kept current at
// every output operation), the budget and the count where a guard fails: a platform may
// show the count beside the output as the program runs, read from the program's memory
// and never through the output. Called once at start.
void watch_stack_count(const int* in_use, int budget, int limit);

// ---- Reading and writing ----

enum class Outcome {
    moved,        // bytes were read or written
    ended,        // a read met the end of the input
    cut,          // a request to end cut the call short, and nothing was moved
    would_block,  // the output takes no byte now: wait_for_output
    failed,
};

struct Transfer {
    Outcome outcome;
    int bytes = 0;         // moved: how many, at least one
    int error = 0;         // failed: the system's error number (on Windows, POSIX's for the failure)
    bool no_room = false;  // failed for want of room: a full disk, a file-size limit, a write of nothing
};

// Reads up to size bytes, waiting for them as long as it takes.
Transfer read_input(unsigned char* bytes, int size);
// Makes one write of up to size bytes; it may take fewer.
Transfer write_some(const unsigned char* bytes, int size);

struct Wait {
    bool ready = false;  // the output takes bytes, or its reader has gone
    int error = 0;       // the wait is refused: the system's error number
};

// Waits until the output takes bytes, no longer than limit_ms (-1: for ever); a request
// to end cuts it short. Where the platform cannot wait for the output, it says ready.
Wait wait_for_output(int limit_ms);
// The bytes written that the reader of the output has not taken yet, or -1 where the
// platform cannot tell: while a reader reads, the output moves though no write ends.
long output_held();
// Milliseconds from some fixed moment, never going back.
std::int64_t now_ms();

// ---- Requests to end ----

// The request is the console's interrupt (Ctrl-C, Ctrl-Break).
bool is_interrupt(int request);
// While the answer to the first request passes the output on, a repeated one is let in.
void let_requests_in();

// ---- Standard input given back ----

// Where the program found a seekable standard input, or -1.
std::int64_t input_start();
// Reads the byte of the input at offset, without moving it.
bool input_byte_at(std::int64_t offset, unsigned char& byte);
void move_input_to(std::int64_t offset);

// ---- The end ----

// Before the program ends by itself (not by a request): where its console would close
// with its last lines unread, asks for Enter and waits for it.
void before_own_end();
[[noreturn]] void exit_process(int status);
// Ends the program as the system ends one for the request (by the signal itself, or
// with the status of a closed console).
[[noreturn]] void exit_by_request(int request);

// The offset of a return address into the program's own code from the first byte of
// its image: the same at every start, wherever the system loads the program.
std::uint32_t image_offset(const void* address);
