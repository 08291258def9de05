// The console library's primitives on Windows (platform.h), through the Win32 API
// alone: the standard handles and what they are, single reads and writes, the console
// events that ask for the end, the exit, and the image's first byte.
//
// The system runs the handler of a console event on a thread of its own, beside the
// program's one thread, the main thread. The handler never stops the main thread: a
// thread stopped inside the system, in ExitProcess above all, may hold what the end
// then waits for, and a handler that stopped the main thread hung one run in fifty
// around the program's own end. Nor can the handler cut a wait of the main thread
// short: under wine CancelSynchronousIo finds no read or write of a pipe to cancel. So:
// - around a read of a pipe or a console, and around every write, the main thread says
//   that it waits there, and the handler may take that wait over by one exchange of
//   the main thread's state. A main thread whose wait was taken over never goes on,
//   but stands still. Both sides use sequentially consistent atomics, so that of a
//   request noted as the main thread begins to read, one of them sees the other.
// - the first request, with the main thread in a read, takes the read over, and the
//   handler answers as a signal handler does on POSIX: it passes the collected output
//   on and ends the program. Otherwise the request is only noted, and the main thread
//   ends at its next stack guard or once it next passes output on.
// - a repeated request waits until the output has taken no byte for half a second,
//   then takes the write over and ends the program, dropping what was not passed on.
// Every end is TerminateProcess, which runs no more code of the process: a main thread
// that waits in the system or stands still holds nothing that matters then, and the
// library keeps nothing that needs the system's libraries to close it. ExitProcess
// would end the other threads and then run their code on the way out: under wine, as
// a handler's thread returned, it ended 1 run in 80 by SIGKILL instead of its status.
#include "platform.h"

#include <atomic>
#include <cstdint>

#include <windows.h>

#include "platform_windows.h"

// The linker's symbol for the first byte of the executable's image.
extern "C" IMAGE_DOS_HEADER __ImageBase;

namespace {

HANDLE in = INVALID_HANDLE_VALUE;
HANDLE out = INVALID_HANDLE_VALUE;
bool out_is_device = false;
bool in_is_console = false;
bool in_is_disk = false;
LONGLONG input_found_at = -1;  // where the program found a seekable standard input, or -1
RequestAnswer answer{};

// ---- Failure codes ----

// A failure's code is the error number that a POSIX system gives for the same failure,
// so that a script meets the same codes on both; a failure of another kind is 254.
constexpr int other_failure = 254;
constexpr int no_room = 28;      // ENOSPC: a full disk, 101 to a file or a pipe
constexpr int device_error = 5;  // EIO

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
        return device_error;
    case ERROR_NETNAME_DELETED:
    case ERROR_CONNECTION_ABORTED:
        return 104;  // ECONNRESET
    default:
        return other_failure;
    }
}

Transfer failed(int code) { return {Outcome::failed, 0, code, code == no_room}; }

// ---- The main thread's waits ----

enum MainState { running, reading, writing, taken_over };
std::atomic<int> main_state{running};
std::atomic<bool> requested{false};  // a first request has come

// Says that the thread waits, reading or writing; false when a request has come and a
// read is not to begin.
bool begin_wait(int waiting)
{
    main_state.store(waiting);
    if (waiting == reading && requested.load()) {
        main_state.store(running);
        return false;
    }
    return true;
}

// The wait is over; a thread whose wait the handler took over stands still while the
// handler ends the program.
void end_wait(int waiting)
{
    int expected = waiting;
    if (!main_state.compare_exchange_strong(expected, running))
        for (;;)
            Sleep(INFINITE);
}

// ---- Requests to end ----
// Ctrl-C and Ctrl-Break ask for the end with 255; the closing of the console window,
// the logoff and the shutdown ask for it as the hang-up does on POSIX, and the program
// then ends as the system ends a console program for them.

constexpr int asked_by_interrupt = 1;
constexpr int asked_by_closing = 2;
constexpr int take_over_every_ms = 10;

BOOL WINAPI on_console_event(DWORD event)
{
    const int request = event == CTRL_C_EVENT || event == CTRL_BREAK_EVENT ? asked_by_interrupt : asked_by_closing;
    if (!requested.exchange(true)) {
        int waiting = reading;
        const bool taken = main_state.compare_exchange_strong(waiting, taken_over);
        answer.request(request, taken);
        if (taken)
            answer.end_by_request();
    } else {
        answer.request(request, false);
        for (;; Sleep(take_over_every_ms)) {
            int waiting = writing;
            if (answer.output_stuck() && main_state.compare_exchange_strong(waiting, taken_over))
                answer.end_by_request();
        }
    }
    // The main thread ends the program. Returning from a closing event would let the
    // system end it at once, so only the interrupt returns.
    if (request == asked_by_interrupt)
        return TRUE;
    for (;;)
        Sleep(INFINITE);
}

// ---- Reading ----

// At a console, ReadConsoleA, which gives Ctrl-Z as the byte 26 typed (ReadFile gives
// nothing for a line that begins with it).
bool read_console(unsigned char* bytes, int size, unsigned long* got, unsigned long* error)
{
    DWORD count = 0;
    SetLastError(ERROR_SUCCESS);
    const BOOL read = ReadConsoleA(in, bytes, static_cast<DWORD>(size), &count, nullptr);
    *got = count;
    *error = GetLastError();
    return read != FALSE;
}

ConsoleReader console_reader = read_console;

}  // namespace

// ---- Start ----

