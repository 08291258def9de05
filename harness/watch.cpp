// What a running program is doing, as Linux shows it in /proc, and waits for it.
#include "watch.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace {

// /proc/PID/syscall names the system call a blocked process waits in, then its
// arguments: a read of descriptor 0 shows as "<read> 0x0 ...".
bool in_call_now(pid_t pid, long call, int descriptor)
{
    // For a process that is gone the line stays empty and matches nothing; one that is not blocked
    // shows "running", which does not match either.
    std::ifstream state("/proc/" + std::to_string(pid) + "/syscall");
    std::string line;
    std::getline(state, line);
    // The space ends the number, so that call 1 does not match call 10; the one after the
    // descriptor does the same.
    std::string expected = std::to_string(call) + " ";
    if (descriptor >= 0) {
        char argument[32];
        std::snprintf(argument, sizeof argument, "0x%x ", descriptor);
        expected += argument;
    }
    return line.rfind(expected, 0) == 0;
}

// A wait for a descriptor, by any of the calls that make one.
bool in_poll_now(pid_t pid)
{
    // The descriptor is left out because the first argument of these calls is not one: poll takes
    // the address of an array.
    return in_call_now(pid, SYS_poll, -1) || in_call_now(pid, SYS_ppoll, -1) || in_call_now(pid, SYS_pselect6, -1);
}

template <typename Condition> bool wait_until(Condition condition)
{
    // The limit counts tries, not time: 10000 sleeps of at least 1 ms, with the condition tested
    // before each.
    for (int tries = 0; tries < 10000; ++tries) {
        if (condition())
            return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return false;
}

}  // namespace

bool wait_until_in_call(pid_t pid, long call, int descriptor)
{
    return wait_until([&] { return in_call_now(pid, call, descriptor); });
}

bool wait_until_reading_input(pid_t pid) { return wait_until_in_call(pid, SYS_read, STDIN_FILENO); }

bool wait_until_waiting_for_input(pid_t pid)
{
    return wait_until([pid] { return in_call_now(pid, SYS_read, STDIN_FILENO) || in_poll_now(pid); });
}

bool wait_until_writing_output(pid_t pid)
{
    return wait_until([pid] { return in_call_now(pid, SYS_write, STDOUT_FILENO) || in_poll_now(pid); });
}

bool is_pending(pid_t pid, int signal_number)
{
    // Signal n is bit n - 1 of the mask: signal 2 gives 1 << 1, the value 2.
    const unsigned long bit = 1ul << (signal_number - 1);
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    bool pending = false;
    for (std::string line; std::getline(status, line);) {
        // SigPnd holds the signals pending for the thread, ShdPnd those for the whole process,
        // where kill puts them. Both labels have 7 characters, and the rest is a hexadecimal mask.
        if (line.rfind("SigPnd:", 0) == 0 || line.rfind("ShdPnd:", 0) == 0)
            pending = pending || (std::stoul(line.substr(7), nullptr, 16) & bit) != 0;
    }
    return pending;
}

bool wait_until_delivered(pid_t pid, int signal_number)
{
    // A signal not yet sent is not pending either, so the caller must send it first.
    return wait_until([&] { return !is_pending(pid, signal_number); });
}

bool ends_within(pid_t pid, double seconds)
{
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    do {
        siginfo_t info{};
        // WNOWAIT leaves the ended child to be waited for again. With WNOHANG the call also
        // returns 0 while the child runs, so si_pid, zero until then, tells the two apart.
        if (waitid(P_PID, static_cast<id_t>(pid), &info, WEXITED | WNOHANG | WNOWAIT) == 0 && info.si_pid == pid)
            return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    } while (std::chrono::steady_clock::now() < deadline);
    return false;
}

namespace {

// The number after field in the file /proc/PID/name, or -1.
long proc_field(pid_t pid, const std::string& name, const std::string& field)
{
    std::ifstream file("/proc/" + std::to_string(pid) + "/" + name);
    for (std::string line; std::getline(file, line);) {
        // stol skips the blanks and stops at the unit: "VmHWM:  1234 kB" gives 1234.
        if (line.rfind(field, 0) == 0)
            return std::stol(line.substr(field.size()));
    }
    return -1;
}

}  // namespace

// Tracing a trivial command also finds out whether tracing is permitted, not just whether strace
// is there.
bool strace_runs() { return std::system("strace -o /dev/null true >/dev/null 2>&1") == 0; }

long peak_memory_kb(pid_t pid) { return proc_field(pid, "status", "VmHWM:"); }

// The count covers write calls on every descriptor, not standard output alone.
long writes_made(pid_t pid) { return proc_field(pid, "io", "syscw:"); }

long bytes_written(pid_t pid) { return proc_field(pid, "io", "wchar:"); }
