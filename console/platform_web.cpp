// The console library's primitives in a web page (platform.h), compiled to WebAssembly
// by emscripten: standard input and output are the page's console, which
// platform_web.js beside this file reaches. The console may give a file's bytes as the
// input and take the output as a file, or be a terminal: a typed line arrives with
// CR LF, as at a Windows console, and every output operation reaches the screen.
//
// The program runs on the page's one thread. A read waits for its line without holding
// the thread (ASYNCIFY), and a write gives the page a turn now and then, so that keys,
// Ctrl-C among them, are seen while a program streams. A request to end is noted by the
// page and answered by the main path itself when its read or its turn returns: the main
// path then stands still, as under a POSIX signal handler.
#include "platform.h"

#include <emscripten.h>

extern "C" {
// The page's console (platform_web.js).
int console_start();                                      // whether the output is a device: 1, or 0
int console_read(unsigned char* bytes, int size);         // how many; 0 at the end; read_cut
int console_write(const unsigned char* bytes, int size);  // how many, or write_no_room
int console_request();                                    // the request noted, or 0
double console_now();                                     // milliseconds
unsigned console_code_start();                            // where the module's code begins
// Where the stack count is, which the page reads at each write.
void console_watch_stack(const int* in_use, int budget, int limit);
[[noreturn]] void console_exit(int status);
}

namespace {

constexpr int read_cut = -1;
constexpr int write_no_room = -2;
constexpr int no_room = 28;  // ENOSPC: output taken as a file has a size it may reach
constexpr int interrupt = 1;

bool out_is_device = false;
RequestAnswer answer{};

// A request the page noted while the main path waited: answered now, the main path
// standing still where it waited.
void answer_a_noted_request()
{
    if (const int request = console_request())
        answer.request(request, true);
}

}  // namespace

// ---- Start ----

void start_platform(const RequestAnswer& request_answer)
{
    answer = request_answer;
    out_is_device = console_start() != 0;
}

bool output_is_device() { return out_is_device; }

// A typed line ends with CR LF, as the byte rules want.
bool input_is_terminal() { return false; }

// The page reads the count at each write, beside the bytes written.
void watch_stack_count(const int* in_use, int budget, int limit) { console_watch_stack(in_use, budget, limit); }

// ---- Reading and writing ----

Transfer read_input(unsigned char* bytes, int size)
{
    const int got = console_read(bytes, size);
    answer_a_noted_request();
    if (got > 0)
        return {Outcome::moved, got};
    return {got == read_cut ? Outcome::cut : Outcome::ended};
}

Transfer write_some(const unsigned char* bytes, int size)
{
    const int written = console_write(bytes, size);
    answer_a_noted_request();
    if (written > 0)
        return {Outcome::moved, written};
    if (written == write_no_room)
        return {Outcome::failed, 0, no_room, true};
    return {Outcome::failed, 0, 5};  // EIO
}

// The console takes every write at once.
Wait wait_for_output(int) { return {true, 0}; }

long output_held() { return -1; }

std::int64_t now_ms() { return static_cast<std::int64_t>(console_now()); }

// ---- Requests to end ----

bool is_interrupt(int request) { return request == interrupt; }

void let_requests_in() {}

// ---- Standard input given back ----
// The page's input is never a file that another program reads on.

std::int64_t input_start() { return -1; }

bool input_byte_at(std::int64_t, unsigned char&) { return false; }

void move_input_to(std::int64_t) {}

// ---- The end ----

void before_own_end() {}

void exit_process(int status) { console_exit(status); }

void exit_by_request(int) { console_exit(255); }

// The return address of a call, as emscripten gives it, is the offset of the call in
// the program's module; counted from the module's code, it is what the debug
// information of the build names.
std::uint32_t image_offset(const void* address)
{
    static const unsigned code_start = console_code_start();
    return static_cast<std::uint32_t>(reinterpret_cast<std::uintptr_t>(address)) - code_start;
}
