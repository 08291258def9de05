set(PAGE_SUMMARY "X na N-tou opakovaným násobením, se stopou každého volání")
set(PAGE_DESCRIPTION [=[
.B power_linear
vypíše nadpis
.BR "Vypocet X^N (X na N\-tou)" ,
zeptá se na
.B X
.RB "a\~" N
a\~spočítá X na N\-tou rekurzí X^N = X^(N\-1)\(muX, přičemž při každém volání své
rekurzivní funkce vypíše řádek
.RI \(Bq "@TRACE_LINE_START@X_NA_N(" X ", " N )\(lq.
Pak vypíše řádek s\~výsledkem
.IR X ^ N " = " výsledek ,
nebo
.B 0^0 neni definovano.
pro 0 na nultou.
.PP
Součiny se počítají modulo 2^32 (2^32 = 0) a\~N se bere modulo 65536 (N napsané jako
\-1 je 65535).
Každé volání spotřebuje část zásobníku, omezeného na @STACK_BUDGET@ bajtů: od N =
@POWER_RUNS_OUT_AT@ rozpočet dojde a\~program po dosavadní stopě skončí s\~kódem 202.]=])
