set(PAGE_SUMMARY "a line with every run of blanks squeezed to one blank")
set(PAGE_DESCRIPTION [=[
.B squeeze_spaces
writes an empty line and the title
.BR "Program odstrani ze zadaneho textu vicenasobne mezery." ,
asks for a line with
.BR "Zadejte text:  " ,
and writes
.B "Upraveny text: "
and the line with every run of blanks squeezed to one blank.
Only the blank counts; tabs stay as they are.]=])
set(PAGE_EXAMPLE [=[
.EX
$ printf \(aqDobry  den   svete\er\en\(aq | squeeze_spaces

Program odstrani ze zadaneho textu vicenasobne mezery.
Zadejte text:  Upraveny text: Dobry den svete
.EE]=])
set(PAGE_ANSWERS_FILE line.txt)
set(PAGE_EXAMPLE_WEB [=[
@TYPED_AT_THE_PAGE@
.EX

Program odstrani ze zadaneho textu vicenasobne mezery.
Zadejte text:  Dobry  den   svete
Upraveny text: Dobry den svete
.EE]=])
