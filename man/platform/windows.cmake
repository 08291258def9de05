# The parts of the pages that differ between the platforms: Windows'.

set(PLATFORM_INTERRUPT "Ctrl-C or Ctrl-Break")

set(PLATFORM_FIRST_FEW [=[
.BR "| more" ,
which shows them a screen at a time (Q stops it).]=])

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
