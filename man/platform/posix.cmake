# The parts of the pages that differ between the platforms: a POSIX system's (Linux).

set(PLATFORM_INTERRUPT "Ctrl-C")

set(PLATFORM_FIRST_FEW [=[
.BR "| head \-n 40" .]=])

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
