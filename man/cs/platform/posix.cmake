# Části stránek, které se liší podle platformy: systému POSIX (Linuxu).

set(PLATFORM_INTERRUPT "Ctrl-C")

set(PLATFORM_FIRST_FEW [=[
.BR "| head \-n 40" .]=])

set(PLATFORM_LINE_ENDS [=[
V\~terminálu ukončuje řádek Enter.
V\~souboru nebo rouře končí řádek znakem CR (bajt 13); LF (bajt 10) hned za CR
patří k\~témuž konci řádku: odpovědi dávejte s\~CR LF, například pomocí
.B printf \(aq...\er\en\(aq
nebo jako textový soubor převedený příkazem
.BR "sed \(aqs/$/\er/\(aq" .
Osamělé LF je tam obyčejný bajt: konce řádků LF z\~příkazu
.BR echo ,
ze here\-dokumentu nebo z\~většiny editorů udělají ze zbytku vstupu jediný řádek.
CR ukončí svůj řádek hned: program na řádek zareaguje, jakmile dorazí jeho CR.
.PP
V\~terminálu mimo kanonický režim
.RB ( "stty \-icanon" ,
jak ho některé programy nechávají) ukončuje řádek stále Enter, Ctrl\-D je obyčejný
bajt a\~čtení, které nenajde nic napsaného, čeká.
Terminál, který posílá Enter jako CR
.RB ( "stty raw" ),
za ním může poslat LF, hned nebo o\~chvíli později: takové LF patří ke konci řádku,
jako v\~rouře.]=])

set(PLATFORM_STANDARD_INPUT [=[
Pozice v\~souboru zadaném jako standardní vstup zůstane těsně za posledním bajtem, který program
použil (včetně LF jeho posledního konce řádku), ať program skončí jakkoli, takže
další program, který čte týž soubor, jako
.RB "v\~" "{ power_linear; reverse_words; } < answers" ,
začne tam.
U\~roury to nejde: program z\~ní může přečíst víc, než použije, a\~přečtené bajty už do ní
nevrátí.]=])

set(PLATFORM_END_OF_INPUT [=[
Vstup končí, když standardní vstup nemá další bajty (Ctrl\-D na začátku řádku
v\~terminálu) nebo když přijde bajt Ctrl\-Z (26), po němž se už nic nečte.
Ctrl\-D uprostřed řádku předá napsaný text bez konce řádku.
V\~terminálu se bajt 26 zadá dvojicí kláves Ctrl\-V Ctrl\-Z.]=])

set(PLATFORM_OUTPUT [=[
Do terminálu nebo jiného znakového zařízení se každá výstupní operace předá dřív než
další, takže každá výzva je na obrazovce dřív, než program začne číst.
.I /dev/null
je také znakové zařízení, a\~proto je pro měření času programu pomalé; použijte
soubor nebo
.BR "| cat > /dev/null" .
Do souboru nebo roury se výstup sbírá po blocích 128 bajtů, každý se předá, když je
plný, a\~poslední, když program skončí: v\~rouře tak může výzva čekat v\~bloku, proto
dávejte odpovědi na standardní vstup, když výstup jde do roury.
.PP
Každý řádek výstupu končí CR LF, i\~v souborech a\~rourách: nástroje, které očekávají
osamělé konce řádků LF, potřebují nejdřív
.BR "tr \-d \(aq\er\(aq" .
Když čtoucí strana roury skončí (jako to dělá
.BR head ),
program skončí s\~kódem 32 a\~hlášení nevypíše, protože by ho už nikdo neviděl.]=])

set(PLATFORM_REQUESTS_TO_END [=[
.SH SIGNÁLY
Ctrl\-C (SIGINT) předá veškerý dosud sebraný výstup, na výstup čeká, jak dlouho je
třeba, a\~ukončí program s\~návratovým kódem 255; protože program neukončuje samotný signál
(program skončí sám), objeví se další výzva shellu na témž řádku.
SIGTERM, SIGHUP a\~ostatní signály, které program implicitně ukončují (SIGXCPU,
SIGALRM, SIGVTALRM, SIGPROF, SIGUSR1, SIGUSR2, SIGPWR, SIGPOLL, SIGSTKFLT), předají
výstup stejně a\~pak program ukončí samotným signálem.
Žádost opakovaná, dokud výstup ještě postupuje, nic nemění, jako když
.B timeout
pošle svůj signál dvakrát; čtenář, který dál čte, byť pomalu, udržuje výstup v\~pohybu, i\~když
vlastní zápis programu čeká.
Jakmile se od první žádosti nebo od posledního pohybu půl sekundy nic nepohnulo
(stránkovač čekající na klávesu, zastavený čtenář), opakovaná žádost ukončí program
hned a\~zahodí, co se nepodařilo předat.
Program spuštěný s\~některým z\~těchto signálů ignorovaným nebo blokovaným ho tak
ponechá.
SIGQUIT (Ctrl\-\e) si ponechává výchozí chování: program hned skončí s\~výpisem paměti.
Ctrl\-Z v\~terminálu program jako obvykle pozastaví.]=])

set(PLATFORM_FAILURE_STATUSES [=[
.TP
.I jiný
číslo chyby systému pro neúspěšné čtení nebo zápis, například 21, když je
standardním vstupem složka, 32, když čtoucí strana roury skončila; ale tři čísla, která se
rovnají kódům výše, dostanou o\~50 víc: 150 pro ENETDOWN (spojení se sítí spadlo),
151 pro ENETUNREACH (k\~síti nevede cesta), 156 pro EISCONN]=])

set(PLATFORM_LOCATION [=[
S\~nainstalovaným balíčkem ladicích informací
.RB ( console\-exercises\-dbgsym )
zjistíte zdrojový řádek příkazem
.BR "addr2line \-e /usr/bin/@PROGRAM@" ,
kterému zadáte posunutí zmenšené o\~jedna jako jedno šestnáctkové číslo.]=])
