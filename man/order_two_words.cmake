set(PAGE_SUMMARY "two words in byte order")
set(PAGE_DESCRIPTION [=[
.B order_two_words
writes an empty line and the title
.BR "Program vypise dve zadana slova podle abecedy." ,
asks for two words with
.B "Zadejte 1. slovo: "
and
.BR "Zadejte 2. slovo: " ,
and writes them in ascending byte order, the smaller first, separated by a comma
and a blank.
The order is plain byte order: every upper-case ASCII letter comes before every
lower-case one, digits before letters, and a word before every longer word that
begins with it.]=])
set(PAGE_EXAMPLE [=[
.EX
$ printf \(aqpes\er\enkocka\er\en\(aq | order_two_words

Program vypise dve zadana slova podle abecedy.
Zadejte 1. slovo: Zadejte 2. slovo: kocka, pes
.EE]=])
set(PAGE_ANSWERS_FILE words.txt)
set(PAGE_EXAMPLE_WEB [=[
@TYPED_AT_THE_PAGE@
.EX

Program vypise dve zadana slova podle abecedy.
Zadejte 1. slovo: pes
Zadejte 2. slovo: kocka
kocka, pes
.EE]=])
