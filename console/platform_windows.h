// The seam of platform_windows.cpp for its tests: a test puts a read that gives what
// Windows gives in the place of the console's own, and sees what the library makes of
// it.
#pragma once

// One read of a console: whether it succeeded, how many bytes it gave, and the error
// the system had to say (ERROR_SUCCESS after a success that it says nothing of).
using ConsoleReader = bool (*)(unsigned char* bytes, int size, unsigned long* got, unsigned long* error);

// From now on standard input is read as a console, through reader.
void read_standard_input_as_console(ConsoleReader reader);
