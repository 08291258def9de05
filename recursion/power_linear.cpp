// X to the power N by repeated multiplication, X^N = X^(N-1) * X, with a call trace
// line written on every call of X_NA_N. Products wrap around modulo 2^32.
#include <cstdint>

#include "console.h"

namespace {

std::int32_t X;
std::uint16_t N;  // the answer modulo 65536
std::int32_t result;
ShortText trace_line;     // the call trace line: its fixed text, then the call's own part
std::uint8_t fixed_part;  // the length of the fixed text: the routine's name and X

// Stack charges of X_NA_N: parameters X (4) and N (2); local frame: its result (4).
constexpr int X_NA_N_call = 4 + 2 + return_address + saved_frame;
constexpr int X_NA_N_frame = 4;
constexpr int main_frame = 0;

// The fixed text of every trace line, X included, as no call changes it. Part of the
// main block's own work, which charges nothing.
void lay_out_fixed_trace_text()
{
    trace_line = to_short_text("Volana fukce X_NA_N(");
    append_number(trace_line, X);
    append_text(trace_line, ", ");
    fixed_part = trace_line.length;
}

// The call's own part of its trace line, after the fixed text, so that the line is
// written in one operation (short_text.h). Part of X_NA_N's own work, which charges
// nothing; out of line, so that X_NA_N's frame stays small.
[[gnu::noinline]] void lay_out_trace_line(std::uint16_t N)
{
    trace_line.length = fixed_part;
    append_number(trace_line, std::int32_t{N});
    append_text(trace_line, ")\r\n");
}

std::int32_t X_NA_N(std::int32_t X, std::uint16_t N)
{
    stack_charge(X_NA_N_call);
    stack_guard(X_NA_N_frame);
    lay_out_trace_line(N);
    write_text(trace_line, 0);
    std::int32_t value = 1;
    if (N > 1)
        value = wrap_product(X_NA_N(X, static_cast<std::uint16_t>(N - 1)), X);
    else if (N == 1)
        value = X;
    stack_release(X_NA_N_call + X_NA_N_frame);
    return value;
}

}  // namespace

int main()
{
    stack_charge(saved_frame);
    stack_guard(main_frame);
    write_text("Vypocet X^N (X na N-tou)", 0);
    end_line();
    write_text("Zadejte X: ", 0);
    X = read_number();
    write_text("Zadejte N: ", 0);
    N = static_cast<std::uint16_t>(read_number());
    if (X == 0 && N == 0) {
        write_text("0^0 neni definovano.", 0);
        end_line();
    } else {
        lay_out_fixed_trace_text();
        result = X_NA_N(X, N);
        write_number(X, 0);
        write_char('^', 0);
        write_number(std::int32_t{N}, 0);
        write_text(" = ", 0);
        write_number(result, 0);
        end_line();
    }
    finish(0);
}
