// The console library on Windows (platform.h), through the Win32 API alone: the
// standard handles and what they are, reads and writes with their retries, the console
// events that ask for the end, a seekable input given back, the exit, and the image's
// first byte.
#include "platform.h"

#include <atomic>
#include <cstdint>

#include <windows.h>

#include "error_codes.h"
#include "input.h"
#include "output.h"

// The linker's symbol for the first byte of the executable's image.
extern "C" IMAGE_DOS_HEADER __ImageBase;

namespace {

HANDLE in = INVALID_HANDLE_VALUE;
HANDLE out = INVALID_HANDLE_VALUE;
bool out_is_device = false;
bool in_is_console = false;

// ---- Failure codes ----

// A failure's code is the error number that a POSIX system gives for the same failure,
// so that a script meets the same codes on both; a failure of another kind is 254.
constexpr int other_failure = 254;
constexpr int no_room = -2;  // a full disk: 101 to a file or a pipe

int code_of(DWORD error)
{
    switch (error) {
    case ERROR_INVALID_HANDLE:
        return 9;  // EBADF: no such standard handle
    case ERROR_ACCESS_DENIED:
        return 13;  // EACCES
    case ERROR_INVALID_FUNCTION:
        return 38;  // ENOSYS: the handle cannot be read or written so
    case ERROR_BROKEN_PIPE:
    case ERROR_NO_DATA:
    case ERROR_PIPE_NOT_CONNECTED:
        return 32;  // EPIPE: the reader of a pipe has gone
    case ERROR_DISK_FULL:
    case ERROR_HANDLE_DISK_FULL:
        return no_room;
    case ERROR_INVALID_PARAMETER:
        return 22;  // EINVAL
    case ERROR_NOT_ENOUGH_MEMORY:
    case ERROR_OUTOFMEMORY:
    case ERROR_NO_SYSTEM_RESOURCES:
        return 12;  // ENOMEM
    case ERROR_GEN_FAILURE:
    case ERROR_IO_DEVICE:
    case ERROR_CRC:
        return 5;  // EIO
    case ERROR_NETNAME_DELETED:
    case ERROR_CONNECTION_ABORTED:
        return 104;  // ECONNRESET
    default:
        return other_failure;
    }
}

// A write that took no byte at all.
constexpr int nothing_written = -1;

// The code of a failed write: to a file or a pipe, no room is a short write; a device
// with no room gives ENOSPC's 28, one that takes nothing EIO's 5.
int write_failure(int code)
{
    if ((code == no_room || code == nothing_written) && !out_is_device)
        return error_short_write;
    if (code == no_room)
        return 28;
    return code == nothing_written ? 5 : code;
}

int read_failure(int code) { return code == no_room ? 28 : code; }

// ---- Requests to end ----
// Ctrl-C and Ctrl-Break ask for the end with 255; the closing of the console window,
// the logoff and the shutdown ask for it as the hang-up does on POSIX, and the program
// then ends as the system ends a console program for them.
//
// The system runs the handler on a thread of its own for each event, while the
// program's one thread goes on. So the first request stops that thread where it is
// (SuspendThread, made sure by GetThreadContext): in the program's code or the
// library's, which take no lock, or waiting in a system call. Only then is the request
// noted, so that the main thread can never be stopped while it ends by the request
// itself. From there it shares the output block with the main thread as a signal
// handler does on POSIX: while the main thread was writing the block, or ending, it
// lets it go on and leaves the end to it (the main thread calls end_if_requested right
// after its write), so no byte is written twice or lost; otherwise it passes the
// collected output on itself, the main thread standing still, and ends the program.
// A repeated request ends the program once the output has taken no byte for half a
// second.

constexpr int asked_by_interrupt = 1;
constexpr int asked_by_closing = 2;
constexpr int interrupt_status = 255;
constexpr std::uint64_t stuck_after_ms = 500;

HANDLE main_thread = nullptr;
std::atomic<bool> answering{false};  // a first request has come
std::atomic<int> requested{0};       // how it asked, noted once the main thread has stopped
std::atomic<bool> main_ending{false};
std::atomic<bool> reporting{false};
std::atomic<std::uint64_t> moved_at_ms{0};  // the first request, or the output's last move since

void note_output_moved()
{
    if (requested.load(std::memory_order_relaxed) != 0)
        moved_at_ms.store(GetTickCount64(), std::memory_order_relaxed);
}

// ---- Standard input given back ----

const InputStream* given_back = nullptr;
LONGLONG input_start = -1;  // the offset where the program found standard input; -1: not seekable

bool byte_at(LONGLONG offset, unsigned char& byte)
{
    OVERLAPPED at{};
    at.Offset = static_cast<DWORD>(offset);
    at.OffsetHigh = static_cast<DWORD>(offset >> 32);
    DWORD got = 0;
    return ReadFile(in, &byte, 1, &got, &at) && got == 1;
}

// The LF right after the last line-ending CR belongs to that line end: it counts as
// used, looked at or not.
void give_back_input()
{
    if (given_back == nullptr || input_start < 0)
        return;
    const std::int64_t resume_mark = std::atomic_ref(given_back->resume_mark).load(std::memory_order_relaxed);
    LARGE_INTEGER used{};
    used.QuadPart = input_start + used_bytes(resume_mark);
    unsigned char byte = 0;
    if (lf_may_follow(resume_mark) && byte_at(used.QuadPart, byte) && byte == line_feed)
        ++used.QuadPart;
    SetFilePointerEx(in, used, nullptr, FILE_BEGIN);
}

// Ends the program as the first request asked. From any thread.
[[noreturn]] void end_by_request()
{
    give_back_input();
    const bool interrupt = requested.load() == asked_by_interrupt;
    TerminateProcess(GetCurrentProcess(), interrupt ? interrupt_status : STATUS_CONTROL_C_EXIT);
    ExitProcess(interrupt ? interrupt_status : STATUS_CONTROL_C_EXIT);
}

// A repeated request: ends the program once the output has taken no byte for half a
// second; the program may end otherwise first.
[[noreturn]] void end_once_stuck()
{
    for (;;) {
        const std::uint64_t since = GetTickCount64() - moved_at_ms.load(std::memory_order_relaxed);
        if (since >= stuck_after_ms && requested.load() != 0)
            end_by_request();
        Sleep(since >= stuck_after_ms ? 1 : static_cast<DWORD>(stuck_after_ms - since));
    }
}

// Stops the main thread where it is, and makes sure it has stopped.
void stop_main_thread()
{
    SuspendThread(main_thread);
    CONTEXT context{};
    context.ContextFlags = CONTEXT_CONTROL;
    GetThreadContext(main_thread, &context);
}

BOOL WINAPI on_console_event(DWORD event)
{
    const int asked = event == CTRL_C_EVENT || event == CTRL_BREAK_EVENT ? asked_by_interrupt : asked_by_closing;
    if (answering.exchange(true))
        end_once_stuck();
    moved_at_ms.store(GetTickCount64(), std::memory_order_relaxed);
    stop_main_thread();
    requested.store(asked);
    if (main_ending.load() || reporting.load() || passing_on_now()) {
        ResumeThread(main_thread);
        // The main thread ends the program after its write, or is ending it. Returning
        // would let the system end it at once after a closing event, so only the
        // interrupt returns.
        if (asked == asked_by_interrupt)
            return TRUE;
        Sleep(INFINITE);
    }
    pass_on_from_handler();
    end_by_request();
}

}  // namespace

