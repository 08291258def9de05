// Linked into measuring builds of knight_tours only (with --wrap): counts the calls of
// stack_guard, which every visit of a cell makes once, and says on standard error how
// many cells the search visited. With NODE_COUNT_TOURS=K set it stops the search once
// tour K has been counted.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <unistd.h>

extern "C" {
void __real__Z11stack_guardi(int frame);
void __real__Z12write_numberms(std::uint64_t value, std::int16_t width);
[[noreturn]] void __real__Z6finishh(std::uint8_t status);
}

namespace {

std::uint64_t guard_calls;
std::uint64_t last_tour_count;

// The main block and clear_board run the guard once, print_tour once per tour.
void say_nodes()
{
    const std::string line = "nodes " + std::to_string(guard_calls - 2 - last_tour_count) + " tours "
        + std::to_string(last_tour_count) + "\n";
    (void)!write(STDERR_FILENO, line.data(), line.size());
}

}  // namespace

extern "C" {

void __wrap__Z11stack_guardi(int frame)
{
    ++guard_calls;
    __real__Z11stack_guardi(frame);
}

// Only the tour count is written as an unsigned 64-bit number.
void __wrap__Z12write_numberms(std::uint64_t value, std::int16_t width)
{
    last_tour_count = value;
    static const char* limit = std::getenv("NODE_COUNT_TOURS");
    if (limit != nullptr && value == std::strtoull(limit, nullptr, 10)) {
        say_nodes();
        _exit(0);
    }
    __real__Z12write_numberms(value, width);
}

void __wrap__Z6finishh(std::uint8_t status)
{
    say_nodes();
    __real__Z6finishh(status);
}
}
