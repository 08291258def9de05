// The output of a measuring build whose output operations do nothing, linked in the
// place of the library's own output: the search alone.
#include "output.h"
#include "requests.h"

unsigned char* console_detail::block_full_at = console_detail::collected_bytes + console_detail::block_size;

void start_output(bool) {}

// A field that the inline path leaves, or a block it fills: it and what short ones
// collected are dropped.
int put_any_field(const unsigned char*, int, int)
{
    publish_collected(0);
    return 0;
}
int console_detail::collect_whole(const unsigned char*, int)
{
    publish_collected(0);
    return 0;
}
int console_detail::pass_full_block()
{
    publish_collected(0);
    return 0;
}
int put_number(std::uint64_t, bool, int) { return 0; }
int put_byte(unsigned char, int) { return 0; }
int put_line_end() { return 0; }
void end_with_error(int code) { end_with_report(code); }
