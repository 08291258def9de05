// What a running program is doing, as Linux shows it in /proc, and waits for it: each
// wait gives up after about ten seconds and says whether it saw what it waited for.
#pragma once

#include <sys/types.h>

// Waits until the child waits in the system call number call on descriptor (the first
// argument), or in the call alone when descriptor is negative.
bool wait_until_in_call(pid_t pid, long call, int descriptor);
// Waits until the child waits in a read of its standard input.
bool wait_until_reading_input(pid_t pid);
// Waits until the child waits for input, in the read or, when its input is
// non-blocking, in a wait for the descriptor.
bool wait_until_waiting_for_input(pid_t pid);
// Waits until the child waits to write to its standard output, in the write or in a
// wait for the descriptor.
bool wait_until_writing_output(pid_t pid);
// Whether a signal sent to the child is pending: not yet delivered, or blocked.
bool is_pending(pid_t pid, int signal_number);
// Waits until a signal sent to the child is no longer pending: it has been delivered.
bool wait_until_delivered(pid_t pid, int signal_number);
// Waits until the child has ended, or seconds pass, leaving it to wait_for.
bool ends_within(pid_t pid, double seconds);
// Whether strace is installed and may trace a program here.
bool strace_runs();
// The peak resident memory of the running program so far, in KB (since its exec).
long peak_memory_kb(pid_t pid);
// The writes the program has made so far; also once it has ended, until it is waited for.
long writes_made(pid_t pid);
// The bytes its writes have taken so far, likewise.
long bytes_written(pid_t pid);
