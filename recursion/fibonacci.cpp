// The N-th Fibonacci number by double recursion, Fib(N) = Fib(N-2) + Fib(N-1), with a
// call trace line written on every call of Fib. Sums wrap around modulo 2^32.
#include <cstdint>
#include <string_view>

#include "console.h"

namespace {

std::uint16_t N;  // the answer modulo 65536
std::int32_t result;
ShortText trace_line;  // the call trace line: its fixed text, then the call's own part

constexpr std::string_view trace_line_start = "Volana fukce Fib(";

// Stack charges of Fib: parameter N (2); local frame: its result (4). While the
// second recursive call runs, the value of the first (4) is held pending.
constexpr int Fib_call = 2 + return_address + saved_frame;
constexpr int Fib_frame = 4;
constexpr int pending_first_value = 4;
constexpr int main_frame = 0;

// The call's own part of its trace line, after the fixed text that the main block
// lays out once, so that the line is written in one operation (short_text.h). Part of
// Fib's own work, which charges nothing; out of line, so that Fib's frame stays small.
[[gnu::noinline]] void lay_out_trace_line(std::uint16_t N)
{
    trace_line.length = trace_line_start.size();
    append_number(trace_line, std::int32_t{N});
    append_text(trace_line, ")\r\n");
}

std::int32_t Fib(std::uint16_t N)
{
    stack_charge(Fib_call);
    stack_guard(Fib_frame);
    lay_out_trace_line(N);
    write_text(trace_line, 0);
    std::int32_t value = 1;
    if (N > 2) {
        const std::int32_t first = Fib(static_cast<std::uint16_t>(N - 2));
        stack_charge(pending_first_value);
        const std::int32_t second = Fib(static_cast<std::uint16_t>(N - 1));
        stack_release(pending_first_value);
        value = wrap_sum(first, second);
    }
    stack_release(Fib_call + Fib_frame);
    return value;
}

}  // namespace

int main()
{
    stack_charge(saved_frame);
    stack_guard(main_frame);
    write_text("Vypocet n-teho clenu Fibonacciho posloupnosti", 0);
    end_line();
    write_text("Zadejte N: ", 0);
    N = static_cast<std::uint16_t>(read_number());
    trace_line = to_short_text(trace_line_start);
    result = Fib(N);
    write_number(std::int32_t{N}, 0);
    write_text(". clen Fibonacciho posloupnosti = ", 0);
    write_number(result, 0);
    end_line();
    finish(0);
}
