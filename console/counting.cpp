/*
 * Keeps two running totals, writes them straight to standard error, and signals through a return
 * value when an environment-set limit is reached.
 */
#include "counting.h"

#include <charconv>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include <unistd.h>

namespace {

std::uint64_t guards = 0;
std::uint64_t operations = 0;

std::uint64_t stop_after()
{
    const char* const setting = std::getenv("CONSOLE_STOP_AFTER");
    // Unset or without leading digits gives 0, which means no limit: the count is raised before it
    // is compared.
    return setting == nullptr ? 0 : std::strtoull(setting, nullptr, 10);
}

void say(std::string_view text) { (void)!write(STDERR_FILENO, text.data(), text.size()); }

void say(std::uint64_t number)
{
    // Enough for the largest value, 18446744073709551615; no terminating zero is needed.
    char digits[20];
    say(std::string_view(digits, std::to_chars(digits, digits + sizeof digits, number).ptr));
}

}  // namespace

void count_guard() { ++guards; }

bool count_operation()
{
    static const std::uint64_t last = stop_after();
    // Equality holds on one call alone: with 3, the third gives true, the fourth false.
    return ++operations == last;
}

void say_counts()
{
    say("guards ");
    say(guards);
    say(" operations ");
    say(operations);
    say("\n");
}
