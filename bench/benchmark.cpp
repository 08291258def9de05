// Measures the programs against the floor that the output rule sets (the same bytes
// written in 128-byte blocks and nothing else), side by side, through a pipe that this
// process drains; and the knight's tour search against the literal search.
//
//   benchmark BIN_DIR BENCH_DIR [repetitions]
#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

std::string bin_dir, bench_dir;

struct Run {
    double seconds;
    std::size_t bytes;
    std::string errors;  // what the program said on standard error
};

// Runs argv with input on standard input, drains its output, and times it.
Run timed(const std::vector<std::string>& argv, const std::string& input, const char* environment = nullptr,
    std::string* kept = nullptr)
{
    int out[2], err[2], in[2];
    if (pipe(out) != 0 || pipe(err) != 0 || pipe(in) != 0)
        std::exit(1);
    const auto start = std::chrono::steady_clock::now();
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
    Run run{0, 0, ""};
    static char chunk[1 << 16];
    for (ssize_t n; (n = read(out[0], chunk, sizeof chunk)) > 0;) {
        run.bytes += static_cast<std::size_t>(n);
        if (kept != nullptr)
            kept->append(chunk, static_cast<std::size_t>(n));
    }
    for (ssize_t n; (n = read(err[0], chunk, sizeof chunk)) > 0;)
        run.errors.append(chunk, static_cast<std::size_t>(n));
    close(out[0]);
    close(err[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    run.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    return run;
}

// Keeps a program's output in a file, for the floor to write again.
std::string output_file(const std::string& program, const std::string& input)
{
    std::string bytes;
    timed({bin_dir + "/" + program}, input, nullptr, &bytes);
    const std::string path = "/tmp/benchmark-" + std::to_string(getpid()) + "-" + program;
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

void against_floor(
    const std::string& title, const std::string& program, const std::string& input, int repetitions, double target)
{
    const std::string file = output_file(program, input);
    std::vector<double> program_times, floor_times;
    std::size_t bytes = 0;
    for (int i = 0; i < repetitions; ++i) {
        const Run by_program = timed({bin_dir + "/" + program}, input);
        const Run by_floor = timed({bench_dir + "/floor_writer", file}, "");
        program_times.push_back(by_program.seconds);
        floor_times.push_back(by_floor.seconds);
        bytes = by_program.bytes;
    }
    unlink(file.c_str());
    const double ratio = median(program_times) / median(floor_times);
    std::printf("%-34s %12zu bytes  program %7.3f s  floor %7.3f s  ratio %5.2f  (target %.2f: %s)\n", title.c_str(),
        bytes, median(program_times), median(floor_times), ratio, target, ratio <= target ? "met" : "MISSED");
}

// The node count that a counting build says on standard error.
std::string nodes_of(const Run& run)
{
    const auto at = run.errors.find("nodes ");
    return at == std::string::npos ? "?" : run.errors.substr(at + 6, run.errors.find(' ', at + 6) - at - 6);
}

void against_literal(const std::string& title, const std::string& input, const char* environment, int repetitions)
{
    std::vector<double> fast_times, literal_times;
    std::string fast_nodes, literal_nodes;
    for (int i = 0; i < repetitions; ++i) {
        const Run fast = timed({bench_dir + "/knight_tours_counting"}, input, environment);
        const Run literal = timed({bench_dir + "/knight_tours_literal_counting"}, input, environment);
        fast_times.push_back(fast.seconds);
        literal_times.push_back(literal.seconds);
        fast_nodes = nodes_of(fast);
        literal_nodes = nodes_of(literal);
    }
    const double nodes_ratio = std::stod(literal_nodes) / std::stod(fast_nodes);
    std::printf("%-34s nodes %11s vs literal %11s (%.0f times fewer)  time %7.3f s vs %7.3f s (%.1f times faster)\n",
        title.c_str(), fast_nodes.c_str(), literal_nodes.c_str(), nodes_ratio, median(fast_times),
        median(literal_times), median(literal_times) / median(fast_times));
}

void nodes_alone(const std::string& title, const std::string& input)
{
    const Run fast = timed({bench_dir + "/knight_tours_counting"}, input);
    std::printf("%-34s nodes %11s (the literal search: one per path, about 19.4 billion)  time %7.3f s\n",
        title.c_str(), nodes_of(fast).c_str(), fast.seconds);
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
    against_floor("knight_tours, size 6, whole", "knight_tours", "6\r\n", repetitions, 2.5);
    against_floor("fibonacci, N = 32", "fibonacci", "32\r\n", repetitions, 1.3);
    against_literal("search, size 5, whole", "5\r\n", nullptr, repetitions);
    against_literal("search, size 7, first 1000 tours", "7\r\n", "NODE_COUNT_TOURS=1000", repetitions);
    nodes_alone("search, size 6, whole", "6\r\n");
    return 0;
}
