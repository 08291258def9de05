set(PAGE_SUMMARY "X na N-tou půlením exponentu, se stopou každého volání")
set(PAGE_DESCRIPTION [=[
.B power_halving
vypíše nadpis
.BR "Vypocet X^N (X na N\-tou) \- verze 2 (suda\-licha)" ,
zeptá se na
.B X
.RB "a\~" N
a\~spočítá X na N-tou půlením exponentu: X^N = (X^(N/2))^2 pro sudé N,
X^N = X^(N\-1)\(muX pro liché N.
Při každém volání své rekurzivní funkce, nejvýše @HALVING_MOST_CALLS@krát, vypíše
řádek
.RI \(Bq "@TRACE_LINE_START@X_NA_N(" X ", " N )\(lq,
pak řádek s\~výsledkem
.IR X ^ N " = " výsledek ,
nebo
.B 0^0 neni definovano.
pro 0 na nultou.
.PP
Součiny se počítají modulo 2^32 a\~N se bere modulo 65536.]=])
