// The N-th Fibonacci number by double recursion, Fib(N) = Fib(N-2) + Fib(N-1), with a
// call trace line written on every call of Fib. Sums wrap around modulo 2^32.
#include <cstdint>

#include "console.h"

namespace {

std::uint16_t N;  // the answer modulo 65536
std::int32_t result;
ShortText trace_line;  // the call trace line of the call under way, laid out whole

// Stack charges of Fib: parameter N (2); local frame: its result (4). While the
// second recursive call runs, the value of the first (4) is held pending.
constexpr int Fib_call = 2 + return_address + saved_frame;
constexpr int Fib_frame = 4;
constexpr int pending_first_value = 4;
constexpr int main_frame = 0;

// The call trace line is laid out whole and written in one operation: at a console, or
// any character device, every operation is a write of its own, and one write a line
// makes the trace there several times faster. Laying it out is part of Fib's own work,
// which charges nothing; kept out of line, so that Fib's own frame stays small.
[[gnu::noinline]] void lay_out_trace_line(std::uint16_t N)
{
    trace_line.length = 0;
    append_text(trace_line, "Volana fukce Fib(");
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
    result = Fib(N);
    write_number(std::int32_t{N}, 0);
    write_text(". clen Fibonacciho posloupnosti = ", 0);
    write_number(result, 0);
    end_line();
    finish(0);
}
