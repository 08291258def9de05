set(PAGE_SUMMARY "počet slov ve větě")
set(PAGE_DESCRIPTION [=[
.B count_words
vypíše prázdný řádek a\~nadpis
.BR "Program vypise pocet slov ve vete." ,
zeptá se na větu výzvou
.B "Zadejte vetu:  "
a\~vypíše
.RI \(Bq "Pocet slov: " N \(lq.
Slova odděluje jen mezera: řada mezer se počítá jednou a\~tabulátor nebo čárka patří
ke slovu.
Po prázdném řádku se ptá znovu; řádek z\~mezer prázdný není a\~má 0 slov.]=])
set(PAGE_END_OF_INPUT [=[
Když vstup skončí bez zadané věty, program skončí hlášením s\~kódem 100, místo aby se
ptal donekonečna; věta bez konce řádku na konci vstupu se spočítá.]=])
