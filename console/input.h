// The byte rules of standard input: line ends, the end of input, and the runs that
// whole numbers are read from. Independent of the descriptor, so that tests can feed
// it from memory in pieces of any size.
#pragma once

#include <cstdint>
#include <optional>

#include "short_text.h"

constexpr unsigned char carriage_return = 13;
constexpr unsigned char line_feed = 10;
constexpr unsigned char ctrl_z = 26;

struct InputStream {
    // Reads up to size bytes into bytes and returns how many; 0 at the end of input.
    // Never returns a failure: a failed read ends the program.
    int (*fill)(unsigned char* bytes, int size) = nullptr;
    // A terminal delivers Enter as LF: then LF ends a line just as CR does.
    bool lf_ends_line = false;
    unsigned char bytes[4096] = {};
    int next = 0;                // the first byte held and not yet taken
    int end = 0;                 // the end of the bytes held
    bool ended = false;          // a look found no byte, or found a Ctrl-Z
    bool lf_may_follow = false;  // a CR ended the last line: an LF next belongs to it
    std::int64_t taken = 0;      // how many bytes the reads have used; a signal handler reads it
};

// Reads one line: its first 255 characters go to target, the rest is discarded.
void take_line(InputStream& input, ShortText& target);

// Reads a whole number and discards the rest of its line; 0 at the end of input.
// An invalid run gives nothing, and nothing after the run has been looked at.
std::optional<std::int32_t> take_number(InputStream& input);
