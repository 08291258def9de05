# Části stránek, které se liší podle platformy: Windows.

set(PLATFORM_INTERRUPT "Ctrl-C nebo Ctrl-Break")

set(PLATFORM_FIRST_FEW [=[
.BR "| more" ,
který je ukáže po obrazovkách (Q ho zastaví).]=])

set(PLATFORM_LINE_ENDS [=[
V\~konzoli ukončuje řádek Enter: napsaný řádek přijde s\~CR LF.
V\~souboru nebo rouře končí řádek znakem CR (bajt 13); LF (bajt 10) hned za CR
patří k\~témuž konci řádku: konce řádků CR LF z\~Poznámkového bloku a\~z příkazu
.B echo
.RB "v\~" cmd.exe
jsou správné.
Osamělé LF je tam obyčejný bajt: soubor s\~konci řádků LF, jak je píší některé
editory a\~nástroje, je jediný řádek.
CR ukončí svůj řádek hned: program na řádek zareaguje, jakmile dorazí jeho CR.]=])

set(PLATFORM_STANDARD_INPUT [=[
Pozice v\~souboru zadaném jako standardní vstup zůstane těsně za posledním bajtem, který program
použil (včetně LF jeho posledního konce řádku), ať program skončí jakkoli, takže
další program, který čte týž soubor, jako
.RB "v\~" "(power_linear & reverse_words) < answers.txt"
.RB "v\~" cmd.exe ,
začne tam.
U\~roury to nejde: program z\~ní může přečíst víc, než použije, a\~přečtené bajty už do ní
nevrátí.]=])

set(PLATFORM_END_OF_INPUT [=[
Vstup končí, když standardní vstup nemá další bajty nebo když přijde bajt Ctrl\-Z (26),
po němž se už nic nečte.
V\~konzoli se bajt 26 zadá klávesou Ctrl\-Z a\~pak Enter.]=])

set(PLATFORM_OUTPUT [=[
Do konzole nebo jiného znakového zařízení
.RB ( NUL ,
sériový nebo tiskárnový port) se každá výstupní operace předá dřív než další, takže
každá výzva je na obrazovce dřív, než program začne číst.
.B NUL
je také znakové zařízení, a\~proto je pro měření času programu pomalé; použijte
soubor.
Do souboru nebo roury se výstup sbírá po blocích 128 bajtů, každý se předá, když je
plný, a\~poslední, když program skončí: v\~rouře tak může výzva čekat v\~bloku, proto
dávejte odpovědi na standardní vstup, když výstup jde do roury.
.PP
Každý řádek výstupu končí CR LF.
Když čtoucí strana roury skončí, program skončí s\~kódem 32 a\~hlášení nevypíše, protože by
ho už nikdo neviděl.]=])

set(PLATFORM_REQUESTS_TO_END [=[
.SH "CTRL\-C A ZAVŘENÍ"
Ctrl\-C a\~Ctrl\-Break předají veškerý dosud sebraný výstup, na výstup čekají, jak
dlouho je třeba, a\~ukončí program s\~návratovým kódem 255.
Opakované stisknutí, dokud výstup ještě postupuje, nic nemění; jakmile výstup od prvního nebo od
posledního pohybu půl sekundy nepřijal žádný bajt (čtenář, který nečte, nebo čte tak
pomalu, že zápis neskončí), opakované stisknutí ukončí program hned a\~zahodí, co se nepodařilo
předat.
.PP
Zavření okna konzole, odhlášení a\~vypnutí předají sebraný výstup stejně; program pak
skončí tak, jak pro ně Windows ukončuje konzolový program, s\~kódem 0xC000013A
(STATUS_CONTROL_C_EXIT).
Windows na to čeká jen několik sekund (pět při zavření okna).]=])

set(PLATFORM_FAILURE_STATUSES [=[
.TP
.I jiný
neúspěšné čtení nebo zápis, s\~číslem, které pro stejné selhání dává systém POSIX:
5 chyba zařízení, 9 takový standardní popisovač neexistuje, 12 nedostatek paměti,
13 přístup odepřen, 22 neplatný parametr, 28 zařízení bez místa, 32 čtenář roury
odešel, 38 popisovač, který tak číst ani zapisovat nejde, 104 přerušené spojení;
254 jakékoli jiné selhání]=])

set(PLATFORM_LOCATION [=[
Posunutí se počítá od základu obrazu, který
.B "x86_64\-w64\-mingw32\-objdump \-p"
ukazuje jako ImageBase.
S\~programem téhož sestavení, který si ponechal ladicí informace (programy v\~zipu jsou
jich zbavené), zjistíte zdrojový řádek příkazem
.BR "x86_64\-w64\-mingw32\-addr2line \-e @PROGRAM@.exe" ,
kterému zadáte součet základu a\~posunutí zmenšený o\~jedna jako jedno šestnáctkové číslo.]=])
