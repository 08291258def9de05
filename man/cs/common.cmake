# Části, které sdílí více manuálových stránek v češtině: pravidla odpovědí a kódy.
# Čísla a příklady jsou tytéž jako v anglických stránkách (../common.cmake).

set(TYPED_AT_THE_PAGE "Napsáno v terminálu stránky:")

set(NUMBER_ANSWERS [=[
Číselná odpověď je celé číslo od \-2147483648 do 2147483647, desítkově s nepovinným
znaménkem
.RB ( 42 ,
.BR +7 ,
.BR \-0012 ),
nebo šestnáctkově za znakem
.B $
.RB ( $1F ,
.BR \-$10 ,
.B $FFFFFFFF
pro \-1).
Mezery, tabulátory a prázdné řádky před ním se přeskočí, takže prázdná odpověď
nepřinese novou výzvu: číslo se dál očekává.
Číslo je úsek bajtů do další mezery nebo konce řádku, nejvýše 32 bajtů; zbytek
řádku se přehlíží
.RB ( "12 34"
dá 12), stejně jako zbytek delšího úseku, bez upozornění: 300 nul a pětka se čtou
jako 0.
Úsek, který takovým číslem není
.RB ( 12abc ,
.BR 1.5 ,
.BR 1,5 ,
.BR \-\-3 ),
ukončí program s kódem 106.]=])

set(TEXT_ANSWERS [=[
Textová odpověď je jeden řádek.
Zachová se jen jeho prvních 255 bajtů; zbytek řádku se ztratí.
Texty jsou bajty: písmeno s diakritikou zabírá v UTF\-8 dva bajty.]=])

set(TEXT_NOT_GIVEN "Nezadaný text je prázdný text.")

set(POWER_NOT_GIVEN [=[
Nezadané číslo se čte jako 0: prázdný vstup počítá 0^0, vstup jen s X počítá X^0.]=])

set(STATUS_106 [=[.TP
.B 106
odpověď není celé číslo v přijímaném tvaru a rozsahu
]=])

set(STATUS_100 [=[.TP
.B 100
vstup skončil dřív, než přišla použitelná odpověď
]=])

set(STATUS_202 [=[.TP
.B 202
rozpočet zásobníku @STACK_BUDGET@ bajtů je vyčerpán
]=])

# ---- Části, které se liší podle platformy ----

if(EMSCRIPTEN)

set(PLATFORM_INTERRUPT "Ctrl-C")

set(PLATFORM_FIRST_FEW [=[
výstup uložte jako soubor a po chvíli stiskněte Ctrl\-C]=])

set(PLATFORM_LINE_ENDS [=[
V terminálu stránky ukončuje řádek Enter: napsaný řádek přijde s CR LF, jako
v konzoli Windows, a Backspace ho upravuje.
Odpovědi z textového pole stránky jsou také řádky zakončené CR LF.
Soubor s odpověďmi se předá bajt po bajtu: řádek končí znakem CR (bajt 13), LF
(bajt 10) hned za CR patří k témuž konci řádku a osamělé LF je obyčejný bajt, takže
soubor s konci řádků LF je jediný řádek.
CR ukončí svůj řádek hned: program na řádek reaguje, jakmile přišlo jeho CR.]=])

set(PLATFORM_STANDARD_INPUT [=[
Standardní vstup je terminál stránky nebo zadané odpovědi: vybraný soubor nebo
textové pole, čtené tak, jak se čte soubor.
Žádný další program po něm nečte dál.]=])

set(PLATFORM_END_OF_INPUT [=[
Vstup končí na konci zadaných odpovědí nebo bajtem Ctrl\-Z (26), po němž se už nic
nečte.
V terminálu napíše bajt 26 klávesa Ctrl\-Z a pak Enter.]=])

set(PLATFORM_OUTPUT [=[
Do terminálu stránky, znakového zařízení, dorazí každá výstupní operace na obrazovku
dřív než další, takže každá výzva je tam dřív, než program začne číst.
Výstup uložený jako soubor se sbírá po blocích 128 bajtů, každý se předá, když je
plný, a poslední, když program skončí; stránka pak nabídne bajty ke stažení
a k prohlížení se všemi CR, LF a dalšími řídicími bajty ukázanými.
Výstup uložený jako soubor pojme 256 MB: za touto mezí program skončí s kódem 101,
jako na plném disku.
.PP
Každý řádek výstupu končí CR LF.]=])

set(PLATFORM_REQUESTS_TO_END [=[
.SH CTRL\-C
Ctrl\-C, napsané v terminálu nebo tlačítkem stránky, předá veškerý dosud sebraný
výstup a ukončí program s návratovým kódem 255.
Opakované, dokud se výstup ještě hýbe, nic nemění; jakmile výstup od prvního nebo od
posledního pohybu půl sekundy nepřijal žádný bajt, opakované ukončí program hned
a zahodí, co se nepodařilo předat.
Spuštění jiného programu, nové načtení stránky nebo její zavření ukončí ten, který
běží.]=])

set(PLATFORM_FAILURE_STATUSES "")

