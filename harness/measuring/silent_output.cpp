// The output of a measuring build whose output operations do nothing, linked in the
// place of the library's own output: the search alone.
#include "output.h"
#include "requests.h"

void start_output(bool) {}
void put_field(const unsigned char*, int, int) {}
void put_number(std::uint64_t, bool, int) {}
void put_byte(unsigned char, int) {}
void put_line_end() {}
void end_with_error(int code) { end_with_report(code); }
