// A plain model of the input rules, working on the whole input at once, and a check
// of the library's reads against it. Shared by a unit test and the fuzzer.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

// Decodes a case from bytes: the first gives the size of the pieces that the input
// arrives in, the second which reads are made (a bit a read: line or number), the
// third whether the input is a terminal; the rest is the input. Runs the reads on the
// library and on the model and gives a description of the first difference, or "".
std::string compare_with_model(const std::uint8_t* data, std::size_t size);
