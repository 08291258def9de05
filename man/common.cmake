# The parts that several manual pages share: the rules of the answers, and the codes.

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

if(EMSCRIPTEN)

set(PLATFORM_INTERRUPT "Ctrl-C")

set(PLATFORM_FIRST_FEW [=[
the output taken as a file, and Ctrl\-C after a moment]=])

set(PLATFORM_LINE_ENDS [=[
At the page's terminal, Enter ends a line: a typed line arrives with CR LF, as at a
Windows console, and Backspace edits it.
The answers of the page's text box are lines with CR LF line ends too.
A file of answers is given byte for byte: a line ends with CR (byte 13), an LF
(byte 10) right after the CR belongs to the same line end, and a lone LF is an
ordinary byte, so a file with LF line ends is one line.
A CR ends its line at once: the program acts on a line as soon as its CR has come.]=])

set(PLATFORM_STANDARD_INPUT [=[
Standard input is the page's terminal, or the answers given: a file chosen, or the
text box, read as a file is read.
No other program reads on after it.]=])

set(PLATFORM_END_OF_INPUT [=[
The input ends at the end of the answers given, or at a Ctrl-Z byte (26), after which
nothing is read.
At the terminal, Ctrl-Z then Enter types the byte 26.]=])

set(PLATFORM_OUTPUT [=[
To the page's terminal, a character device, every output operation reaches the screen
before the next one, so each prompt is there before the program reads.
Taken as a file, output is collected in blocks of 128 bytes, each passed on when it is
full, and the last when the program ends; the page then offers the bytes to download,
and to view with every CR, LF and other control byte shown.
Output taken as a file may hold 256 MB: beyond, the program ends with status 101, as
on a full disk.
.PP
Every output line ends with CR LF.]=])

set(PLATFORM_REQUESTS_TO_END [=[
.SH CTRL-C
Ctrl-C, typed at the terminal or from the page's button, passes on all output
collected so far and ends the program with exit status 255.
One repeated while the output still moves changes nothing; once the output has taken
no byte for half a second since the first or since it last moved, a repeated one ends
the program at once, dropping what could not be passed on.
Starting another program, reloading the page or closing it ends the one that runs.]=])

set(PLATFORM_FAILURE_STATUSES "")

set(PLATFORM_LOCATION [=[
The offset is counted in the code of the program's module.
With the build's debug information,
.BR build\-web/debug/@PROGRAM@.debug.wasm ,
.B "emsymbolizer.py"
of that offset (Debian's emscripten has it in
.IR /usr/share/emscripten )
names the source line.]=])

elseif(WIN32)

set(PLATFORM_INTERRUPT "Ctrl-C or Ctrl-Break")

set(PLATFORM_FIRST_FEW [=[
.BR "| more" ,
which shows them a screen at a time (Q stops it)]=])

set(PLATFORM_LINE_ENDS [=[
At the console, Enter ends a line: a typed line arrives with CR LF.
In a file or a pipe a line ends with CR (byte 13), and an LF (byte 10) right after
the CR belongs to the same line end: the CR LF line ends of Notepad and of
.B echo
in
.B cmd.exe
are right.
A lone LF is an ordinary byte there: a file with LF line ends, as some editors and
tools write, is one line.
A CR ends its line at once: the program acts on a line as soon as its CR has come.]=])

set(PLATFORM_STANDARD_INPUT [=[
A file given as standard input is left just after the last byte the program used (the
LF of its last line end included), however the program ends, so the next program
reading the same file, as in
.B "(power_linear & reverse_words) < answers.txt"
in
.BR cmd.exe ,
starts there.
A pipe cannot be given back: a program may take more of a piped input than it uses.]=])

set(PLATFORM_END_OF_INPUT [=[
The input ends when standard input has no more bytes or at a Ctrl-Z byte (26), after
which nothing is read.
At the console, Ctrl-Z then Enter types the byte 26.]=])

set(PLATFORM_OUTPUT [=[
To the console or another character device
.RB ( NUL ,
a serial or printer port), every output operation is passed on before the next one,
so each prompt is on the screen before the program reads.
.B NUL
is a character device too, which makes it a slow place to time a program; use a
file.
To a file or a pipe, output is collected in blocks of 128 bytes, each passed on when
it is full, and the last when the program ends: through a pipe, a prompt may wait in
the block, so give the answers on standard input when the output goes to a pipe.
.PP
Every output line ends with CR LF.
A reader that goes away ends the program with status 32 and no message it could see.]=])

set(PLATFORM_REQUESTS_TO_END [=[
.SH CTRL-C AND CLOSING
Ctrl-C and Ctrl-Break pass on all output collected so far, waiting for the output as
long as it takes, and end the program with exit status 255.
One of them repeated while the output still moves changes nothing; once the output
has taken no byte for half a second since the first or since it last moved (a reader
that does not read, or reads too slowly for a write to end), a repeated one ends the
program at once, dropping what could not be passed on.
.PP
Closing the console window, logging off and shutting down pass the collected output
on the same way; the program then ends as Windows ends a console program for them,
with the exit code 0xC000013A (STATUS_CONTROL_C_EXIT).
Windows waits only a few seconds for that (five for a window closed).]=])

