set(PAGE_SUMMARY "a line written backwards, byte by byte")
set(PAGE_DESCRIPTION [=[
.B reverse_letters
writes an empty line and the title
.BR "Program vypise zadany text pozpatku po pismenech." ,
asks for a line with
.BR "Zadejte text:  " ,
and writes
.B "Text pozpatku: "
and the line backwards, byte by byte.
A letter with a diacritic, two bytes in UTF-8, comes out as two invalid bytes.]=])
set(PAGE_EXAMPLE [=[
.EX
$ printf \(aqDobry den\er\en\(aq | reverse_letters

Program vypise zadany text pozpatku po pismenech.
Zadejte text:  Text pozpatku: ned yrboD
.EE]=])
set(PAGE_ANSWERS_FILE line.txt)
set(PAGE_EXAMPLE_WEB [=[
@TYPED_AT_THE_PAGE@
.EX

Program vypise zadany text pozpatku po pismenech.
Zadejte text:  Dobry den
Text pozpatku: ned yrboD
.EE]=])
