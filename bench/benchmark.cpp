// Measures the programs against the floor that the output rule sets (the same bytes
// streamed in 128-byte blocks and nothing else), side by side, through a pipe that this
// process drains; the knight's tour search against the literal search; and the time
// from Enter to the first size-8 tour on a terminal's screen.
//
//   benchmark BIN_DIR BENCH_DIR [repetitions]
#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <poll.h>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

std::string bin_dir, bench_dir;

struct Run {
    double seconds;
    std::size_t bytes;
    std::string errors;   // what the program said on standard error
    double user_seconds;  // its processor time outside the system
};

struct Started {
    pid_t pid;
    int output;
    int errors;
};

// Starts argv with input on standard input and pipes for its output and errors.
Started start(const std::vector<std::string>& argv, const std::string& input, const char* environment)
{
    int out[2], err[2], in[2];
    if (pipe(out) != 0 || pipe(err) != 0 || pipe(in) != 0)
        std::exit(1);
    const pid_t pid = fork();
    if (pid == 0) {
        dup2(in[0], 0);
        dup2(out[1], 1);
        dup2(err[1], 2);
        for (int fd : {in[0], in[1], out[0], out[1], err[0], err[1]})
            close(fd);
        if (environment != nullptr)
            putenv(const_cast<char*>(environment));
        std::vector<char*> args;
        for (const auto& a : argv)
            args.push_back(const_cast<char*>(a.c_str()));
        args.push_back(nullptr);
        execv(args[0], args.data());
        _exit(127);
    }
    close(in[0]);
    close(out[1]);
    close(err[1]);
    if (write(in[1], input.data(), input.size()) != static_cast<ssize_t>(input.size()))
        std::exit(1);
    close(in[1]);
    return {pid, out[0], err[0]};
}

// Runs argv, drains its output (all of it, or until limit bytes have come, when the
// program is ended), and times it. kept, when given, receives the bytes.
Run timed(const std::vector<std::string>& argv, const std::string& input, std::size_t limit = SIZE_MAX,
    const char* environment = nullptr, std::string* kept = nullptr)
{
    const auto begin = Clock::now();
    const Started child = start(argv, input, environment);
    Run run{0, 0, "", 0};
    static char chunk[1 << 16];
    while (run.bytes < limit) {
        const ssize_t n = read(child.output, chunk, std::min(sizeof chunk, limit - run.bytes));
        if (n <= 0)
            break;
        run.bytes += static_cast<std::size_t>(n);
        if (kept != nullptr)
            kept->append(chunk, static_cast<std::size_t>(n));
    }
    run.seconds = std::chrono::duration<double>(Clock::now() - begin).count();
    if (run.bytes >= limit)
        kill(child.pid, SIGKILL);
    close(child.output);
    for (ssize_t n; (n = read(child.errors, chunk, sizeof chunk)) > 0;)
        run.errors.append(chunk, static_cast<std::size_t>(n));
    close(child.errors);
    int status = 0;
    rusage usage{};
    wait4(child.pid, &status, 0, &usage);
    run.user_seconds = static_cast<double>(usage.ru_utime.tv_sec) + static_cast<double>(usage.ru_utime.tv_usec) * 1e-6;
    return run;
}

