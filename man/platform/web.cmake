# The parts of the pages that differ between the platforms: the web page's.

set(PLATFORM_INTERRUPT "Ctrl-C")

set(PLATFORM_FIRST_FEW [=[
the output taken as a file, and Ctrl\-C after a moment.]=])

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
At the terminal, Ctrl-Z then Enter types the byte 26; Ctrl+I, or the Tab key under
the terminal, types a tab (the Tab key itself moves on to the page's next control).]=])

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
