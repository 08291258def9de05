// Finds the least stack limit (ulimit -s) at which the deepest run of each program
// ends as it should every time, with a request to end (SIGINT or SIGTERM, in turn)
// sent at a random moment of each run, so that many come at the deepest point.
//
//   least_stack [runs [environment [program]]]
//
// runs: how many runs at each limit (2000); environment: "empty" (the default) starts
// every run with no environment at all, "inherited" with this one's; program: only
// that program's deepest run.
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "process.h"

namespace {

struct Deepest {
    const char* program;
    std::string input;
    int status;      // its own end: 202, or 0; -1 for a run that ends only when asked
    long from_kb;    // the limits tried, upwards in steps of 4 KB
    double seconds;  // how long a run takes, within which the request comes
};

// Its own end, or the end the request asks for; or, for a request that came before
// the program took the requests over, the signal's default.
bool ended_as_it_should(const Exit& exit, const Deepest& c, int request)
{
    const bool asked = exit == (request == SIGINT ? exited(255) : killed_by(request)) || exit == killed_by(request);
    return asked || (c.status >= 0 && exit == exited(c.status));
}

// The failed runs among runs at a limit of kb.
int failures(const Deepest& c, long kb, int runs, bool empty_environment, std::mt19937& random)
{
    int failed = 0;
    for (int run = 0; run < runs; ++run) {
        const int request = run % 2 == 0 ? SIGINT : SIGTERM;
        Child child = start({.program = c.program,
            .input = c.input,
            .output_kind = OutputKind::dev_null,
            .stack_limit_kb = kb,
            .empty_environment = empty_environment});
        std::uniform_real_distribution<double> moment(0, c.seconds);
        std::this_thread::sleep_for(std::chrono::duration<double>(moment(random)));
        kill(child.pid, request);
        const Exit exit = wait_for(child);
        if (!ended_as_it_should(exit, c, request)) {
            if (failed == 0)
                std::printf("%-18s %3ld KB  a run ended by %s %d\n", c.program, kb, exit.signaled ? "signal" : "status",
                    exit.code);
            ++failed;
        }
    }
    return failed;
}

}  // namespace

int main(int argc, char** argv)
{
    const int runs = argc > 1 ? std::atoi(argv[1]) : 2000;
    const bool empty_environment = argc <= 2 || std::string(argv[2]) != "inherited";
    const std::string only = argc > 3 ? argv[3] : "";
    signal(SIGPIPE, SIG_IGN);
    std::mt19937 random(20261225);
    const std::vector<Deepest> cases
        = {{"fibonacci", "5000\r\n", 202, 44, 0.003}, {"power_linear", "2\r\n2000\r\n", 202, 24, 0.003},
            {"knight_tours", "8\r\n", -1, 12, 0.02}, {"reverse_words", std::string(300, 'w') + "\r\n", 0, 8, 0.002},
            {"order_three_words", "c\r\nb\r\na\r\n", 0, 8, 0.002}};
    std::printf("%d runs at each limit, %s environment\n", runs, empty_environment ? "an empty" : "this");
    for (const Deepest& c : cases) {
        if (!only.empty() && only != c.program)
            continue;
        for (long kb = c.from_kb;; kb += 4) {
            const int failed = failures(c, kb, runs, empty_environment, random);
            std::printf("%-18s %3ld KB  %5d of %d runs failed\n", c.program, kb, failed, runs);
            std::fflush(stdout);
            if (failed == 0)
                break;
        }
    }
    return 0;
}
