# The facts, the same in the page of every language; the counts of PAGE_FACTS are
# grouped as the language groups digits.
set(TOURS_OF_5 304)
set(TOURS_OF_6 524486)
# Size 7's tours a second through a pipe, the least and the most the benchmark gave
# over the days measured, as the host's load moved them.
set(TOURS_A_SECOND_LEAST 240000)
set(TOURS_A_SECOND_MOST 980000)
set(MEASURED_FROM 2027-01-01)
set(MEASURED_ON 2027-01-04)
set(PAGE_FACTS TOURS_OF_5 TOURS_OF_6 TOURS_A_SECOND_LEAST TOURS_A_SECOND_MOST)
# The web page draws the tours, read from their blocks by the end of their title.
set(PAGE_PICTURE tours)
set(PAGE_READS ". reseni")

set(PAGE_SUMMARY "every knight's tour from the corner of a square board")
set(PAGE_DESCRIPTION [=[
.B knight_tours
asks for the size of a square board,
.BR "Zadej velikost pole (min. 4, max. 8): " ,
and writes every knight's tour that begins in the corner (column 1, row 1), each the
moment it is found: an empty line, the line
.RI \(dq N "@PAGE_READS@\(dq,"
and the board, one row per line, each cell the step at which the knight entered it,
right-aligned in three columns.
An open tour counts: the last cell need not be a move away from the first.
The moves are tried in a fixed order, so the tours and their numbers are the same in
every run.
At the end it writes
.RI \(dq "Nalezeno celkem " N " reseni.\(dq"
.PP
Size 4 has no tour, size 5 has @TOURS_OF_5@, size 6 has @TOURS_OF_6@; sizes 7 and 8
have more tours than any run lives to write (@TOURS_A_SECOND_LEAST@ to
@TOURS_A_SECOND_MOST@ of size 7 a second through a pipe, as measured from @MEASURED_FROM@ to
@MEASURED_ON@): end them
with Ctrl-C, or take the first few with
@PLATFORM_FIRST_FEW@]=])
set(PAGE_ANSWERS "${NUMBER_ANSWERS}
.PP
A number below 4 or above 8 brings the prompt back.")
set(PAGE_END_OF_INPUT [=[
When the input ends before a size from 4 to 8, the program ends with the report
for status 100, rather than asking for ever.]=])
set(PAGE_STATUSES "${STATUS_100}${STATUS_106}")
set(PAGE_EXAMPLE [=[
.EX
$ printf \(aq5\er\en\(aq | knight_tours > tours.txt
$ tail \-c 29 tours.txt
Nalezeno celkem 304 reseni.
.EE]=])
set(PAGE_EXAMPLE_WINDOWS [=[
.EX
C:\eexercises> type answers.txt
5
C:\eexercises> type answers.txt | knight_tours > tours.txt
C:\eexercises> findstr Nalezeno tours.txt
Nalezeno celkem 304 reseni.
.EE]=])
set(PAGE_EXAMPLE_WEB [=[
@TYPED_AT_THE_PAGE@
.EX
Zadej velikost pole (min. 4, max. 8): 4
Nalezeno celkem 0 reseni.
.EE
.PP
@PAGE_EXAMPLE_WEB_NOTE@]=])
set(PAGE_EXAMPLE_WEB_NOTE [=[
With the answer 5 in the text box and the output taken as a file, the output ends with the line
.BR "Nalezeno celkem @TOURS_OF_5@ reseni." ]=])