// ---- Start ----

void start_platform(const InputStream& input)
{
    in = GetStdHandle(STD_INPUT_HANDLE);
    out = GetStdHandle(STD_OUTPUT_HANDLE);
    out_is_device = GetFileType(out) == FILE_TYPE_CHAR;
    DWORD modes = 0;
    in_is_console = GetConsoleMode(in, &modes) != 0;
    given_back = &input;
    LARGE_INTEGER start{};
    if (GetFileType(in) == FILE_TYPE_DISK && SetFilePointerEx(in, LARGE_INTEGER{}, &start, FILE_CURRENT))
        input_start = start.QuadPart;
    DuplicateHandle(
        GetCurrentProcess(), GetCurrentThread(), GetCurrentProcess(), &main_thread, 0, FALSE, DUPLICATE_SAME_ACCESS);
    SetConsoleCtrlHandler(on_console_event, TRUE);
}

bool output_is_device() { return out_is_device; }

// A console in line-input mode ends a typed line with CR LF, as the byte rules want.
bool input_is_terminal() { return false; }

// ---- Reading and writing ----

// At a console, Ctrl-C and Ctrl-Break cut a read short with nothing read: that is no end
// of input, and the handler, on its way, takes the program over while the read is made
// again a moment later.
int read_input(unsigned char* bytes, int size)
{
    for (;;) {
        DWORD got = 0;
        if (ReadFile(in, bytes, static_cast<DWORD>(size), &got, nullptr)) {
            if (got > 0)
                return static_cast<int>(got);
            if (!in_is_console)
                return 0;
        } else {
            const DWORD error = GetLastError();
            if (error == ERROR_BROKEN_PIPE || error == ERROR_HANDLE_EOF)
                return 0;
            if (!in_is_console || error != ERROR_OPERATION_ABORTED)
                return -read_failure(code_of(error));
        }
        Sleep(50);
    }
}

// A write that takes only part of the bytes goes on with the rest: only a write that
// the system refuses or that takes nothing fails.
int write_output(const unsigned char* bytes, int size)
{
    for (int done = 0; done < size;) {
        DWORD written = 0;
        if (!WriteFile(out, bytes + done, static_cast<DWORD>(size - done), &written, nullptr))
            return write_failure(code_of(GetLastError()));
        if (written == 0)
            return write_failure(nothing_written);
        done += static_cast<int>(written);
        note_output_moved();
    }
    return 0;
}

// ---- Requests to end ----

void end_if_requested()
{
    if (requested.load() != 0 && !reporting.load())
        end_by_request();
}

void begin_report() { reporting.store(true); }

// ---- The end ----

void end_process(int status)
{
    main_ending.store(true);
    give_back_input();
    ExitProcess(static_cast<UINT>(status));
}

std::uint32_t image_offset(const void* address)
{
    return static_cast<std::uint32_t>(
        reinterpret_cast<std::uintptr_t>(address) - reinterpret_cast<std::uintptr_t>(&__ImageBase));
}
