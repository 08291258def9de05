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
constexpr int block_size = 128;
// The size of the block that fields are collected in for a file or a pipe; 0 to a
// device, whose fields are passed on at once.
extern int collecting_block_size;

// Copies size bytes, 8 to 32, in two pieces of a size known here, which may overlap.
template <std::size_t piece> void copy_in_two(unsigned char* to, const unsigned char* from, int size)
{
    std::memcpy(to, from, piece);
    std::memcpy(to + size - piece, from + size - piece, piece);
}

// The block that a field copied whole past its end has filled: passed on, and the
// bytes past it, fewer than 32, moved to its start.
int pass_full_block(int total);
}  // namespace console_detail

// Most fields have no blanks and are short, a trace line or a prompt to a file or a
// pipe: inline, they are only copied, whole, even past the block's end (the collected
// bytes have room), and all else goes out of line.
inline int put_field(const unsigned char* bytes, int size, int width)
{
    const int filled = collected_now();
    if (size >= 8 && size <= 32 && width <= size && filled < console_detail::collecting_block_size) [[likely]] {
        unsigned char* const to = console_detail::collected_bytes + filled;
        if (size > 16)
            console_detail::copy_in_two<16>(to, bytes, size);
        else
            console_detail::copy_in_two<8>(to, bytes, size);
        const int total = filled + size;
        if (total >= console_detail::block_size) [[unlikely]]
            return console_detail::pass_full_block(total);
        publish_collected(total);
        return 0;
    }
    return put_any_field(bytes, size, width);
}

// Passes on all collected output, writes the run-time error report and ends the
// program with code; a failure to pass the output on changes nothing.
[[noreturn]] void end_with_error(int code);
