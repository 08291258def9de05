# Data měření, jak je píše česká věta: 1. 1. 2027.
foreach(date MEASURED_FROM MEASURED_ON)
  string(REGEX REPLACE "^([0-9]+)-0?([0-9]+)-0?([0-9]+)$" "\\3.\\\\~\\2.\\\\~\\1" ${date}_CS "${${date}}")
endforeach()
set(PAGE_SUMMARY "všechny cesty jezdce z rohu čtvercové šachovnice")
set(PAGE_DESCRIPTION [=[
.B knight_tours
se zeptá na velikost čtvercové šachovnice,
.BR "Zadej velikost pole (min. 4, max. 8): " ,
a\~vypíše každou cestu jezdce, která začíná v\~rohu (sloupec 1, řádek 1), každou
v\~okamžiku, kdy ji najde: prázdný řádek, řádek
.RI \(Bq N "@PAGE_READS@\(lq"
a\~šachovnici, po řádcích, v\~každém poli číslo tahu, kterým na ně jezdec vstoupil, zarovnané
vpravo na šířku tří znaků.
Počítá se i\~otevřená cesta: z\~posledního pole nemusí vést skok zpět na první.
Skoky se zkoušejí v\~pevném pořadí, takže cesty i\~jejich čísla jsou v\~každém běhu
stejné.
Na konci vypíše
.RI \(Bq "Nalezeno celkem " N " reseni.\(lq"
.PP
Velikost 4 žádnou cestu nemá, velikost 5 jich má @TOURS_OF_5@, velikost 6
@TOURS_OF_6@; velikosti 7 a\~8 mají víc cest, než kterýkoli běh stihne vypsat
(velikosti 7 @TOURS_A_SECOND_LEAST@ až @TOURS_A_SECOND_MOST@ za sekundu přes rouru, jak bylo změřeno
od @MEASURED_FROM_CS@ do @MEASURED_ON_CS@): ukončete je
klávesou Ctrl\-C, nebo si vezměte jen prvních několik:
@PLATFORM_FIRST_FEW@]=])
set(PAGE_ANSWERS "${NUMBER_ANSWERS}
.PP
Po čísle menším než 4 nebo větším než 8 se program zeptá znovu.")
set(PAGE_END_OF_INPUT [=[
Když vstup skončí dřív, než přijde velikost od 4 do 8, program skončí hlášením
s\~kódem 100, místo aby se ptal donekonečna.]=])
set(PAGE_EXAMPLE_WEB_NOTE [=[
S\~odpovědí 5 v\~textovém poli a\~výstupem uloženým jako soubor končí výstup řádkem
.BR "Nalezeno celkem @TOURS_OF_5@ reseni." ]=])
