// The output rule: to a character device every operation passes its bytes on before
// it returns; to anything else the bytes are collected in blocks of 128, each passed on
// when it is full and the last when the program ends.
#pragma once

#include <cstdint>
#include <cstring>

#include "requests.h"

// Decides the rule, once, at start.
void start_output(bool to_device);

// The fields of the output operations: width minus their size blanks first, when that
// is positive, then their bytes. Each gives 0, or the failure's code of passing them
// on, for the operation to end the program with; the bytes of a failed write are
// dropped.
int put_any_field(const unsigned char* bytes, int size, int width);
int put_number(std::uint64_t magnitude, bool negative, int width);
int put_byte(unsigned char byte, int width);
int put_line_end();

namespace console_detail {
// Where the block collected for a file or a pipe is full; to a device, whose fields
// are passed on at once, the start of the collected bytes, so that none is collected
// inline.
extern unsigned char* block_full_at;

// Copies size bytes, 8 to 32, in two pieces of a size known here, which may overlap.
template <std::size_t piece> void copy_in_two(unsigned char* to, const unsigned char* from, int size)
{
    std::memcpy(to, from, piece);
    std::memcpy(to + size - piece, from + size - piece, piece);
}

// The block that a field copied whole past its end has filled: passed on from where
// it is, the bytes past it beginning the next.
int pass_full_block();

// A field without blanks of at most a text's capacity to a file or a pipe: copied
// whole behind what is collected, even past the block's end (the collected bytes have
// room), then each full block passed on. Gives 0 or the failure's code.
int collect_whole(const unsigned char* bytes, int size);
}  // namespace console_detail

// Most fields to a file or a pipe have no blanks: they are copied whole (every
// operation's bytes fit a text's capacity), inline when they are short (a trace
// line, a prompt, a number), and all else goes out of line.
inline int put_field(const unsigned char* bytes, int size, int width)
{
    unsigned char* const to = collected_to();
    if (width <= size && to < console_detail::block_full_at) [[likely]] {
        if (size < 8 || size > 32)
            return console_detail::collect_whole(bytes, size);
        if (size > 16)
            console_detail::copy_in_two<16>(to, bytes, size);
        else
            console_detail::copy_in_two<8>(to, bytes, size);
        unsigned char* const end = to + size;
        publish_collected_to(end);
        if (end >= console_detail::block_full_at) [[unlikely]]
            return console_detail::pass_full_block();
        return 0;
    }
    return put_any_field(bytes, size, width);
}

// Passes on all collected output, writes the run-time error report and ends the
// program with code; a failure to pass the output on changes nothing.
[[noreturn]] void end_with_error(int code);
