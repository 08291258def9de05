set(PAGE_SUMMARY "the number of words in a sentence")
set(PAGE_DESCRIPTION [=[
.B count_words
writes an empty line and the title
.BR "Program vypise pocet slov ve vete." ,
asks for a sentence with
.BR "Zadejte vetu:  " ,
and writes
.RI \(dq "Pocet slov: " N \(dq.
Only the blank separates words: a run of blanks counts once, and a tab or a comma is
part of a word.
After an empty line it asks again; a line of blanks is no empty line, and has 0
words.]=])
set(PAGE_END_OF_INPUT [=[
When the input ends with no sentence given, the program ends with the report for
status 100, rather than asking for ever; a sentence without its line end at the end
of the input is counted.]=])
set(PAGE_STATUSES "${STATUS_100}")
set(PAGE_EXAMPLE [=[
.EX
$ printf \(aqDobry  den   svete\er\en\(aq | count_words

Program vypise pocet slov ve vete.
Zadejte vetu:  Pocet slov: 3
.EE]=])
set(PAGE_ANSWERS_FILE sentence.txt)
set(PAGE_EXAMPLE_WEB [=[
@TYPED_AT_THE_PAGE@
.EX

Program vypise pocet slov ve vete.
Zadejte vetu:  Dobry  den   svete
Pocet slov: 3
.EE]=])
