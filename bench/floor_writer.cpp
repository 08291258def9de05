// The floor that the output rule sets: writes the bytes of a file to standard output
// in blocks of 128 bytes, one write each, and nothing else.
#include <cstdio>
#include <fcntl.h>
#include <unistd.h>
#include <vector>

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: floor_writer FILE\n");
        return 2;
    }
    const int file = open(argv[1], O_RDONLY);
    if (file < 0) {
        std::perror(argv[1]);
        return 1;
    }
    std::vector<char> bytes;
    char chunk[1 << 16];
    for (ssize_t n; (n = read(file, chunk, sizeof chunk)) > 0;)
        bytes.insert(bytes.end(), chunk, chunk + n);
    for (std::size_t at = 0; at < bytes.size(); at += 128) {
        const std::size_t size = bytes.size() - at < 128 ? bytes.size() - at : 128;
        if (write(STDOUT_FILENO, bytes.data() + at, size) != static_cast<ssize_t>(size))
            return 1;
    }
    return 0;
}
