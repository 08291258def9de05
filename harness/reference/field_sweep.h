// The fields that the field sweep writes, in order: every short width around a block's
// end, for numbers, texts and characters. Shared by the sweep and the test's model.
#pragma once

#include <cstdint>
#include <string_view>

namespace field_sweep {

constexpr int widest = 18;  // widths 0 to widest - 1: the short fields and just past them
constexpr std::int32_t numbers[] = {0, 5, 9, 10, 42, 99, 100, 12345, -1, -42};
constexpr std::string_view letters = "abcdefghijklmnopqrs";  // texts of 0 to widest letters
constexpr int prefixes = 7;                                  // the sweep runs again after 1 to 6 leading bytes

}  // namespace field_sweep
