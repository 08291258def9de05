# The facts, the same in the page of every language.
set(HALVING_MOST_CALLS 31)

# The web page draws the calls from their trace lines, and the budget in use.
set(PAGE_PICTURE chain)
set(PAGE_READS "${TRACE_LINE_START}")

set(PAGE_SUMMARY "X to the power N by halving the exponent, with a trace of every call")
set(PAGE_DESCRIPTION [=[
.B power_halving
writes the title
.BR "Vypocet X^N (X na N\-tou) \- verze 2 (suda\-licha)" ,
asks for
.B X
and
.BR N ,
and computes X to the power N by halving the exponent: X^N = (X^(N/2))^2 for even
N, X^N = X^(N\-1)\(muX for odd N.
It writes the line
.RI \(dq "@TRACE_LINE_START@X_NA_N(" X ", " N )\(dq
on every call of its recursive function, at most @HALVING_MOST_CALLS@ of them, then the result line
.IR X ^ N " = " result ,
or
.B 0^0 neni definovano.
for 0 to the power 0.
.PP
Products wrap around modulo 2^32, and N is kept modulo 65536.]=])
set(PAGE_ANSWERS "${NUMBER_ANSWERS}")
set(PAGE_END_OF_INPUT "${POWER_NOT_GIVEN}")
set(PAGE_STATUSES "${STATUS_106}")
set(PAGE_EXAMPLE [=[
.EX
$ printf \(aq3\er\en4\er\en\(aq | power_halving
Vypocet X^N (X na N\-tou) \- verze 2 (suda\-licha)
Zadejte X: Zadejte N: Volana fukce X_NA_N(3, 4)
Volana fukce X_NA_N(3, 2)
Volana fukce X_NA_N(3, 1)
3^4 = 81
.EE]=])
set(PAGE_EXAMPLE_WEB [=[
@TYPED_AT_THE_PAGE@
.EX
Vypocet X^N (X na N\-tou) \- verze 2 (suda\-licha)
Zadejte X: 3
Zadejte N: 4
Volana fukce X_NA_N(3, 4)
Volana fukce X_NA_N(3, 2)
Volana fukce X_NA_N(3, 1)
3^4 = 81
.EE]=])
