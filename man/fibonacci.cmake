# The facts, the same in the page of every language.
set(FIB_32_MB 91)
set(FIB_RUNS_OUT_AT 3173)
set(FIB_FIRST_DESCENT_LINES 1586)
set(FIB_LINES_AT_3172 1587)

# The web page draws the calls from their trace lines, and the budget in use.
set(PAGE_PICTURE tree)
set(PAGE_READS "${TRACE_LINE_START}")

set(PAGE_SUMMARY "the N-th Fibonacci number by double recursion, with a trace of every call")
set(PAGE_DESCRIPTION [=[
.B fibonacci
writes the title
.BR "Vypocet n\-teho clenu Fibonacciho posloupnosti" ,
asks for
.BR N ,
and computes the N\-th Fibonacci number by the recursion Fib(N) = Fib(N\-2) +
Fib(N\-1), with Fib(N) = 1 for N up to 2.
It writes the line
.RI \(dq "@TRACE_LINE_START@Fib(" N )\(dq
on every call, the whole tree of calls, then
.RI \(dq N ". clen Fibonacciho posloupnosti = " result \(dq.
.PP
Sums wrap around modulo 2^32, and N is kept modulo 65536.
The trace grows as fast as the numbers: N = 32 writes @FIB_32_MB@ MB.
From N = @FIB_RUNS_OUT_AT@ the stack budget of @STACK_BUDGET@ bytes runs out on the
first descent, after @FIB_FIRST_DESCENT_LINES@ trace lines, and the program ends with
status 202.
A little below, it runs out later, after a trace that grows about eight times with
every six fewer: @FIB_LINES_AT_3172@ lines for 3172, 7 million for 3119, 4.3 GB for 3106.]=])
set(PAGE_ANSWERS "${NUMBER_ANSWERS}")
set(PAGE_END_OF_INPUT [=[
A number not given reads as 0, and the program writes Fib(0) = 1.]=])
set(PAGE_STATUSES "${STATUS_106}${STATUS_202}")
set(PAGE_EXAMPLE [=[
.EX
$ printf \(aq3\er\en\(aq | fibonacci
Vypocet n\-teho clenu Fibonacciho posloupnosti
Zadejte N: Volana fukce Fib(3)
Volana fukce Fib(1)
Volana fukce Fib(2)
3. clen Fibonacciho posloupnosti = 2
.EE]=])
set(PAGE_EXAMPLE_WEB [=[
@TYPED_AT_THE_PAGE@
.EX
Vypocet n\-teho clenu Fibonacciho posloupnosti
Zadejte N: 3
Volana fukce Fib(3)
Volana fukce Fib(1)
Volana fukce Fib(2)
3. clen Fibonacciho posloupnosti = 2
.EE]=])
