# Části stránek, které se liší podle platformy: webové stránky.

set(PLATFORM_INTERRUPT "Ctrl-C")

set(PLATFORM_FIRST_FEW [=[
výstup uložte jako soubor a\~po chvíli stiskněte Ctrl\-C.]=])

set(PLATFORM_LINE_ENDS [=[
V\~terminálu stránky ukončuje řádek Enter: napsaný řádek přijde s\~CR LF, jako
v\~konzoli Windows, a\~Backspace ho upravuje.
Odpovědi z\~textového pole stránky jsou také řádky zakončené CR LF.
Soubor s\~odpověďmi se předá bajt po bajtu: řádek končí znakem CR (bajt 13), LF
(bajt 10) hned za CR patří k\~témuž konci řádku a\~osamělé LF je obyčejný bajt, takže
soubor s\~konci řádků LF je jediný řádek.
CR ukončí svůj řádek hned: program na řádek zareaguje, jakmile dorazí jeho CR.]=])

set(PLATFORM_STANDARD_INPUT [=[
Standardní vstup je terminál stránky nebo zadané odpovědi: vybraný soubor nebo
textové pole, čtené tak, jak se čte soubor.
Žádný další program po něm nečte dál.]=])

set(PLATFORM_END_OF_INPUT [=[
Vstup končí na konci zadaných odpovědí nebo bajtem Ctrl\-Z (26), po němž se už nic
nečte.
V\~terminálu se bajt 26 zadá klávesou Ctrl\-Z a\~pak Enter a\~tabulátor klávesami Ctrl+I nebo
tlačítkem Tab pod terminálem (samotná klávesa Tab přejde na další ovládací prvek
stránky).]=])

set(PLATFORM_OUTPUT [=[
Do terminálu stránky, znakového zařízení, dorazí každá výstupní operace na obrazovku
dřív než další, takže každá výzva je tam dřív, než program začne číst.
Výstup uložený jako soubor se sbírá po blocích 128 bajtů, každý se předá, když je
plný, a\~poslední, když program skončí; stránka pak nabídne bajty ke stažení
a\~k prohlížení, v\~němž jsou vidět všechny CR, LF a\~další řídicí bajty.
Výstup uložený jako soubor pojme 256\~MB: za touto mezí program skončí s\~kódem 101,
jako na plném disku.
.PP
Každý řádek výstupu končí CR LF.]=])

set(PLATFORM_REQUESTS_TO_END [=[
.SH CTRL\-C
Ctrl\-C, napsané v\~terminálu nebo tlačítkem stránky, předá veškerý dosud sebraný
výstup a\~ukončí program s\~návratovým kódem 255.
Opakované stisknutí, dokud výstup ještě postupuje, nic nemění; jakmile výstup od prvního
nebo od posledního pohybu půl sekundy nepřijal žádný bajt, opakované stisknutí ukončí
program hned
a\~zahodí, co se nepodařilo předat.
Spuštění jiného programu, nové načtení stránky nebo její zavření ukončí ten, který
běží.]=])

set(PLATFORM_FAILURE_STATUSES "")

set(PLATFORM_LOCATION [=[
Posunutí se počítá v\~kódu modulu programu.
Zdrojový řádek k\~tomuto posunutí zjistí
.B "emsymbolizer.py"
(emscripten v\~Debianu ho má
.RI "v\~" /usr/share/emscripten )
z\~ladicích informací sestavení,
.BR build\-web/debug/@PROGRAM@.debug.wasm .]=])
