// The floor that the output rule sets: streams the bytes of a file to standard output
// in blocks of 128 bytes as it reads them, one write each, and does nothing else.
//
//   floor_writer FILE [NANOSECONDS]
//   floor_writer --lines FILE
//
// With NANOSECONDS, it first spends that long busy before each write: a writer whose
// own work per block costs so much, to show what such work costs through a pipe. With
// --lines, each block is a line, up to and including its LF: to a character device,
// the legal writes of a program that writes a line in one operation, and no fewer.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace {

constexpr std::size_t block = 128;
bool by_lines = false;
char chunk[1 << 16];

std::chrono::nanoseconds work_per_block{0};

void work()
{
    if (work_per_block.count() == 0)
        return;
    const auto until = std::chrono::steady_clock::now() + work_per_block;
    while (std::chrono::steady_clock::now() < until) {}
}

bool write_block(const char* bytes, std::size_t size)
{
    work();
    return write(STDOUT_FILENO, bytes, size) == static_cast<ssize_t>(size);
}

// The size of the whole block at the start of the bytes held, or 0 while it is not
// all there; a line longer than the bytes held at once is written in pieces.
std::size_t next_block(const char* bytes, std::size_t held)
{
    if (!by_lines)
        return held >= block ? block : 0;
    const void* const line_feed = std::memchr(bytes, '\n', held);
    if (line_feed != nullptr)
        return static_cast<std::size_t>(static_cast<const char*>(line_feed) - bytes) + 1;
    return held == sizeof chunk ? held : 0;
}

}  // namespace

int main(int argc, char** argv)
{
    by_lines = argc == 3 && std::strcmp(argv[1], "--lines") == 0;
    if (argc != 2 && argc != 3) {
        std::fprintf(stderr, "usage: floor_writer FILE [NANOSECONDS]\n       floor_writer --lines FILE\n");
        return 2;
    }
    if (argc == 3 && !by_lines)
        work_per_block = std::chrono::nanoseconds{std::atol(argv[2])};
    const char* const path = by_lines ? argv[2] : argv[1];
    const int file = open(path, O_RDONLY);
    if (file < 0) {
        std::perror(path);
        return 1;
    }
    std::size_t held = 0;
    for (ssize_t n; (n = read(file, chunk + held, sizeof chunk - held)) > 0;) {
        held += static_cast<std::size_t>(n);
        std::size_t at = 0;
        for (std::size_t size; (size = next_block(chunk + at, held - at)) > 0; at += size)
            if (!write_block(chunk + at, size))
                return 1;
        std::memmove(chunk, chunk + at, held - at);
        held -= at;
    }
    return held == 0 || write_block(chunk, held) ? 0 : 1;
}
