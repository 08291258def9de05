// The run-time error report, formatted into memory (format.h).
#include "format.h"

#include <cstring>

// Writes 14 + 3 + 4 + 9 + 3 = 33 bytes, report_size, with no terminating zero; out must have room
// for them.
int format_report(std::uint8_t code, std::uint32_t location, unsigned char* out)
{
    static const char hex[] = "0123456789ABCDEF";
    unsigned char* at = out;
    const auto put = [&at](const char* text) {
        const std::size_t size = std::strlen(text);
        std::memcpy(at, text, size);
        at += size;
    };
    put("Runtime error ");
    *at++ = static_cast<unsigned char>('0' + code / 100);
    *at++ = static_cast<unsigned char>('0' + code / 10 % 10);
    *at++ = static_cast<unsigned char>('0' + code % 10);
    put(" at ");
    // Highest four bits first, leading zeros kept; the colon follows the fourth digit: 0x0001A2B4
    // becomes 0001:A2B4.
    for (int shift = 28; shift >= 0; shift -= 4) {
        *at++ = static_cast<unsigned char>(hex[(location >> shift) & 0xF]);
        if (shift == 16)
            *at++ = ':';
    }
    put(".\r\n");
    return static_cast<int>(at - out);
}
