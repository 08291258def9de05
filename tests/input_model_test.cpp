// The library's reads against a plain model of the rules, on many generated inputs
// made of the bytes that matter: digits, signs, "$", hex letters, line ends, Ctrl-Z,
// blanks and control bytes, high bytes, and long runs.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "input_model.h"

namespace {

std::vector<std::uint8_t> generated_case(std::mt19937& random)
{
    static constexpr char bytes[] = "0123456789+-$aAfFgx \t\r\r\r\n\n\x1A\x00\x80\xFF.,";
    static const std::string alphabet(bytes, sizeof bytes - 1);  // past the NUL among them
    std::vector<std::uint8_t> data = {
        static_cast<std::uint8_t>(random()), static_cast<std::uint8_t>(random()), static_cast<std::uint8_t>(random())};
    const std::size_t length = random() % 64;
    for (std::size_t i = 0; i < length; ++i) {
        if (random() % 40 == 0) {  // now and then a long run, past 255 bytes or 32 digits
            data.insert(data.end(), 20 + random() % 300, static_cast<std::uint8_t>("0x 7"[random() % 4]));
        } else {
            data.push_back(static_cast<std::uint8_t>(alphabet[random() % alphabet.size()]));
        }
    }
    return data;
}

TEST(InputModel, LibraryReadsAsTheModelOnGeneratedInputs)
{
    std::mt19937 random(1224);
    for (int i = 0; i < 50000; ++i) {
        const auto data = generated_case(random);
        const std::string difference = compare_with_model(data.data(), data.size());
        ASSERT_EQ(difference, "") << "case " << i << ": " << testing::PrintToString(data);
    }
}

}  // namespace
