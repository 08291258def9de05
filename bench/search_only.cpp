// Linked into a measuring build of knight_tours only (with --wrap): the output
// operations do nothing, so that the run costs the search alone. Says on standard
// error how many tours were counted.
#include <cstdint>
#include <string>
#include <string_view>
#include <unistd.h>

extern "C" {
[[noreturn]] void __real__Z6finishh(std::uint8_t status);
}

namespace {

std::uint64_t last_tour_count;

}  // namespace

extern "C" {

void __wrap__Z10write_textSt17basic_string_viewIcSt11char_traitsIcEEs(std::string_view, std::int16_t) {}
void __wrap__Z12write_numberis(std::int32_t, std::int16_t) {}
void __wrap__Z8end_linev() {}

// Only the tour count is written as an unsigned 64-bit number.
void __wrap__Z12write_numberms(std::uint64_t value, std::int16_t) { last_tour_count = value; }

void __wrap__Z6finishh(std::uint8_t status)
{
    const std::string line = "tours " + std::to_string(last_tour_count) + "\n";
    (void)!write(STDERR_FILENO, line.data(), line.size());
    __real__Z6finishh(status);
}
}