// Keeps bytes in a file, for the floor to write again.
std::string output_file(const std::string& name, const std::string& bytes)
{
    const std::string path = "/tmp/benchmark-" + std::to_string(getpid()) + "-" + name;
    FILE* file = std::fopen(path.c_str(), "wb");
    if (file == nullptr || std::fwrite(bytes.data(), 1, bytes.size(), file) != bytes.size() || std::fclose(file) != 0) {
        std::fprintf(stderr, "could not write %s\n", path.c_str());
        std::exit(1);
    }
    return path;
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// The bytes of a knight's tour run up to the end of tour count (the whole run when 0).
std::string tour_bytes(const std::string& input, long count)
{
    std::string bytes;
    const std::string next = "\r\n" + std::to_string(count + 1) + ". reseni\r\n";
    const std::size_t enough = count == 0 ? SIZE_MAX : static_cast<std::size_t>(count + 1) * 240;
    timed({bin_dir + "/knight_tours"}, input, enough, nullptr, &bytes);
    if (count > 0)
        bytes.resize(bytes.find(next));
    return bytes;
}

struct Figures {
    double program;
    double floor;
};

constexpr double block_size = 128;

Figures against_floor(const std::string& title, const std::string& program, const std::string& input,
    const std::string& bytes, int repetitions, double target)
{
    const std::string file = output_file(program, bytes);
    std::vector<double> program_times, floor_times, program_user, floor_user;
    for (int i = 0; i < repetitions; ++i) {
        const Run by_program = timed({bin_dir + "/" + program}, input, bytes.size());
        const Run by_floor = timed({bench_dir + "/floor_writer", file}, "");
        if (by_program.bytes != bytes.size() || by_floor.bytes != bytes.size()) {
            std::fprintf(stderr, "%s: %zu and %zu bytes, expected %zu\n", title.c_str(), by_program.bytes,
                by_floor.bytes, bytes.size());
            std::exit(1);
        }
        program_times.push_back(by_program.seconds);
        floor_times.push_back(by_floor.seconds);
        program_user.push_back(by_program.user_seconds);
        floor_user.push_back(by_floor.user_seconds);
    }
    unlink(file.c_str());
    const Figures figures{median(program_times), median(floor_times)};
    const double ratio = figures.program / figures.floor;
    const double blocks = static_cast<double>(bytes.size()) / block_size;
    std::printf("%-40s %11zu bytes  program %7.3f s  floor %7.3f s  ratio %5.2f  (target %.2f: %s)\n", title.c_str(),
        bytes.size(), figures.program, figures.floor, ratio, target, ratio <= target ? "met" : "MISSED");
    std::printf("%-40s own processor time %5.2f us per block (%.3f s against the floor's %.3f s)\n", "",
        (median(program_user) - median(floor_user)) / blocks * 1e6, median(program_user), median(floor_user));
    return figures;
}

// What a writer's own work per block costs through a pipe: the floor, and the floor
// that first spends a fixed time busy before each write, alternating.
void cost_of_work(const std::string& title, const std::string& bytes, int repetitions)
{
    const std::string file = output_file("work", bytes);
    const double blocks = static_cast<double>(bytes.size()) / block_size;
    for (const int nanoseconds : {100, 200, 400, 800, 1200}) {
        std::vector<double> plain, busy, plain_user, busy_user;
        for (int i = 0; i < repetitions; ++i) {
            const Run by_floor = timed({bench_dir + "/floor_writer", file}, "");
            const Run by_busy = timed({bench_dir + "/floor_writer", file, std::to_string(nanoseconds)}, "");
            plain.push_back(by_floor.seconds);
            busy.push_back(by_busy.seconds);
            plain_user.push_back(by_floor.user_seconds);
            busy_user.push_back(by_busy.user_seconds);
        }
        const std::string line = title + ", " + std::to_string(nanoseconds) + " ns busy per block";
        std::printf("%-40s floor %7.3f s  busy floor %7.3f s  ratio %5.2f  own processor time %5.2f us per block\n",
            line.c_str(), median(plain), median(busy), median(busy) / median(plain),
            (median(busy_user) - median(plain_user)) / blocks * 1e6);
    }
    unlink(file.c_str());
}

// The node count that a counting build says on standard error.
double nodes_of(const Run& run)
{
    const auto at = run.errors.find("nodes ");
    return at == std::string::npos ? -1 : std::stod(run.errors.substr(at + 6));
}

void against_literal(const std::string& title, const std::string& input, const char* environment, int repetitions)
{
    std::vector<double> fast_times, literal_times;
    double fast_nodes = 0, literal_nodes = 0;
    for (int i = 0; i < repetitions; ++i) {
        const Run fast = timed({bench_dir + "/knight_tours_counting"}, input, SIZE_MAX, environment);
        const Run literal = timed({bench_dir + "/knight_tours_literal_counting"}, input, SIZE_MAX, environment);
        fast_times.push_back(fast.seconds);
        literal_times.push_back(literal.seconds);
        fast_nodes = nodes_of(fast);
        literal_nodes = nodes_of(literal);
    }
    std::printf("%-40s cells visited %12.0f vs literal %12.0f (%.0f times fewer)  time %7.3f s vs %7.3f s\n",
        title.c_str(), fast_nodes, literal_nodes, literal_nodes / fast_nodes, median(fast_times),
        median(literal_times));
}

// The cells visited, and the time that the search and the formatting add to the floor,
// per visited cell.
void per_cell(const std::string& title, const std::string& input, const char* environment, const Figures& figures)
{
    const double nodes = nodes_of(timed({bench_dir + "/knight_tours_counting"}, input, SIZE_MAX, environment));
    std::printf("%-40s cells visited %12.0f  above the floor %6.1f ns per visited cell\n", title.c_str(), nodes,
        (figures.program - figures.floor) / nodes * 1e9);
}

// The search alone, its output operations doing nothing, against the 128-byte blocks
// that its output fills in a real run.
void search_alone(const std::string& title, const std::string& input, std::size_t output_bytes, int repetitions)
{
    std::vector<double> times;
    std::string said;
    for (int i = 0; i < repetitions; ++i) {
        const Run run = timed({bench_dir + "/knight_tours_search_only"}, input);
        times.push_back(run.seconds);
        said = run.errors;
    }
    std::printf("%-40s %7.3f s  %5.2f us per block of its output  (%s)\n", title.c_str(), median(times),
        median(times) / (static_cast<double>(output_bytes) / block_size) * 1e6,
        said.substr(0, said.find('\n')).c_str());
}

// The size-7 tours through a pipe, as many as come in the first count.
void size_seven_rate(long count, int repetitions)
{
    const std::string bytes = tour_bytes("7\r\n", count);
    std::vector<double> times;
    for (int i = 0; i < repetitions; ++i)
        times.push_back(timed({bin_dir + "/knight_tours"}, "7\r\n", bytes.size()).seconds);
    std::printf("%-40s %11zu bytes  %7.3f s  %.0f tours per second\n",
        ("knight_tours, size 7, first " + std::to_string(count) + " tours").c_str(), bytes.size(), median(times),
        static_cast<double>(count) / median(times));
}

// The time from Enter to the first size-8 tour on a terminal's screen.
double first_tour_at_terminal()
{
    const int master = posix_openpt(O_RDWR | O_NOCTTY);
    if (master < 0 || grantpt(master) != 0 || unlockpt(master) != 0)
        std::exit(1);
    const std::string slave = ptsname(master);
    const pid_t pid = fork();
    if (pid == 0) {
        setsid();
        const int terminal = open(slave.c_str(), O_RDWR);
        dup2(terminal, 0);
        dup2(terminal, 1);
        close(terminal);
        close(master);
        const std::string program = bin_dir + "/knight_tours";
        execl(program.c_str(), program.c_str(), static_cast<char*>(nullptr));
        _exit(127);
    }
    std::string screen;
    const auto read_until = [&](const std::string& expected) {
        char chunk[4096];
        while (screen.find(expected) == std::string::npos) {
            pollfd ready{master, POLLIN, 0};
            if (poll(&ready, 1, 10000) <= 0)
                return false;
            const ssize_t n = read(master, chunk, sizeof chunk);
            if (n <= 0)
                return false;
            screen.append(chunk, static_cast<std::size_t>(n));
        }
        return true;
    };
    double seconds = -1;
    if (read_until("max. 8): ") && write(master, "8\n", 2) == 2) {
        const auto enter = Clock::now();
        if (read_until("2. reseni"))  // the whole first block is on the screen
            seconds = std::chrono::duration<double>(Clock::now() - enter).count();
    }
    kill(pid, SIGKILL);
    waitpid(pid, nullptr, 0);
    close(master);
    return seconds;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc < 3) {
        std::fprintf(stderr, "usage: benchmark BIN_DIR BENCH_DIR [repetitions]\n");
        return 2;
    }
    bin_dir = argv[1];
    bench_dir = argv[2];
    const int repetitions = argc > 3 ? std::atoi(argv[3]) : 5;
    signal(SIGPIPE, SIG_IGN);
    std::printf("medians of %d runs, program and floor alternating\n", repetitions);

    const std::string six_bytes = tour_bytes("6\r\n", 0);
    const Figures six
        = against_floor("knight_tours, size 6, whole", "knight_tours", "6\r\n", six_bytes, repetitions, 1.5);
    const Figures eight = against_floor("knight_tours, size 8, first 100000 tours", "knight_tours", "8\r\n",
        tour_bytes("8\r\n", 100000), repetitions, 1.5);
    std::string trace;
    timed({bin_dir + "/fibonacci"}, "32\r\n", SIZE_MAX, nullptr, &trace);
    against_floor("fibonacci, N = 32", "fibonacci", "32\r\n", trace, repetitions, 1.3);
    size_seven_rate(200000, repetitions);
    cost_of_work("the size-6 bytes", six_bytes, repetitions);

    against_literal("search, size 5, whole", "5\r\n", nullptr, repetitions);
    against_literal("search, size 7, first 1000 tours", "7\r\n", "NODE_COUNT_TOURS=1000", repetitions);
    per_cell("search, size 6, whole", "6\r\n", nullptr, six);
    per_cell("search, size 8, first 100000 tours", "8\r\n", "NODE_COUNT_TOURS=100000", eight);
    search_alone("search alone, size 6, whole", "6\r\n", six_bytes.size(), repetitions);

    std::vector<double> at_terminal;
    for (int i = 0; i < repetitions; ++i)
        at_terminal.push_back(first_tour_at_terminal());
    const double first = median(at_terminal);
    std::printf("%-40s %7.4f s after Enter  (target 0.1 s: %s)\n", "knight_tours, size 8, first tour at a terminal",
        first, first >= 0 && first <= 0.1 ? "met" : "MISSED");
    return 0;
}
