# The facts, the same in the page of every language.
set(POWER_RUNS_OUT_AT 1134)

# The web page draws the calls from their trace lines, and the budget in use.
set(PAGE_PICTURE chain)
set(PAGE_READS "${TRACE_LINE_START}")

set(PAGE_SUMMARY "X to the power N by repeated multiplication, with a trace of every call")
set(PAGE_DESCRIPTION [=[
.B power_linear
writes the title
.BR "Vypocet X^N (X na N\-tou)" ,
asks for
.B X
and
.BR N ,
and computes X to the power N by the recursion X^N = X^(N\-1)\(muX, writing the line
.RI \(dq "@TRACE_LINE_START@X_NA_N(" X ", " N )\(dq
on every call of its recursive function.
Then it writes the result line
.IR X ^ N " = " result ,
or
.B 0^0 neni definovano.
for 0 to the power 0.
.PP
Products wrap around modulo 2^32 (2^32 = 0), and N is kept modulo 65536 (N typed as
\-1 is 65535).
Each call is charged against a stack budget of @STACK_BUDGET@ bytes: from N =
@POWER_RUNS_OUT_AT@ on the budget runs out, and the program ends with status 202 after the trace so far.]=])
set(PAGE_ANSWERS "${NUMBER_ANSWERS}")
set(PAGE_END_OF_INPUT "${POWER_NOT_GIVEN}")
set(PAGE_STATUSES "${STATUS_106}${STATUS_202}")
set(PAGE_EXAMPLE [=[
.EX
$ power_linear
Vypocet X^N (X na N\-tou)
Zadejte X: 2
Zadejte N: 3
Volana fukce X_NA_N(2, 3)
Volana fukce X_NA_N(2, 2)
Volana fukce X_NA_N(2, 1)
2^3 = 8
.EE]=])
