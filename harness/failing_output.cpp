// Starts a program with a standard output whose writes the network refuses, in a
// network of its own (which needs root):
//
//   failing_output unreachable|down PROGRAM [ARGUMENT...]
//
// unreachable: a UDP socket connected to an address whose route is then deleted, so
// that a write fails with ENETUNREACH; down: a packet socket bound to the loopback,
// which is then taken down, so that a write fails with ENETDOWN.
#include <arpa/inet.h>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <linux/if_ether.h>
#include <net/if.h>
#include <net/route.h>
#include <netinet/in.h>
#include <netpacket/packet.h>
#include <sched.h>
#include <string_view>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

[[noreturn]] void fail(const char* what)
{
    std::fprintf(stderr, "failing_output: %s: %s\n", what, std::strerror(errno));
    _exit(125);
}

void set_loopback(bool up)
{
    const int control = socket(AF_INET, SOCK_DGRAM, 0);
    ifreq request{};
    std::strcpy(request.ifr_name, "lo");
    if (ioctl(control, SIOCGIFFLAGS, &request) != 0)
        fail("SIOCGIFFLAGS");
    request.ifr_flags = static_cast<short>(up ? request.ifr_flags | IFF_UP : request.ifr_flags & ~IFF_UP);
    if (ioctl(control, SIOCSIFFLAGS, &request) != 0)
        fail("SIOCSIFFLAGS");
    close(control);
}

sockaddr_in address_of(const char* dotted)
{
    sockaddr_in address{};
    address.sin_family = AF_INET;
    inet_pton(AF_INET, dotted, &address.sin_addr);
    return address;
}

// The route to 10.9.0.0/16 through the loopback, added or deleted.
void route_through_loopback(unsigned long request_code)
{
    const int control = socket(AF_INET, SOCK_DGRAM, 0);
    rtentry route{};
    const sockaddr_in destination = address_of("10.9.0.0"), mask = address_of("255.255.0.0");
    std::memcpy(&route.rt_dst, &destination, sizeof destination);
    std::memcpy(&route.rt_genmask, &mask, sizeof mask);
    route.rt_flags = RTF_UP;
    char device[] = "lo";
    route.rt_dev = device;
    if (ioctl(control, request_code, &route) != 0)
        fail("the route");
    close(control);
}

int unreachable_socket()
{
    route_through_loopback(SIOCADDRT);
    const int udp = socket(AF_INET, SOCK_DGRAM, 0);
    sockaddr_in far_end = address_of("10.9.0.1");
    far_end.sin_port = htons(9);
    if (connect(udp, reinterpret_cast<sockaddr*>(&far_end), sizeof far_end) != 0)
        fail("connect");
    route_through_loopback(SIOCDELRT);
    return udp;
}

int socket_on_a_downed_link()
{
    const int packets = socket(AF_PACKET, SOCK_RAW, htons(ETH_P_ALL));
    if (packets < 0)
        fail("socket");
    sockaddr_ll link{};
    link.sll_family = AF_PACKET;
    link.sll_protocol = htons(ETH_P_ALL);
    link.sll_ifindex = static_cast<int>(if_nametoindex("lo"));
    if (bind(packets, reinterpret_cast<sockaddr*>(&link), sizeof link) != 0)
        fail("bind");
    set_loopback(false);
    return packets;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc < 3) {
        std::fprintf(stderr, "usage: failing_output unreachable|down PROGRAM [ARGUMENT...]\n");
        return 2;
    }
    if (unshare(CLONE_NEWNET) != 0)
        fail("unshare");
    set_loopback(true);
    const std::string_view kind = argv[1];
    const int output = kind == "unreachable" ? unreachable_socket() : socket_on_a_downed_link();
    dup2(output, STDOUT_FILENO);
    close(output);
    execv(argv[2], argv + 2);
    fail("exec");
}
