set(PAGE_SUMMARY "the words of a line in reverse order")
set(PAGE_DESCRIPTION [=[
.B reverse_words
writes the title
.BR "Program vypise zadany text pozpatku po slovech." ,
asks for a line with
.BR "Zadejte text:  " ,
and writes
.B "Text pozpatku: "
and the words of the line in reverse order, separated by blanks.
Only the blank separates words.]=])
set(PAGE_EXAMPLE [=[
.EX
$ printf \(aqDobry den svete\er\en\(aq | reverse_words
Program vypise zadany text pozpatku po slovech.
Zadejte text:  Text pozpatku: svete den Dobry
.EE]=])
set(PAGE_ANSWERS_FILE line.txt)
set(PAGE_EXAMPLE_WEB [=[
@TYPED_AT_THE_PAGE@
.EX
Program vypise zadany text pozpatku po slovech.
Zadejte text:  Dobry den svete
Text pozpatku: svete den Dobry
.EE]=])
