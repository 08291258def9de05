// The output rule: to a character device every operation passes its bytes on before
// it returns; to anything else the bytes are collected in blocks of 128, each passed on
// when it is full and the last when the program ends.
#pragma once

#include <cstdint>

// Decides the rule, once, at start.
void start_output(bool to_device);

// The fields of the output operations: width minus their size blanks first, when that
// is positive, then their bytes. A failure to pass them on ends the program.
void put_field(const unsigned char* bytes, int size, int width);
void put_number(std::uint64_t magnitude, bool negative, int width);
void put_byte(unsigned char byte, int width);
void put_line_end();

// Passes on all collected output, writes the run-time error report and ends the
// program with code; a failure to pass the output on changes nothing.
[[noreturn]] void end_with_error(int code);