void start_platform(const RequestAnswer& request_answer)
{
    in = GetStdHandle(STD_INPUT_HANDLE);
    out = GetStdHandle(STD_OUTPUT_HANDLE);
    out_is_device = GetFileType(out) == FILE_TYPE_CHAR;
    DWORD modes = 0;
    in_is_console = GetConsoleMode(in, &modes) != 0;
    in_is_disk = GetFileType(in) == FILE_TYPE_DISK;
    LARGE_INTEGER start{};
    if (in_is_disk && SetFilePointerEx(in, LARGE_INTEGER{}, &start, FILE_CURRENT))
        input_found_at = start.QuadPart;
    answer = request_answer;
    SetConsoleCtrlHandler(on_console_event, TRUE);
}

bool output_is_device() { return out_is_device; }

// A console in line-input mode ends a typed line with CR LF, as the byte rules want.
bool input_is_terminal() { return false; }

// Nothing here shows the stack count.
void watch_stack_count(const int*, int, int) {}

// ---- Reading and writing ----

namespace {

Transfer console_read_outcome(bool read, unsigned long got, unsigned long error)
{
    if (read && got > 0)
        return {Outcome::moved, static_cast<int>(got)};
    // Ctrl-C and Ctrl-Break cut a read short with nothing read: the handler, on its way,
    // answers the request. A read of nothing else is the end of the input.
    if (error == ERROR_OPERATION_ABORTED)
        return {Outcome::cut};
    if (read)
        return {Outcome::ended};
    return failed(code_of(error));
}

}  // namespace

void read_standard_input_as_console(ConsoleReader reader)
{
    console_reader = reader;
    in_is_console = true;
}

// A file is never waited for long, and its position must not move once the handler
// gives it back: its reads are not waits that the handler may take over.
Transfer read_input(unsigned char* bytes, int size)
{
    const bool waits = !in_is_disk;
    if (waits && !begin_wait(reading))
        return {Outcome::cut};
    unsigned long got = 0;
    unsigned long error = 0;
    bool read = false;
    if (in_is_console) {
        read = console_reader(bytes, size, &got, &error);
    } else {
        DWORD count = 0;
        read = ReadFile(in, bytes, static_cast<DWORD>(size), &count, nullptr) != FALSE;
        got = count;
        error = read ? ERROR_SUCCESS : GetLastError();
    }
    if (waits)
        end_wait(reading);
    if (in_is_console)
        return console_read_outcome(read, got, error);
    if (read)
        return got > 0 ? Transfer{Outcome::moved, static_cast<int>(got)} : Transfer{Outcome::ended};
    if (error == ERROR_BROKEN_PIPE || error == ERROR_HANDLE_EOF)
        return {Outcome::ended};
    return failed(code_of(error));
}

Transfer write_some(const unsigned char* bytes, int size)
{
    DWORD written = 0;
    begin_wait(writing);
    const BOOL wrote = WriteFile(out, bytes, static_cast<DWORD>(size), &written, nullptr);
    const DWORD error = GetLastError();
    end_wait(writing);
    if (!wrote)
        return failed(code_of(error));
    if (written == 0)
        return {Outcome::failed, 0, device_error, true};
    return {Outcome::moved, static_cast<int>(written)};
}

// A write waits inside WriteFile, and a repeated request takes it over (above).
Wait wait_for_output(int) { return {true, 0}; }

long output_held() { return -1; }

std::int64_t now_ms() { return static_cast<std::int64_t>(GetTickCount64()); }

// ---- Requests to end ----

bool is_interrupt(int request) { return request == asked_by_interrupt; }

void let_requests_in() {}

// ---- Standard input given back ----

std::int64_t input_start() { return input_found_at; }

bool input_byte_at(std::int64_t offset, unsigned char& byte)
{
    OVERLAPPED at{};
    at.Offset = static_cast<DWORD>(offset);
    at.OffsetHigh = static_cast<DWORD>(offset >> 32);
    DWORD got = 0;
    return ReadFile(in, &byte, 1, &got, &at) && got == 1;
}

void move_input_to(std::int64_t offset)
{
    LARGE_INTEGER position{};
    position.QuadPart = offset;
    SetFilePointerEx(in, position, nullptr, FILE_BEGIN);
}

// ---- The end ----

// A program double-clicked gets a console of its own, whose window closes as the
// program ends, with the result or the report unread: there the program asks for
// Enter first. Never in a console that another program opened (a shell's), and never
// with a handle redirected. Under wine, a program started at a terminal is alone in
// the console wine makes for it, and asks too.
bool console_of_its_own()
{
    DWORD modes = 0;
    DWORD processes[2];
    return in_is_console && GetConsoleMode(out, &modes) && GetConsoleProcessList(processes, 2) == 1;
}

void before_own_end()
{
    if (!console_of_its_own())
        return;
    static constexpr char ask[] = "Stisknete Enter pro ukonceni.";
    DWORD written = 0;
    WriteFile(out, ask, sizeof ask - 1, &written, nullptr);
    FlushConsoleInputBuffer(in);  // only a key pressed from now on
    char line[256];
    DWORD got = 0;
    ReadConsoleA(in, line, sizeof line, &got, nullptr);
}

void exit_process(int status)
{
    TerminateProcess(GetCurrentProcess(), static_cast<UINT>(status));
    for (;;)
        Sleep(INFINITE);  // until the termination under way reaches this thread
}

void exit_by_request(int) { exit_process(static_cast<int>(STATUS_CONTROL_C_EXIT)); }

std::uint32_t image_offset(const void* address)
{
    return static_cast<std::uint32_t>(
        reinterpret_cast<std::uintptr_t>(address) - reinterpret_cast<std::uintptr_t>(&__ImageBase));
}
