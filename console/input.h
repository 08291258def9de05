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
    // Reads up to size bytes into bytes and returns how many; 0 at the end of input, or
    // the failure's code negated.
    int (*fill)(unsigned char* bytes, int size) = nullptr;
    // A terminal delivers Enter as LF: then LF ends a line just as CR does.
    bool lf_ends_line = false;
    unsigned char bytes[4096] = {};
    int next = 0;        // the first byte held and not yet taken
    int end = 0;         // the end of the bytes held
    bool ended = false;  // a look found no byte, or found a Ctrl-Z
    int failure = 0;     // the code of a failed read, which ends the input too
    // Where the next reader of the input would start: twice the bytes the reads have
    // used, plus 1 while a CR ended the last line, so that an LF next belongs to it.
    // One value, changed by one store, so that a signal handler that reads it in the
    // middle of a read finds the two parts agreeing.
    std::int64_t resume_mark = 0;
};

// The resume mark as one load of what one store wrote: the answer to a request to end
// reads it while a read may be under way.
inline std::int64_t resume_mark_now(const InputStream& input)
{
    return __atomic_load_n(&input.resume_mark, __ATOMIC_RELAXED);
}

// The bytes the reads have used, and whether an LF there belongs to the last line end.
inline std::int64_t used_bytes(std::int64_t resume_mark) { return resume_mark >> 1; }
inline bool lf_may_follow(std::int64_t resume_mark) { return (resume_mark & 1) != 0; }

// Reads one line: its first 255 characters go to target, the rest is discarded. After a
// failed read, input.failure says why.
void take_line(InputStream& input, ShortText& target);

// Reads a whole number and discards the rest of its line; 0 at the end of input.
// An invalid run gives nothing, and nothing after the run has been looked at. After a
// failed read, input.failure says why.
std::optional<std::int32_t> take_number(InputStream& input);
