#include "input_model.h"

#include <algorithm>
#include <cstring>
#include <optional>

#include "input.h"

namespace {

// ---- The model ----

struct Model {
    std::string bytes;
    std::size_t piece;
    bool terminal;
    std::size_t next = 0;    // the first byte not used
    std::size_t looked = 0;  // how many bytes have been looked at
    bool ended = false;
    bool lf_may_follow = false;  // a CR ended the last line
};

// The byte at next, or -1 at the end of input (Ctrl-Z is the end, and stays it).
int look(Model& m)
{
    if (m.ended)
        return -1;
    if (m.next >= m.bytes.size() || m.bytes[m.next] == '\x1A') {
        m.looked = std::max(m.looked, std::min(m.next + 1, m.bytes.size()));
        m.ended = true;
        return -1;
    }
    m.looked = std::max(m.looked, m.next + 1);
    return static_cast<unsigned char>(m.bytes[m.next]);
}

// Every read first takes the LF that directly follows the CR of the last line end.
void take_pending_lf(Model& m)
{
    if (m.lf_may_follow && look(m) == '\n')
        ++m.next;
    m.lf_may_follow = false;
}

// Takes the rest of the line and gives its first 255 bytes.
std::string rest_of_line(Model& m)
{
    std::string line;
    for (int c = look(m); c >= 0; c = look(m)) {
        ++m.next;
        if (c == '\r') {
            m.lf_may_follow = true;  // the next read takes the LF, wherever it comes from
            break;
        }
        if (c == '\n' && m.terminal)
            break;
        if (line.size() < 255)
            line += static_cast<char>(c);
    }
    return line;
}

std::optional<std::int32_t> value_of(const std::string& run)
{
    std::size_t at = 0;
    bool negative = false;
    if (at < run.size() && (run[at] == '+' || run[at] == '-'))
        negative = run[at++] == '-';
    const bool hex = at < run.size() && run[at] == '$';
    if (hex)
        ++at;
    std::string digits = run.substr(at);
    if (digits.empty())
        return std::nullopt;
    for (char c : digits) {
        const bool decimal = c >= '0' && c <= '9';
        const bool letter = (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
        if (!(decimal || (hex && letter)))
            return std::nullopt;
    }
    digits.erase(0, std::min(digits.find_first_not_of('0'), digits.size()));
    if (digits.empty())
        digits = "0";
    if (hex) {
        if (digits.size() > 8)
            return std::nullopt;
        const auto bits = static_cast<std::uint32_t>(std::stoull(digits, nullptr, 16));
        return static_cast<std::int32_t>(negative ? 0u - bits : bits);
    }
    if (digits.size() > 10)
        return std::nullopt;
    const long long value = std::stoll(digits);
    if (value > (negative ? 2147483648LL : 2147483647LL))
        return std::nullopt;
    return static_cast<std::int32_t>(negative ? -value : value);
}

// A number, 0 at the end, or nothing when the run is not one.
std::optional<std::int32_t> model_number(Model& m)
{
    take_pending_lf(m);
    int c = look(m);
    while (c >= 0 && c <= ' ') {
        ++m.next;
        c = look(m);
    }
    if (c < 0)
        return 0;
    std::string run;
    while (run.size() < 32) {
        c = look(m);
        if (c < 0 || c <= ' ')
            break;
        run += static_cast<char>(c);
        ++m.next;
    }
    const auto value = value_of(run);
    if (value)
        rest_of_line(m);
    return value;
}

// ---- The library, fed from memory ----

struct Feed {
    const std::string* bytes;
    std::size_t at;
    std::size_t piece;
};
Feed feed;

int fill(unsigned char* out, int size)
{
    const std::size_t n = std::min({static_cast<std::size_t>(size), feed.piece, feed.bytes->size() - feed.at});
    std::memcpy(out, feed.bytes->data() + feed.at, n);
    feed.at += n;
    return static_cast<int>(n);
}

std::string shown(const std::optional<std::int32_t>& number) { return number ? std::to_string(*number) : "invalid"; }

}  // namespace

std::string compare_with_model(const std::uint8_t* data, std::size_t size)
{
    if (size < 3)
        return "";
    const std::size_t piece = data[0] >= 240 ? 4096 : data[0] % 16 + 1;
    const unsigned reads = data[1];
    const bool terminal = (data[2] & 1) != 0;
    const std::string bytes(reinterpret_cast<const char*>(data + 3), size - 3);

    static InputStream input;
    input = InputStream{};
    input.fill = fill;
    input.lf_ends_line = terminal;
    feed = Feed{&bytes, 0, piece};
    Model model{bytes, piece, terminal};

    for (int i = 0; i < 8; ++i) {
        const std::string read = "read " + std::to_string(i + 1);
        if ((reads >> i & 1) == 0) {
            ShortText line;
            take_line(input, line);
            take_pending_lf(model);
            const std::string expected = rest_of_line(model);
            if (std::string(text_bytes(line)) != expected)
                return read + ": line differs";
        } else {
            const auto number = take_number(input);
            const auto expected = model_number(model);
            if (number != expected)
                return read + ": number " + shown(number) + ", model " + shown(expected);
            if (!number)
                break;  // the program ends here
        }
        const std::size_t used = feed.at - static_cast<std::size_t>(input.end - input.next);
        const auto counted = static_cast<std::size_t>(used_bytes(input.resume_mark));
        if (used != model.next || counted != model.next)
            return read + ": used " + std::to_string(used) + " bytes, counted " + std::to_string(counted) + ", model "
                + std::to_string(model.next);
        if (lf_may_follow(input.resume_mark) != model.lf_may_follow)
            return read + ": a pending LF differs";
        if (input.ended != model.ended)
            return read + ": end of input differs";
        // In pieces of one byte, a byte is fetched only when a rule looks at it.
        if (piece == 1 && feed.at != model.looked)
            return read + ": looked at " + std::to_string(feed.at) + " bytes, model " + std::to_string(model.looked);
    }
    return "";
}
