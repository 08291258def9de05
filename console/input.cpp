// The byte rules of standard input (input.h): lines and whole numbers taken from the
// bytes held, reading more only when a rule needs the next byte.
#include "input.h"

#include <charconv>
#include <cstring>

namespace {

constexpr int end_of_input = -1;
constexpr int longest_number_run = 32;
constexpr unsigned char blank = 32;

// The next byte without taking it, reading more only when none is held.
int look(InputStream& input)
{
    if (input.ended)
        return end_of_input;
    if (input.next == input.end) {
        input.next = 0;
        input.end = input.fill(input.bytes, static_cast<int>(sizeof input.bytes));
        if (input.end <= 0) {
            input.failure = -input.end;
            input.end = 0;
            input.ended = true;
            return end_of_input;
        }
    }
    const unsigned char byte = input.bytes[input.next];
    if (byte == ctrl_z) {
        input.ended = true;  // never taken: every later look meets it again
        return end_of_input;
    }
    return byte;
}

// Each change of the resume mark is one store (input.h).
void mark(InputStream& input, std::int64_t change)
{
    __atomic_store_n(&input.resume_mark, input.resume_mark + change, __ATOMIC_RELAXED);
}

void take(InputStream& input, int count = 1)
{
    input.next += count;
    mark(input, 2 * std::int64_t{count});
}

// A CR ends its line at once. The LF that may directly follow belongs to that line
// end; nothing needs it until the next read, which takes it first, so that a line is
// acted on without waiting for one more byte. This holds at a terminal too, where the
// LF may come in a later read than its CR.
void take_line_ending_cr(InputStream& input)
{
    ++input.next;
    mark(input, 2 + 1);
}

void take_pending_lf(InputStream& input)
{
    if (!lf_may_follow(input.resume_mark))
        return;
    // The look may read: until it is done, the LF still counts as the line end's, and
    // after a failed read, as the program ends, too.
    const bool lf = look(input) == line_feed;
    if (input.failure != 0)
        return;
    if (lf)
        ++input.next;
    mark(input, lf ? +1 : -1);
}

// The first of the bytes held from the next on that is byte, or the end of those held.
const unsigned char* first_held(const InputStream& input, unsigned char byte, const unsigned char* end)
{
    const unsigned char* const from = input.bytes + input.next;
    const void* const found = std::memchr(from, byte, static_cast<std::size_t>(end - from));
    return found != nullptr ? static_cast<const unsigned char*>(found) : end;
}

// Takes the rest of a line that nothing keeps, by the bytes held at a time: the line
// end is found with memchr, many times faster than byte by byte.
void skip_rest_of_line(InputStream& input)
{
    while (look(input) != end_of_input) {
        const unsigned char* stop = first_held(input, carriage_return, input.bytes + input.end);
        if (input.lf_ends_line)
            stop = first_held(input, line_feed, stop);
        stop = first_held(input, ctrl_z, stop);
        take(input, static_cast<int>(stop - (input.bytes + input.next)));
        if (stop == input.bytes + input.end || *stop == ctrl_z)
            continue;  // more to read, or the end of the input met by the next look
        if (*stop == carriage_return)
            take_line_ending_cr(input);
        else
            take(input);
        return;
    }
}

// Takes bytes up to and including the line end; keeps the first 255 in target.
void take_rest_of_line(InputStream& input, ShortText* target)
{
    for (;;) {
        if (target == nullptr || target->length == short_text_capacity) {
            skip_rest_of_line(input);
            return;
        }
        const int byte = look(input);
        if (byte == end_of_input)
            return;
        if (byte == carriage_return) {
            take_line_ending_cr(input);
            return;
        }
        take(input);
        if (byte == line_feed && input.lf_ends_line)
            return;
        target->chars[target->length++] = static_cast<unsigned char>(byte);
    }
}

// The value of a run of at most 32 bytes in either number form, if it is one: an
// optional sign, then "$" and hexadecimal digits or decimal digits alone.
std::optional<std::int32_t> parse_number(const unsigned char* run, int size)
{
    const char* at = reinterpret_cast<const char*>(run);
    const char* const end = at + size;
    const bool negative = at < end && *at == '-';
    if (at < end && (*at == '-' || *at == '+'))
        ++at;
    const bool hexadecimal = at < end && *at == '$';
    if (hexadecimal)
        ++at;
    // Leading zeros are allowed; past these limits a number is out of range.
    std::uint64_t magnitude = 0;
    const auto [stop, error] = std::from_chars(at, end, magnitude, hexadecimal ? 16 : 10);
    const std::uint64_t limit = hexadecimal ? 0xFFFFFFFFu : (negative ? 2147483648u : 2147483647u);
    if (at == end || stop != end || error != std::errc{} || magnitude > limit)
        return std::nullopt;
    // Wrap-around on purpose: the bits are read as two's complement, then negated.
    const auto bits = static_cast<std::uint32_t>(magnitude);
    return static_cast<std::int32_t>(negative ? 0u - bits : bits);
}

}  // namespace

void take_line(InputStream& input, ShortText& target)
{
    take_pending_lf(input);
    target.length = 0;
    take_rest_of_line(input, &target);
}

std::optional<std::int32_t> take_number(InputStream& input)
{
    take_pending_lf(input);
    int byte = look(input);
    while (byte != end_of_input && byte <= blank) {
        take(input);
        byte = look(input);
    }
    if (byte == end_of_input)
        return 0;

    unsigned char run[longest_number_run];
    int size = 0;
    while (size < longest_number_run) {
        byte = look(input);
        if (byte == end_of_input || byte <= blank)
            break;
        run[size++] = static_cast<unsigned char>(byte);
        take(input);
    }
    const auto value = parse_number(run, size);
    if (value)
        take_rest_of_line(input, nullptr);
    return value;
}
