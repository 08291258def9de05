set(PAGE_SUMMARY "dvě slova v pořadí bajtů")
set(PAGE_DESCRIPTION [=[
.B order_two_words
vypíše prázdný řádek a\~nadpis
.BR "Program vypise dve zadana slova podle abecedy." ,
zeptá se na dvě slova výzvami
.B "Zadejte 1. slovo: "
.RB "a\~" "Zadejte 2. slovo: "
a\~vypíše je vzestupně v\~pořadí bajtů, menší napřed, oddělená čárkou a\~mezerou.
Pořadí je prosté pořadí bajtů: každé velké písmeno ASCII je před každým malým,
číslice před písmeny a\~slovo před každým delším slovem, které jím začíná.]=])
