# The parts that several manual pages share: the rules of the answers, and the codes.

set(NUMBER_ANSWERS [=[
A number answer is a whole number from \-2147483648 to 2147483647, in decimal with
an optional sign
.RB ( 42 ,
.BR +7 ,
.BR \-0012 ),
or in hexadecimal after a
.B $
.RB ( $1F ,
.BR \-$10 ,
.B $FFFFFFFF
for \-1).
Blanks, tabs and empty lines before it are passed over, so an empty answer brings no
new prompt: the number is still awaited.
The number is the run of bytes up to the next blank or line end, at most 32 bytes;
the rest of its line is ignored
.RB ( "12 34"
gives 12), also the rest of a longer run, without a word: 300 zeros and a 5 read
as 0.
A run that is not such a number
.RB ( 12abc ,
.BR 1.5 ,
.BR 1,5 ,
.BR \-\-3 )
ends the program with status 106.]=])

set(TEXT_ANSWERS [=[
A text answer is one line.
Only its first 255 bytes are kept; the rest of the line is lost.
Texts are bytes: a letter with a diacritic takes two bytes in UTF-8.]=])

set(TEXT_NOT_GIVEN "A text not given is the empty text.")

set(POWER_NOT_GIVEN [=[
A number not given reads as 0: an empty input computes 0^0, an input with X alone
computes X^0.]=])

set(STATUS_106 [=[.TP
.B 106
an answer is not a whole number in the accepted form and range
]=])

set(STATUS_100 [=[.TP
.B 100
the input ended before a usable answer
]=])

set(STATUS_202 [=[.TP
.B 202
the stack budget of 16384 bytes is exhausted
]=])

# Every page, for SEE ALSO.
list(TRANSFORM CONSOLE_PROGRAMS PREPEND ".BR " OUTPUT_VARIABLE ALL_PAGES)
list(TRANSFORM ALL_PAGES APPEND " (1)")
list(JOIN ALL_PAGES ",\n" ALL_PAGES)