set(PLATFORM_FAILURE_STATUSES [=[
.TP
.I other
a failed read or write, with the number that a POSIX system gives for the same
failure: 5 a device error, 9 no such standard handle, 12 no memory for it, 13 access
denied, 22 an invalid parameter, 28 a device with no room, 32 the reader of a pipe has
gone, 38 a handle that cannot be read or written that way, 104 a connection broken;
254 any other failure]=])

set(PLATFORM_LOCATION [=[
The offset is counted from the image's base, which
.B "x86_64\-w64\-mingw32\-objdump \-p"
shows as ImageBase.
With the program of the same build that keeps its debug information (the programs
in the zip are stripped),
.B "x86_64\-w64\-mingw32\-addr2line \-e @PROGRAM@.exe"
of the base plus the offset, less one, as one hexadecimal number, names the source
line.]=])


else()

set(PLATFORM_INTERRUPT "Ctrl-C")

set(PLATFORM_FIRST_FEW [=[
.B "| head \-n 40"]=])

set(PLATFORM_LINE_ENDS [=[
At a terminal, Enter ends a line.
In a file or a pipe a line ends with CR (byte 13), and an LF (byte 10) right after
the CR belongs to the same line end: give answers as CR LF, for example with
.B printf \(aq...\er\en\(aq
or a text file converted by
.BR "sed \(aqs/$/\er/\(aq" .
A lone LF is an ordinary byte there: the LF line ends of
.BR echo ,
a here-document or most editors make the rest of the input one line.
A CR ends its line at once: the program acts on a line as soon as its CR has come.
.PP
At a terminal outside canonical mode
.RB ( "stty \-icanon" ,
as some programs leave it), Enter still ends a line, Ctrl-D is an ordinary byte,
and a read that finds nothing typed waits.
A terminal that sends Enter as CR
.RB ( "stty raw" )
may send an LF after it, at once or a moment later: that LF belongs to the line end,
as in a pipe.]=])

set(PLATFORM_STANDARD_INPUT [=[
A file given as standard input is left just after the last byte the program used (the
LF of its last line end included), however the program ends, so the next program
reading the same file, as in
.BR "{ power_linear; reverse_words; } < answers" ,
starts there.
A pipe cannot be given back: a program may take more of a piped input than it uses.]=])

set(PLATFORM_END_OF_INPUT [=[
The input ends when standard input has no more bytes (Ctrl-D at the start of a line
at a terminal) or at a Ctrl-Z byte (26), after which nothing is read.
Ctrl-D in the middle of a line passes the typed text on without a line end.
At a terminal Ctrl-V Ctrl-Z types the byte 26.]=])

set(PLATFORM_OUTPUT [=[
To a terminal or another character device, every output operation is passed on
before the next one, so each prompt is on the screen before the program reads.
.I /dev/null
is a character device too, which makes it a slow place to time a program; use a file
or
.BR "| cat > /dev/null" .
To a file or a pipe, output is collected in blocks of 128 bytes, each passed on when
it is full, and the last when the program ends: through a pipe, a prompt may wait in
the block, so give the answers on standard input when the output goes to a pipe.
.PP
Every output line ends with CR LF, in files and pipes too: tools that expect lone LF
line ends need
.B tr \-d \(aq\er\(aq
first.
A reader that goes away, as
.B head
does, ends the program with status 32 and no message it could see.]=])

set(PLATFORM_REQUESTS_TO_END [=[
.SH SIGNALS
Ctrl-C (SIGINT) passes on all output collected so far, waiting for the output as long
as it takes, and ends the program with exit status 255; as the program is not ended
by the signal, the shell's next prompt follows on the same line.
SIGTERM, SIGHUP and the other signals that end a program by default (SIGXCPU,
SIGALRM, SIGVTALRM, SIGPROF, SIGUSR1, SIGUSR2, SIGPWR, SIGPOLL, SIGSTKFLT) pass the
output on the same way and then end the program by the signal itself.
A request repeated while the output still moves changes nothing, as when
.B timeout
sends its signal twice; a reader that goes on reading, however slowly, moves it, though
the program's own write waits.
Once nothing has moved for half a second since the first request or since it last
moved (a pager waiting for a key, a stopped reader), a repeated one ends the program
at once, dropping what could not be passed on.
A program started with one of these signals ignored or blocked keeps it so.
SIGQUIT (Ctrl-\e) keeps its default: the program ends at once, with a core dump.
Ctrl-Z at a terminal suspends the program as usual.]=])

set(PLATFORM_FAILURE_STATUSES [=[
.TP
.I other
the system's error number for a failed read or write, for example 21 when standard
input is a folder, 32 when the reader of a pipe has gone; but the three numbers that
equal codes above are given 50 above them: 150 for ENETDOWN (a network link gone
down), 151 for ENETUNREACH (no route to the network), 156 for EISCONN]=])

set(PLATFORM_LOCATION [=[
With the package of the debug information installed
.RB ( console\-exercises\-dbgsym ),
.B "addr2line \-e /usr/bin/@PROGRAM@"
of one less than that offset, as one hexadecimal number, names the source line.]=])

endif()