set(PLATFORM_LOCATION [=[
Posunutí se počítá v kódu modulu programu.
S ladicími informacemi sestavení,
.BR build\-web/debug/@PROGRAM@.debug.wasm ,
pojmenuje zdrojový řádek
.B "emsymbolizer.py"
tohoto posunutí (emscripten v Debianu ho má v
.IR /usr/share/emscripten ).]=])

elseif(WIN32)

set(PLATFORM_INTERRUPT "Ctrl-C nebo Ctrl-Break")

set(PLATFORM_FIRST_FEW [=[
.BR "| more" ,
který je ukáže po obrazovkách (Q ho zastaví)]=])

set(PLATFORM_LINE_ENDS [=[
V konzoli ukončuje řádek Enter: napsaný řádek přijde s CR LF.
V souboru nebo rouře končí řádek znakem CR (bajt 13) a LF (bajt 10) hned za CR
patří k témuž konci řádku: konce řádků CR LF z Poznámkového bloku a z příkazu
.B echo
v
.B cmd.exe
jsou správné.
Osamělé LF je tam obyčejný bajt: soubor s konci řádků LF, jak je píší některé
editory a nástroje, je jediný řádek.
CR ukončí svůj řádek hned: program na řádek reaguje, jakmile přišlo jeho CR.]=])

set(PLATFORM_STANDARD_INPUT [=[
Soubor zadaný jako standardní vstup zůstane těsně za posledním bajtem, který program
použil (včetně LF jeho posledního konce řádku), ať program skončí jakkoli, takže
další program, který čte týž soubor, jako v
.B "(power_linear & reverse_words) < answers.txt"
v
.BR cmd.exe ,
začne tam.
Rouru vrátit nejde: program si z roury může vzít víc, než použije.]=])

set(PLATFORM_END_OF_INPUT [=[
Vstup končí, když standardní vstup nemá další bajty, nebo bajtem Ctrl\-Z (26), po
němž se už nic nečte.
V konzoli napíše bajt 26 klávesa Ctrl\-Z a pak Enter.]=])

set(PLATFORM_OUTPUT [=[
Do konzole nebo jiného znakového zařízení
.RB ( NUL ,
sériový nebo tiskárnový port) se každá výstupní operace předá dřív než další, takže
každá výzva je na obrazovce dřív, než program začne číst.
.B NUL
je také znakové zařízení, a proto je pro měření času programu pomalé; použijte
soubor.
Do souboru nebo roury se výstup sbírá po blocích 128 bajtů, každý se předá, když je
plný, a poslední, když program skončí: v rouře tak může výzva čekat v bloku, proto
dávejte odpovědi na standardní vstup, když výstup jde do roury.
.PP
Každý řádek výstupu končí CR LF.
Čtenář, který odejde, ukončí program s kódem 32 bez zprávy, kterou by mohl vidět.]=])

set(PLATFORM_REQUESTS_TO_END [=[
.SH "CTRL\-C A ZAVŘENÍ"
Ctrl\-C a Ctrl\-Break předají veškerý dosud sebraný výstup, na výstup čekají, jak
dlouho je třeba, a ukončí program s návratovým kódem 255.
Opakované, dokud se výstup ještě hýbe, nic nemění; jakmile výstup od prvního nebo od
posledního pohybu půl sekundy nepřijal žádný bajt (čtenář, který nečte, nebo čte tak
pomalu, že zápis neskončí), opakované ukončí program hned a zahodí, co se nepodařilo
předat.
.PP
Zavření okna konzole, odhlášení a vypnutí předají sebraný výstup stejně; program pak
skončí tak, jak pro ně Windows ukončuje konzolový program, s kódem 0xC000013A
(STATUS_CONTROL_C_EXIT).
Windows na to čeká jen několik sekund (pět při zavření okna).]=])

set(PLATFORM_FAILURE_STATUSES [=[
.TP
.I jiný
neúspěšné čtení nebo zápis, s číslem, které pro stejné selhání dává systém POSIX:
5 chyba zařízení, 9 takový standardní popisovač neexistuje, 12 nedostatek paměti,
13 přístup odepřen, 22 neplatný parametr, 28 zařízení bez místa, 32 čtenář roury
odešel, 38 popisovač, který tak číst ani zapisovat nejde, 104 přerušené spojení;
254 jakékoli jiné selhání]=])

set(PLATFORM_LOCATION [=[
Posunutí se počítá od základu obrazu, který
.B "x86_64\-w64\-mingw32\-objdump \-p"
ukazuje jako ImageBase.
S programem téhož sestavení, který si ponechal ladicí informace (programy v zipu jsou
jich zbavené), pojmenuje zdrojový řádek
.B "x86_64\-w64\-mingw32\-addr2line \-e @PROGRAM@.exe"
základu plus posunutí, minus jedna, jako jednoho šestnáctkového čísla.]=])

else()

set(PLATFORM_INTERRUPT "Ctrl-C")

set(PLATFORM_FIRST_FEW [=[
.B "| head \-n 40"]=])

