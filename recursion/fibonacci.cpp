// The N-th Fibonacci number by double recursion, Fib(N) = Fib(N-2) + Fib(N-1), with a
// call trace line written on every call of Fib. Sums wrap around modulo 2^32.
#include <array>
#include <cstdint>
#include <cstring>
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

// The end of a trace line for N below 100, as most calls have: N's digits and ")\r\n",
// eight bytes an entry (the bytes past the end unused), and the line's length.
constexpr std::string_view trace_line_end = ")\r\n";
struct TraceLineEnd {
    unsigned char bytes[8];
    std::uint8_t line_length;
};
constexpr auto trace_line_ends = [] {
    std::array<TraceLineEnd, 100> ends{};
    for (int n = 0; n < 100; ++n) {
        int at = 0;
        if (n >= 10)
            ends[n].bytes[at++] = static_cast<unsigned char>('0' + n / 10);
        ends[n].bytes[at++] = static_cast<unsigned char>('0' + n % 10);
        for (const char byte : trace_line_end)
            ends[n].bytes[at++] = static_cast<unsigned char>(byte);
        ends[n].line_length = static_cast<std::uint8_t>(trace_line_start.size() + at);
    }
    return ends;
}();

// The call's own part of its trace line, after the fixed text that the main block
// lays out once, so that the line is written in one operation (short_text.h): below
// 100, from the table in one store of eight bytes. Part of Fib's own work, which
// charges nothing; out of line, so that Fib's frame stays small.
[[gnu::noinline]] void lay_out_trace_line(std::uint16_t N)
{
    if (N < trace_line_ends.size()) {
        std::memcpy(trace_line.chars + trace_line_start.size(), trace_line_ends[N].bytes, 8);
        trace_line.length = trace_line_ends[N].line_length;
        return;
    }
    trace_line.length = trace_line_start.size();
    append_number(trace_line, std::int32_t{N});
    append_text(trace_line, trace_line_end);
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
