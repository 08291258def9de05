set(PAGE_SUMMARY "three words sorted in byte order")
set(PAGE_DESCRIPTION [=[
.B order_three_words
writes an empty line and the title
.B "Program vypise dve zadana slova podle abecedy."
(the title of
.BR order_two_words ),
asks for three words with
.BR "Zadejte 1. slovo: " ,
.B "Zadejte 2. slovo: "
and
.BR "Zadejte 3. slovo: " ,
and writes them sorted in ascending byte order, each followed by a comma and a
blank.
Two backspaces and a blank then hide the last comma on a terminal; in a file they
stay bytes (8, 8, 32) after the last comma.]=])
set(PAGE_EXAMPLE [=[
.EX
$ order_three_words

Program vypise dve zadana slova podle abecedy.
Zadejte 1. slovo: pes
Zadejte 2. slovo: kocka
Zadejte 3. slovo: Mys
Mys, kocka, pes
.EE]=])
