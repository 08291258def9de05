set(PAGE_SUMMARY "N-té Fibonacciho číslo dvojitou rekurzí, se stopou každého volání")
set(PAGE_DESCRIPTION [=[
.B fibonacci
vypíše nadpis
.BR "Vypocet n\-teho clenu Fibonacciho posloupnosti" ,
zeptá se na
.B N
a\~spočítá N-té Fibonacciho číslo rekurzí Fib(N) = Fib(N\-2) + Fib(N\-1), kde
Fib(N) = 1 pro N nejvýše 2.
Při každém volání vypíše řádek
.RI \(Bq "@TRACE_LINE_START@Fib(" N )\(lq
(dohromady tedy celý strom volání) a\~nakonec
.RI \(Bq N ". clen Fibonacciho posloupnosti = " výsledek \(lq.
.PP
Součty se počítají modulo 2^32 a\~N se bere modulo 65536.
Stopa roste stejně rychle jako čísla: N = 32 vypíše @FIB_32_MB@\~MB.
Od N = @FIB_RUNS_OUT_AT@ dojde rozpočet zásobníku @STACK_BUDGET@ bajtů už při prvním
sestupu, po @FIB_FIRST_DESCENT_LINES@ řádcích stopy, a\~program skončí s\~kódem 202.
Pro N o\~něco menší dojde později, po stopě, která se s\~každým zmenšením N o\~6 zhruba
osmkrát prodlouží: @FIB_LINES_AT_3172@ řádků pro 3172, 7 milionů pro 3119, 4,3\~GB pro 3106.]=])
set(PAGE_END_OF_INPUT [=[
Nezadané číslo se čte jako 0 a\~program vypíše Fib(0) = 1.]=])
