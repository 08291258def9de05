set(PAGE_SUMMARY "slova řádku v obráceném pořadí")
set(PAGE_DESCRIPTION [=[
.B reverse_words
vypíše nadpis
.BR "Program vypise zadany text pozpatku po slovech." ,
zeptá se na řádek výzvou
.B "Zadejte text:  "
a\~vypíše
.B "Text pozpatku: "
a\~slova řádku v\~obráceném pořadí, oddělená mezerami.
Slova odděluje jen mezera.]=])
