// The ends of a program above the platform (ending.h): the report written where an
// error was raised, and the exit status.
#include "ending.h"

#include "format.h"
#include "platform.h"

const void* console_detail::operation_caller = nullptr;

void end_with_status(int status)
{
    say_what_was_measured();
    end_process(status);
}

void end_with_report(int code)
{
    begin_report();
    unsigned char report[report_size];
    const int size
        = format_report(static_cast<std::uint8_t>(code), image_offset(console_detail::operation_caller), report);
    (void)write_output(report, size);
    end_with_status(code);
}
