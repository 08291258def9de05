// The collected output and its passing on, and the answer to a request to end: the
// same on every platform, shared by the main path and the platform's handler of the
// requests (platform.h).
//
// The first request to end passes all collected output on, waiting for the output as
// long as it takes, and ends the program: with 255 after the console's interrupt, else
// as the system ends a program for the request. While the main path writes the
// collected output, the answer leaves the end to it, and the main path ends right
// after its write; where the handler runs beside the main path instead of stopping it,
// the main path ends at its next stack guard or once it next passes output on. So no
// byte is written twice and none is lost. A request repeated while the output still
// moves changes nothing (a reader taking bytes moves it too); once the output has
// taken no byte for half a second since the first request or since it last moved, a
// repeated request ends the program at once, dropping what could not be passed on. A
// request that comes once the run-time error report has begun lets it finish.
#pragma once

#include <atomic>
#include <cstdint>

// Gives the answer to the requests to the platform, and starts it.
void start_requests();

// ---- The collected output ----

// To a device an operation is passed on whole, in one write: the widest field is of
// 32767 columns, and no operation writes more.
constexpr int largest_operation = 32768;

namespace console_detail {
// To a file or a pipe the bytes are collected in blocks of this size.
constexpr int block_size = 128;

// The collected bytes run from collected_start to collected_end. A full block is
// passed on from where it was collected and the next begins behind it, so bytes are
// moved only when they near the end of the room (once in some 250 blocks); to a
// device they always begin at the start of the room.
extern unsigned char collected_bytes[largest_operation];
extern std::atomic<unsigned char*> collected_start;
extern std::atomic<unsigned char*> collected_end;
extern std::atomic<int> first_request;
}  // namespace console_detail

inline unsigned char* collected_from() { return console_detail::collected_start.load(std::memory_order_relaxed); }
inline unsigned char* collected_to() { return console_detail::collected_end.load(std::memory_order_relaxed); }
inline int collected_now() { return static_cast<int>(collected_to() - collected_from()); }

// Makes the collected bytes up to end visible to the answer to a request.
inline void publish_collected_to(unsigned char* end)
{
    std::atomic_signal_fence(std::memory_order_release);
    console_detail::collected_end.store(end, std::memory_order_relaxed);
}

// Makes the first size collected bytes visible to the answer to a request.
inline void publish_collected(int size) { publish_collected_to(collected_from() + size); }

// Passes the first block of the collected bytes on, as pass_on does, and keeps the rest
// where it is, as the start of the next block; gives 0 or the failure's code.
int pass_on_block();

// Passes the collected bytes on, waiting for the output as long as it takes, and then
// ends the program if a request came meanwhile; gives 0 or the failure's code. The
// bytes of a failed write are dropped.
int pass_on();

// Writes all size bytes to standard output, going on after a partial write and
// waiting while the output is not ready; gives 0 or the failure's code: 101 when a
// file or a pipe has no room for them. Safe where a request to end is answered.
int write_output(const unsigned char* bytes, int size);

// Reads up to size bytes of standard input, waiting as long as it takes; gives how
// many, 0 at the end of the input, or the failure's code negated.
int read_standard_input(unsigned char* bytes, int size);

// ---- Requests to end ----

namespace console_detail {
void answer_on_main_path();
}

// Ends the program as asked when a request has come that the main path is to answer.
inline void end_if_requested()
{
    if (console_detail::first_request.load(std::memory_order_relaxed) != 0) [[unlikely]]
        console_detail::answer_on_main_path();
}

// Writes the run-time error report for code and ends the program with code; the
// collected output has been passed on or dropped. A request that comes from now on
// lets the report finish and its code stand.
[[noreturn]] void end_with_report(int code);
