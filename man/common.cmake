# The parts that several manual pages share: the rules of the answers, and the codes.

# How the pages of this language are made: numbers grouped by commas, rendered as
# ASCII; the heading of their statuses, which the web page's catalog reads.
set(DIGIT_SEPARATOR ",")
set(PAGE_RENDER -Tascii)
set(EXIT_STATUS_HEADING "EXIT STATUS")

# The facts that pages share, the same in every language; the stack budget as the
# library declares it.
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/console/stack_budget.h)
file(STRINGS ${PROJECT_SOURCE_DIR}/console/stack_budget.h budget_line REGEX "^constexpr int stack_budget = [0-9]+;")
string(REGEX MATCH "= ([0-9]+)" budget_match "${budget_line}")
set(STACK_BUDGET "${CMAKE_MATCH_1}")
if(NOT STACK_BUDGET MATCHES "^[0-9]+$")
  message(FATAL_ERROR "the stack budget is not declared in console/stack_budget.h as the manual pages read it")
endif()

set(TYPED_AT_THE_PAGE "Typed at the page's terminal:")
# The start of every call trace line, by which the web page finds them.
set(TRACE_LINE_START "Volana fukce ")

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
the stack budget of @STACK_BUDGET@ bytes is exhausted
]=])

# Every page, for SEE ALSO.
list(TRANSFORM CONSOLE_PROGRAMS PREPEND ".BR " OUTPUT_VARIABLE ALL_PAGES)
list(TRANSFORM ALL_PAGES APPEND " (1)")
list(JOIN ALL_PAGES ",\n" ALL_PAGES)

# ---- The parts that differ between the platforms ----

include(${CMAKE_CURRENT_LIST_DIR}/platform/${CONSOLE_PLATFORM}.cmake)
