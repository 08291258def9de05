// The ends of a program above the platform (ending.h).
#include "ending.h"

#include "error_codes.h"
#include "input.h"
#include "platform.h"

const void* console_detail::operation_caller = nullptr;

namespace {

constexpr int interrupt_status = 255;
constexpr int collision_offset = 50;

const InputStream* given_back = nullptr;

// The LF right after the last line-ending CR belongs to that line end: it counts as
// used, looked at or not (a seekable input never makes the look wait).
void give_back_input()
{
    const std::int64_t start = input_start();
    if (given_back == nullptr || start < 0)
        return;
    const std::int64_t resume_mark = resume_mark_now(*given_back);
    std::int64_t used = start + used_bytes(resume_mark);
    unsigned char byte = 0;
    if (lf_may_follow(resume_mark) && input_byte_at(used, byte) && byte == line_feed)
        ++used;
    move_input_to(used);
}

}  // namespace

void give_back_at_every_end(const InputStream& input) { given_back = &input; }

void end_with_status(int status)
{
    say_what_was_measured();
    give_back_input();
    before_own_end();
    exit_process(status);
}

void end_as_requested(int request)
{
    give_back_input();
    if (is_interrupt(request))
        exit_process(interrupt_status);
    exit_by_request(request);
}

int failure_code(int error)
{
    const bool collides = error == error_input_ended || error == error_short_write || error == error_bad_number;
    return collides ? error + collision_offset : error;
}

int write_failure_code(int error, bool no_room, bool to_device)
{
    return no_room && !to_device ? error_short_write : failure_code(error);
}
