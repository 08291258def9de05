// A program run at a pseudo-terminal, as a person at a console runs it: the terminal
// edits and echoes lines, Enter gives LF, Ctrl-D ends the input and Ctrl-C interrupts.
#pragma once

#include <string>
#include <vector>
#include <sys/types.h>

#include "process.h"

struct TerminalSession {
    pid_t pid = -1;
    int master = -1;
    std::string screen;  // every byte the terminal has shown so far
};

// How the terminal passes typed keys on.
enum class Typing {
    // It edits lines: Enter gives LF, Ctrl-D ends the input, Ctrl-C interrupts.
    lines,
    // Outside canonical mode, with a read that gives what has been typed and does not
    // wait (as some parent programs leave a terminal): Enter gives LF, Ctrl-D is a byte.
    polling,
    // Outside canonical mode with Enter left as CR (-icanon -icrnl min 1): a read waits
    // for the first byte typed.
    bytes,
    // As stty raw leaves it: bytes as above, and no key makes a signal.
    raw,
};

struct TerminalModes {
    // A terminal discards the output not yet shown when Ctrl-C is typed, unless asked
    // to keep it.
    bool keep_output_on_interrupt = false;
    Typing typing = Typing::lines;
    // Output processing on, as a terminal usually has it (an LF is shown as CR LF);
    // off, the bytes shown are exactly those written and echoed.
    bool output_processing = false;
    // Standard output to this file instead of the terminal, when not empty.
    std::string output_path{};
    // Ctrl-Z suspends the program; off, it is typed as the byte 26.
    bool suspend_key = true;
};

// Starts program, with arguments, with the terminal as its standard input and output.
TerminalSession start_at_terminal(
    const std::string& program, TerminalModes modes = {}, const std::vector<std::string>& arguments = {});
// Waits until a Windows program's console (wine's) has taken the terminal over, out of
// canonical mode: keys typed before would reach the terminal's own line editing.
bool wait_until_console_has_terminal(TerminalSession& session);
// Reads what the terminal shows until it holds expected, or until seconds pass.
bool wait_for_screen(TerminalSession& session, const std::string& expected, double seconds = 10);
void type(TerminalSession& session, const std::string& keys);
// Whether the program ends (closes the terminal) within seconds, what it shows read
// meanwhile; end_session then gives its exit.
bool ends_within(TerminalSession& session, double seconds);
// Reads the rest of what the program shows, then its exit.
Exit end_session(TerminalSession& session);
