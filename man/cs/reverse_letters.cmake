set(PAGE_SUMMARY "řádek pozpátku, bajt po bajtu")
set(PAGE_DESCRIPTION [=[
.B reverse_letters
vypíše prázdný řádek a\~nadpis
.BR "Program vypise zadany text pozpatku po pismenech." ,
zeptá se na řádek výzvou
.B "Zadejte text:  "
a\~vypíše
.B "Text pozpatku: "
a\~řádek pozpátku, bajt po bajtu.
Písmeno s\~diakritikou, v\~UTF\-8 dva bajty, vyjde jako dva neplatné bajty.]=])
