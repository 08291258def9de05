# Části, které sdílí více manuálových stránek v češtině: pravidla odpovědí a kódy.
# Čísla a příklady jsou tytéž jako v anglických stránkách (../common.cmake).

# Jak se stránky v češtině dělají: čísla seskupená mezerou, vykreslená v UTF-8; nadpis
# návratových kódů, který čte katalog webové stránky.
set(DIGIT_SEPARATOR "\\ ")
set(PAGE_RENDER -k -Tutf8)
set(EXIT_STATUS_HEADING "NÁVRATOVÝ KÓD")

set(TYPED_AT_THE_PAGE "Napsáno v terminálu stránky:")

set(NUMBER_ANSWERS [=[
Číselná odpověď je celé číslo od \-2147483648 do 2147483647, desítkově s\~nepovinným
znaménkem
.RB ( 42 ,
.BR +7 ,
.BR \-0012 )
nebo šestnáctkově za znakem
.B $
.RB ( $1F ,
.BR \-$10 ,
.B $FFFFFFFF
pro \-1).
Mezery, tabulátory a\~prázdné řádky před ním se přeskočí, takže prázdná odpověď
nepřinese novou výzvu: číslo se dál očekává.
Číslo je úsek bajtů do další mezery nebo konce řádku, nejvýše 32 bajtů; zbytek
řádku se přehlíží
.RB ( "12 34"
dá 12), stejně jako zbytek delšího úseku, bez upozornění: 300 nul a\~pětka se čtou
jako 0.
Úsek, který takovým číslem není
.RB ( 12abc ,
.BR 1.5 ,
.BR 1,5 ,
.BR \-\-3 ),
ukončí program s\~kódem 106.]=])

set(TEXT_ANSWERS [=[
Textová odpověď je jeden řádek.
Zachová se jen jeho prvních 255 bajtů; zbytek řádku se ztratí.
Texty jsou bajty: písmeno s\~diakritikou zabírá v\~UTF\-8 dva bajty.]=])

set(TEXT_NOT_GIVEN "Nezadaný text je prázdný text.")

set(POWER_NOT_GIVEN [=[
Nezadané číslo se čte jako 0: při prázdném vstupu se počítá 0^0, při vstupu jen s\~X se počítá
X^0.]=])

set(STATUS_106 [=[.TP
.B 106
odpověď není celé číslo v\~přijímaném tvaru a\~rozsahu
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

include(${CMAKE_CURRENT_LIST_DIR}/platform/${CONSOLE_PLATFORM}.cmake)
