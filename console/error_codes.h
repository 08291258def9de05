// Codes of run-time errors raised by the library and the programs.
#pragma once

#include <cstdint>

constexpr std::uint8_t error_input_ended = 100;  // input ended before a usable answer
constexpr std::uint8_t error_short_write = 101;
constexpr std::uint8_t error_bad_number = 106;
constexpr std::uint8_t error_stack = 202;
