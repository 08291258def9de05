#include "format.h"

#include <cstring>

int decimal_size(std::uint64_t magnitude)
{
    int size = 1;
    for (; magnitude >= 10; magnitude /= 10)
        ++size;
    return size;
}

int format_number(std::uint64_t magnitude, bool negative, unsigned char* out_end)
{
    // Two digits at a time: numbers are written often, and most are short.
    static const char pairs[] = "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
                                "40414243444546474849505152535455565758596061626364656667686970717273747576777879"
                                "8081828384858687888990919293949596979899";
    unsigned char* at = out_end;
    while (magnitude >= 100) {
        const auto pair = static_cast<unsigned>(magnitude % 100) * 2;
        magnitude /= 100;
        *--at = static_cast<unsigned char>(pairs[pair + 1]);
        *--at = static_cast<unsigned char>(pairs[pair]);
    }
    if (magnitude >= 10) {
        *--at = static_cast<unsigned char>(pairs[magnitude * 2 + 1]);
        *--at = static_cast<unsigned char>(pairs[magnitude * 2]);
    } else {
        *--at = static_cast<unsigned char>('0' + magnitude);
    }
    if (negative)
        *--at = '-';
    return static_cast<int>(out_end - at);
}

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
    for (int shift = 28; shift >= 0; shift -= 4) {
        *at++ = static_cast<unsigned char>(hex[(location >> shift) & 0xF]);
        if (shift == 16)
            *at++ = ':';
    }
    put(".\r\n");
    return static_cast<int>(at - out);
}
