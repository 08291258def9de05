// The floor that the output rule sets: streams the bytes of a file to standard output
// in blocks of 128 bytes as it reads them, one write each, and does nothing else.
//
//   floor_writer FILE [NANOSECONDS]
//
// With NANOSECONDS, it first spends that long busy before each write: a writer whose
// own work per block costs so much, to show what such work costs through a pipe.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace {

constexpr std::size_t block = 128;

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

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 2 && argc != 3) {
        std::fprintf(stderr, "usage: floor_writer FILE [NANOSECONDS]\n");
        return 2;
    }
    if (argc == 3)
        work_per_block = std::chrono::nanoseconds{std::atol(argv[2])};
    const int file = open(argv[1], O_RDONLY);
    if (file < 0) {
        std::perror(argv[1]);
        return 1;
    }
    static char chunk[1 << 16];
    std::size_t held = 0;
    for (ssize_t n; (n = read(file, chunk + held, sizeof chunk - held)) > 0;) {
        held += static_cast<std::size_t>(n);
        std::size_t at = 0;
        for (; held - at >= block; at += block)
            if (!write_block(chunk + at, block))
                return 1;
        std::memmove(chunk, chunk + at, held - at);
        held -= at;
    }
    return held == 0 || write_block(chunk, held) ? 0 : 1;
}