set(PLATFORM_LINE_ENDS [=[
V terminálu ukončuje řádek Enter.
V souboru nebo rouře končí řádek znakem CR (bajt 13) a LF (bajt 10) hned za CR
patří k témuž konci řádku: odpovědi dávejte s CR LF, například pomocí
.B printf \(aq...\er\en\(aq
nebo jako textový soubor převedený příkazem
.BR "sed \(aqs/$/\er/\(aq" .
Osamělé LF je tam obyčejný bajt: konce řádků LF z příkazu
.BR echo ,
ze here\-dokumentu nebo z většiny editorů udělají ze zbytku vstupu jediný řádek.
CR ukončí svůj řádek hned: program na řádek reaguje, jakmile přišlo jeho CR.
.PP
V terminálu mimo kanonický režim
.RB ( "stty \-icanon" ,
jak ho některé programy nechávají) ukončuje řádek stále Enter, Ctrl\-D je obyčejný
bajt a čtení, které nenajde nic napsaného, čeká.
Terminál, který posílá Enter jako CR
.RB ( "stty raw" ),
za ním může poslat LF, hned nebo o chvíli později: takové LF patří ke konci řádku,
jako v rouře.]=])

set(PLATFORM_STANDARD_INPUT [=[
Soubor zadaný jako standardní vstup zůstane těsně za posledním bajtem, který program
použil (včetně LF jeho posledního konce řádku), ať program skončí jakkoli, takže
další program, který čte týž soubor, jako v
.BR "{ power_linear; reverse_words; } < answers" ,
začne tam.
Rouru vrátit nejde: program si z roury může vzít víc, než použije.]=])

set(PLATFORM_END_OF_INPUT [=[
Vstup končí, když standardní vstup nemá další bajty (Ctrl\-D na začátku řádku
v terminálu), nebo bajtem Ctrl\-Z (26), po němž se už nic nečte.
Ctrl\-D uprostřed řádku předá napsaný text bez konce řádku.
V terminálu napíše bajt 26 dvojice Ctrl\-V Ctrl\-Z.]=])

set(PLATFORM_OUTPUT [=[
Do terminálu nebo jiného znakového zařízení se každá výstupní operace předá dřív než
další, takže každá výzva je na obrazovce dřív, než program začne číst.
.I /dev/null
je také znakové zařízení, a proto je pro měření času programu pomalé; použijte
soubor nebo
.BR "| cat > /dev/null" .
Do souboru nebo roury se výstup sbírá po blocích 128 bajtů, každý se předá, když je
plný, a poslední, když program skončí: v rouře tak může výzva čekat v bloku, proto
dávejte odpovědi na standardní vstup, když výstup jde do roury.
.PP
Každý řádek výstupu končí CR LF, i v souborech a rourách: nástroje, které čekají
osamělé konce řádků LF, potřebují nejdřív
.BR "tr \-d \(aq\er\(aq" .
Čtenář, který odejde, jako to dělá
.BR head ,
ukončí program s kódem 32 bez zprávy, kterou by mohl vidět.]=])

set(PLATFORM_REQUESTS_TO_END [=[
.SH SIGNÁLY
Ctrl\-C (SIGINT) předá veškerý dosud sebraný výstup, na výstup čeká, jak dlouho je
třeba, a ukončí program s návratovým kódem 255; protože program neukončí sám signál,
následuje další výzva shellu na témž řádku.
SIGTERM, SIGHUP a ostatní signály, které program implicitně ukončují (SIGXCPU,
SIGALRM, SIGVTALRM, SIGPROF, SIGUSR1, SIGUSR2, SIGPWR, SIGPOLL, SIGSTKFLT), předají
výstup stejně a pak program ukončí samotným signálem.
Žádost opakovaná, dokud se výstup ještě hýbe, nic nemění, jako když
.B timeout
pošle svůj signál dvakrát; čtenář, který dál čte, jakkoli pomalu, výstup hýbe, i když
vlastní zápis programu čeká.
Jakmile se od první žádosti nebo od posledního pohybu půl sekundy nic nepohnulo
(stránkovač čekající na klávesu, zastavený čtenář), opakovaná žádost ukončí program
hned a zahodí, co se nepodařilo předat.
Program spuštěný s některým z těchto signálů ignorovaným nebo blokovaným ho tak
ponechá.
SIGQUIT (Ctrl\-\e) si ponechává výchozí chování: program hned skončí s výpisem paměti.
Ctrl\-Z v terminálu program jako obvykle pozastaví.]=])

set(PLATFORM_FAILURE_STATUSES [=[
.TP
.I jiný
číslo chyby systému pro neúspěšné čtení nebo zápis, například 21, když je
standardním vstupem složka, 32, když čtenář roury odešel; ale tři čísla, která se
rovnají kódům výše, dostanou o 50 víc: 150 pro ENETDOWN (spojení se sítí spadlo),
151 pro ENETUNREACH (k síti nevede cesta), 156 pro EISCONN]=])

set(PLATFORM_LOCATION [=[
S nainstalovaným balíčkem ladicích informací
.RB ( console\-exercises\-dbgsym )
pojmenuje zdrojový řádek
.B "addr2line \-e /usr/bin/@PROGRAM@"
o jedna menšího posunutí, jako jednoho šestnáctkového čísla.]=])

endif()
