set(PAGE_SUMMARY "tři slova seřazená v pořadí bajtů")
set(PAGE_DESCRIPTION [=[
.B order_three_words
vypíše prázdný řádek a\~nadpis
.B "Program vypise dve zadana slova podle abecedy."
(nadpis programu
.BR order_two_words ),
zeptá se na tři slova výzvami
.BR "Zadejte 1. slovo: " ,
.B "Zadejte 2. slovo: "
.RB "a\~" "Zadejte 3. slovo: "
a\~vypíše je seřazená vzestupně v\~pořadí bajtů, za každým čárku a\~mezeru.
Dva znaky backspace a\~mezera pak v\~terminálu skryjí poslední čárku; v\~souboru
zůstanou bajty (8, 8, 32) za poslední čárkou.]=])
