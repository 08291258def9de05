// What the console library needs of the operating system: the standard input and
// output and what they are, reading and writing them with their retries and waits, the
// requests to end that come from outside (the interrupt above all), the end itself,
// and where in the program's image an error was raised. One implementation per
// platform, platform_posix.cpp and platform_windows.cpp: nothing else in the library
// or in the programs includes a system header.
//
// A request to end is answered by the platform, from a signal handler on POSIX and from
// the system's own thread on Windows. The first one passes the collected output on,
// through the output block's share for it (output.h), and ends the program; while the
// main path is writing the block it leaves the rest to the main path, which calls
// end_if_requested right after its write. A request repeated while the output still
// moves changes nothing; once the output has taken no byte for half a second since the
// first request (or since it last moved), a repeated request ends the program at once,
// dropping what could not be passed on.
#pragma once

#include <cstdint>

struct InputStream;

// ---- Start ----

// Binds standard input and output, decides once what they are, takes over the
// requests to end, and notes where a seekable input started, so that every end gives
// it back just after what input has used.
void start_platform(const InputStream& input);
// Standard output is a character device (a console, a terminal, a printer port, the
// null device): every output operation is passed on before it returns.
bool output_is_device();
// Standard input is a terminal whose typed lines end with LF.
bool input_is_terminal();

// ---- Reading and writing ----

// Reads up to size bytes of standard input, waiting for them as long as it takes;
// gives how many, 0 at the end of the input, or the failure's code negated.
int read_input(unsigned char* bytes, int size);

// Writes all size bytes to standard output, going on after a partial write and
// waiting while the output is not ready; gives 0 or the failure's code: 101 when a
// file or a pipe has no room for them, never 0 or another code of the library's own.
// Safe where a request to end is answered.
int write_output(const unsigned char* bytes, int size);

// ---- Requests to end ----

// Ends the program as asked when a request came while the main path was writing.
void end_if_requested();
// From now on a first request lets the run-time error report finish and its code
// stand.
void begin_report();

// ---- The end ----

// Gives a seekable standard input back and ends the program with status.
[[noreturn]] void end_process(int status);

// The offset of a return address into the program's own code from the first byte of
// its image: the same at every start, wherever the system loads the program.
std::uint32_t image_offset(const void* address);
