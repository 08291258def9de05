// The files and connections that tests give programs, and read back.
#include "files.h"

#include <cerrno>
#include <cstring>
#include <arpa/inet.h>
#include <filesystem>
#include <fstream>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sstream>
#include <stdexcept>
#include <sys/socket.h>
#include <unistd.h>

void fail_with_errno(const std::string& what) { throw std::runtime_error(what + ": " + std::strerror(errno)); }

// A TCP connection on the loopback with the segment size of an Ethernet link and
// small buffers, so that the program's writes meet a full socket soon and a socket
// that takes part of a write: gives the near end (for the program) and the far end.
std::pair<int, int> loopback_connection()
{
    const int listener = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t size = sizeof address;
    if (listener < 0 || bind(listener, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0
        || listen(listener, 1) != 0 || getsockname(listener, reinterpret_cast<sockaddr*>(&address), &size) != 0)
        fail_with_errno("listen");
    const int segment = 1448, send_buffer = 16384, receive_buffer = 4096;
    setsockopt(listener, IPPROTO_TCP, TCP_MAXSEG, &segment, sizeof segment);
    const int near_end = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    setsockopt(near_end, IPPROTO_TCP, TCP_MAXSEG, &segment, sizeof segment);
    setsockopt(near_end, SOL_SOCKET, SO_SNDBUF, &send_buffer, sizeof send_buffer);
    if (connect(near_end, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0)
        fail_with_errno("connect");
    const int far_end = accept4(listener, nullptr, nullptr, SOCK_CLOEXEC);
    if (far_end < 0)
        fail_with_errno("accept");
    setsockopt(far_end, SOL_SOCKET, SO_RCVBUF, &receive_buffer, sizeof receive_buffer);
    close(listener);
    return {near_end, far_end};
}

std::string temporary_path(const std::string& name)
{
    static std::string folder;
    if (folder.empty()) {
        char pattern[] = "/tmp/console-tests-XXXXXX";
        if (mkdtemp(pattern) == nullptr)
            fail_with_errno("mkdtemp");
        folder = pattern;
        static struct Remover {
            ~Remover()
            {
                std::error_code ignored;
                std::filesystem::remove_all(folder, ignored);
            }
        } remover;
    }
    static int serial = 0;
    return folder + "/" + std::to_string(++serial) + "-" + name;
}

std::string file_holding(const std::string& name, const std::string& bytes)
{
    const std::string path = temporary_path(name);
    std::ofstream(path, std::ios::binary) << bytes;
    return path;
}

std::string read_file(const std::string& path)
{
    std::ifstream file(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << file.rdbuf();
    return bytes.str();
}

std::string read_all(int descriptor)
{
    std::string bytes;
    char chunk[65536];
    for (ssize_t n; (n = read(descriptor, chunk, sizeof chunk)) != 0;) {
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            break;
        bytes.append(chunk, static_cast<std::size_t>(n));
    }
    return bytes;
}
