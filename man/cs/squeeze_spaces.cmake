set(PAGE_SUMMARY "řádek, v němž se každá řada mezer stáhne do jedné mezery")
set(PAGE_DESCRIPTION [=[
.B squeeze_spaces
vypíše prázdný řádek a\~nadpis
.BR "Program odstrani ze zadaneho textu vicenasobne mezery." ,
zeptá se na řádek výzvou
.B "Zadejte text:  "
a\~vypíše
.B "Upraveny text: "
a\~řádek, v\~němž je každá řada mezer stažená do jedné mezery.
Počítá se jen mezera; tabulátory zůstanou, jak jsou.]=])
