// Measures the programs against the floor that the output rule sets (the same bytes
// streamed in 128-byte blocks and nothing else), side by side, through a pipe that this
// process drains; counts their instructions with Callgrind, the cells the knight's
// tour search visits against the literal search, and the writes to a character
// device; and times them at a pseudo-terminal.
//
//   benchmark BIN_DIR BENCH_DIR [repetitions [BASELINE_BIN_DIR]]
//
// With a baseline, an earlier build of the programs, each run through a pipe is also
// timed against the same run of the baseline, alternating. A run of the first tours
// stops, wherever it goes, once it has written their bytes.
#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <tuple>
#include <vector>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include "files.h"
#include "process.h"
#include "terminal.h"
#include "tours.h"
#include "watch.h"

namespace {

using Clock = std::chrono::steady_clock;

std::string bin_dir, bench_dir, baseline_dir;
int repetitions = 7;

constexpr double block_size = 128;

double seconds_since(Clock::time_point begin) { return std::chrono::duration<double>(Clock::now() - begin).count(); }

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

Launch program(const std::string& name, const std::string& input)
{
    return {.program = bin_dir + "/" + name, .input = input};
}

Launch measuring(const std::string& name, const std::string& input)
{
    return {.program = std::string(MEASURING_DIR) + "/" + name, .input = input};
}

// The floor writer streaming file, busy for nanoseconds before each write when not 0.
Launch floor_writer(const std::string& file, int nanoseconds = 0)
{
    Launch launch{.program = bench_dir + "/floor_writer", .arguments = {file}};
    if (nanoseconds > 0)
        launch.arguments.push_back(std::to_string(nanoseconds));
    return launch;
}

const char* verdict(bool met) { return met ? "met" : "MISSED"; }

// ---- Through a pipe ----

struct Run {
    double seconds;
    double user_seconds;  // processor time outside the system
    std::size_t bytes;
};

// Runs launch with its input in a file and drains its output, all of it or its first
// limit bytes, after which the pipe is closed and the program ends at its next write;
// times it. kept, when given, receives the bytes.
Run timed(const Launch& launch, std::size_t limit = SIZE_MAX, std::string* kept = nullptr)
{
    const auto begin = Clock::now();
    Child child = start(launch);
    Run run{0, 0, 0};
    while (run.bytes < limit) {
        const std::string piece = read_output(child, std::min<std::size_t>(limit - run.bytes, 1 << 16));
        if (piece.empty())
            break;
        run.bytes += piece.size();
        if (kept != nullptr)
            *kept += piece;
    }
    run.seconds = seconds_since(begin);
    rusage usage{};
    wait_for(child, &usage);
    run.user_seconds = static_cast<double>(usage.ru_utime.tv_sec) + static_cast<double>(usage.ru_utime.tv_usec) * 1e-6;
    return run;
}

std::string whole_output(const Launch& launch)
{
    std::string bytes;
    timed(launch, SIZE_MAX, &bytes);
    return bytes;
}

void against_floor(const std::string& title, const Launch& launch, const std::string& bytes)
{
    const Launch floor = floor_writer(file_holding("floor", bytes));
    Launch baseline = launch;
    baseline.program = baseline_dir + launch.program.substr(bin_dir.size());
    std::vector<double> times, floor_times, user, floor_user, baseline_times;
    for (int i = 0; i < repetitions; ++i) {
        if (!baseline_dir.empty())
            baseline_times.push_back(timed(baseline, bytes.size()).seconds);
        const Run by_program = timed(launch, bytes.size());
        const Run by_floor = timed(floor);
        if (by_program.bytes != bytes.size() || by_floor.bytes != bytes.size()) {
            std::fprintf(stderr, "%s: %zu and %zu bytes, expected %zu\n", title.c_str(), by_program.bytes,
                by_floor.bytes, bytes.size());
            std::exit(1);
        }
        times.push_back(by_program.seconds);
        floor_times.push_back(by_floor.seconds);
        user.push_back(by_program.user_seconds);
        floor_user.push_back(by_floor.user_seconds);
    }
    const double program_time = median(times), floor_time = median(floor_times);
    const double blocks = static_cast<double>(bytes.size()) / block_size;
    std::printf("%-44s %11zu bytes  program %7.3f s  floor %7.3f s  ratio %5.2f\n", title.c_str(), bytes.size(),
        program_time, floor_time, program_time / floor_time);
    std::printf("%-44s the floor's own time %5.2f us per block; processor time outside the system %5.2f us per block "
                "above the floor's\n",
        "", floor_time / blocks * 1e6, (median(user) - median(floor_user)) / blocks * 1e6);
    if (!baseline_dir.empty()) {
        // The baseline's own time varies by 4 % against itself between such runs (0.96 to
        // 1.01 for the three workloads, the baseline against itself on 2026-12-25).
        const double ratio = program_time / median(baseline_times);
        std::printf("%-44s the baseline %7.3f s, the program's time %5.2f of it  (target no slower, within 4 %%: %s)\n",
            "", median(baseline_times), ratio, verdict(ratio <= 1.04));
    }
}

// What a writer's own work per block costs through a pipe: the floor, and the floor
// that first spends a fixed time busy before each write, alternating.
void cost_of_work(const std::string& title, const std::string& bytes)
{
    const std::string file = file_holding("work", bytes);
    for (const int nanoseconds : {200, 400, 800}) {
        std::vector<double> plain, busy;
        for (int i = 0; i < repetitions; ++i) {
            plain.push_back(timed(floor_writer(file)).seconds);
            busy.push_back(timed(floor_writer(file, nanoseconds)).seconds);
        }
        const std::string line = title + ", " + std::to_string(nanoseconds) + " ns busy per block";
        std::printf("%-44s floor %7.3f s  busy floor %7.3f s  ratio %5.2f\n", line.c_str(), median(plain), median(busy),
            median(busy) / median(plain));
    }
}

// The size-7 tours through a pipe, as many as come in the first count.
void size_seven_rate(long count)
{
    const std::size_t size = first_tours(bin_dir + "/knight_tours", "7\r\n", count).size();
    std::vector<double> times;
    for (int i = 0; i < repetitions; ++i)
        times.push_back(timed(program("knight_tours", "7\r\n"), size).seconds);
    const std::string title = "knight_tours, size 7, first " + std::to_string(count) + " tours";
    std::printf("%-44s %11zu bytes  %7.3f s  %.0f tours per second\n", title.c_str(), size, median(times),
        static_cast<double>(count) / median(times));
}

// ---- Counts that do not move ----

// The instructions that launch executes, its output going to a file that may hold at
// most limit bytes: the run then ends at the first write past them, at the same place
// every time. Gives -1 where Valgrind is missing.
double instructions(Launch launch, long limit = -1)
{
    launch.wrapper = {"valgrind", "--tool=callgrind", "--callgrind-out-file=/dev/null"};
    launch.output_kind = OutputKind::file;
    launch.output_path = temporary_path("instructions");
    launch.file_size_limit = limit;
    launch.capture_errors = true;
    const std::string said = run(launch).errors;
    unlink(launch.output_path.c_str());
    const auto at = said.find("Collected : ");
    return at == std::string::npos ? -1 : std::stod(said.substr(at + 12));
}

void print_instructions(const std::string& title, double count, double target)
{
    if (count < 0) {
        std::printf("%-44s (valgrind is not installed)\n", title.c_str());
        return;
    }
    std::printf("%-44s %7.3f billion instructions", title.c_str(), count / 1e9);
    if (target > 0)
        std::printf("  (target at most %.3f: %s)", target / 1e9, verdict(count <= target));
    std::printf("\n");
}

// The cells a knight's tour search visits: a measuring build counts its guards' tests,
// which the main block, clear_board and each tour's print_tour make once, and every
// visit.
// With first set, the bytes of the first tours, the output goes to a file that holds no
// more than them: the run ends with the write of the next tour, found and printed.
double cells_visited(const std::string& build, const std::string& input, const std::string& first = "")
{
    Launch launch = measuring(build, input);
    launch.output_kind = OutputKind::file;
    launch.output_path = temporary_path("cells");
    launch.file_size_limit = first.empty() ? -1 : static_cast<long>(first.size());
    launch.capture_errors = true;
    const Result result = run(launch);
    const std::string output = read_file(launch.output_path);
    unlink(launch.output_path.c_str());
    const auto at = result.errors.find("guards ");
    if (at == std::string::npos)
        return -1;
    const std::string& tours_from = first.empty() ? output : first;
    const auto last = tours_from.rfind(". reseni\r\n");
    const auto number = tours_from.rfind("\r\n", last) + 2;
    double tours = last == std::string::npos ? 0 : std::stod(tours_from.substr(number, last - number));
    if (!first.empty())
        ++tours;
    return std::stod(result.errors.substr(at + 7)) - 2 - tours;
}

// The writes a program makes to /dev/null, a character device: every output operation
// is one.
long writes_to_a_device(const Launch& given)
{
    Launch launch = given;
    launch.output_kind = OutputKind::dev_null;
    Child child = start(launch);
    ends_within(child.pid, 600);
    const long writes = writes_made(child.pid);
    wait_for(child);
    return writes;
}

// ---- At a pseudo-terminal ----

// Reads what the terminal shows until the program has closed it; gives how many bytes.
std::size_t drain(TerminalSession& session)
{
    std::size_t shown = 0;
    char chunk[1 << 16];
    for (ssize_t n; (n = read(session.master, chunk, sizeof chunk)) > 0;)
        shown += static_cast<std::size_t>(n);
    return shown;
}

// The program's writes (before it is waited for) and its exit.
long writes_then_end(TerminalSession& session)
{
    ends_within(session.pid, 10);
    const long writes = writes_made(session.pid);
    close(session.master);
    waitpid(session.pid, nullptr, 0);
    return writes;
}

double time_at_terminal(const std::string& path, const std::vector<std::string>& arguments, const std::string& typed,
    TerminalModes modes, long* writes)
{
    TerminalSession session = start_at_terminal(path, modes, arguments);
    if (!typed.empty())
        wait_for_screen(session, ": ");
    const auto begin = Clock::now();
    type(session, typed);
    drain(session);
    const double seconds = seconds_since(begin);
    const long made = writes_then_end(session);
    if (writes != nullptr)
        *writes = made;
    return seconds;
}

// What a run at a terminal is measured against: cat of the same bytes, or the writer
// that makes one write a line (floor_writer --lines), the legal writes of a program that
// passes each trace line on as one operation.
enum class AtTerminal { cat, line_writer };

// A program's answer typed at a terminal that a reader drains, against cat, the floor
// writer in 128-byte writes and the line writer of the same bytes into the same kind
// of terminal, alternating: with the output processing that a terminal usually has,
// and, when asked, without it. The target holds against the writer named.
void at_terminal(const std::string& title, const std::string& name, const std::string& typed, const std::string& bytes,
    AtTerminal against, double target, bool also_without_processing)
{
    const std::string file = file_holding("cat", bytes);
    std::printf("%s\n", title.c_str());
    for (const bool processing : {true, false}) {
        if (!processing && !also_without_processing)
            break;
        const TerminalModes modes{.output_processing = processing};
        std::vector<double> times, cat_times, floor_times, line_times;
        long writes = 0;
        long line_writes = 0;
        for (int i = 0; i < repetitions; ++i) {
            times.push_back(time_at_terminal(bin_dir + "/" + name, {}, typed, modes, &writes));
            cat_times.push_back(time_at_terminal("/bin/cat", {file}, "", modes, nullptr));
            floor_times.push_back(time_at_terminal(bench_dir + "/floor_writer", {file}, "", modes, nullptr));
            line_times.push_back(
                time_at_terminal(bench_dir + "/floor_writer", {"--lines", file}, "", modes, &line_writes));
        }
        const double to_cat = median(times) / median(cat_times);
        const double to_lines = median(times) / median(line_times);
        std::printf("%-44s program %7.3f s (%ld writes)  cat %7.3f s  ratio %5.2f",
            processing ? "  output processing on" : "  output processing off", median(times), writes, median(cat_times),
            to_cat);
        if (processing && against == AtTerminal::cat)
            std::printf("  (target at most %.2f: %s)", target, verdict(to_cat <= target));
        std::printf("\n%-44s the floor in 128-byte writes %7.3f s, ratio to cat %5.2f\n", "", median(floor_times),
            median(floor_times) / median(cat_times));
        std::printf("%-44s a write a line %7.3f s (%ld writes), ratio to cat %5.2f; the program to it %5.2f", "",
            median(line_times), line_writes, median(line_times) / median(cat_times), to_lines);
        if (processing && against == AtTerminal::line_writer)
            std::printf("  (target at most %.2f: %s)", target, verdict(to_lines <= target));
        std::printf("\n");
    }
}

// The time from Enter to the first size-8 tour on a terminal's screen.
void first_tour_at_terminal()
{
    std::vector<double> times;
    for (int i = 0; i < repetitions; ++i) {
        TerminalSession session = start_at_terminal(bin_dir + "/knight_tours");
        wait_for_screen(session, "max. 8): ");
        const auto enter = Clock::now();
        type(session, "8\n");
        const bool shown = wait_for_screen(session, "2. reseni");  // the whole first block is on the screen
        times.push_back(shown ? seconds_since(enter) : 1e9);
        kill(session.pid, SIGKILL);
        close(session.master);
        waitpid(session.pid, nullptr, 0);
    }
    const double first = median(times);
    std::printf("%-44s %7.4f s after Enter  (target 0.1 s: %s)\n", "knight_tours, size 8, first tour at a terminal",
        first, verdict(first <= 0.1));
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc < 3) {
        std::fprintf(stderr, "usage: benchmark BIN_DIR BENCH_DIR [repetitions [BASELINE_BIN_DIR]]\n");
        return 2;
    }
    bin_dir = argv[1];
    bench_dir = argv[2];
    if (argc > 3)
        repetitions = std::atoi(argv[3]);
    if (argc > 4)
        baseline_dir = argv[4];
    signal(SIGPIPE, SIG_IGN);

    const std::string tours = bin_dir + "/knight_tours";
    const std::string six = whole_output(program("knight_tours", "6\r\n"));
    const std::string seven = first_tours(tours, "7\r\n", 1000);
    const std::string eight = first_tours(tours, "8\r\n", 100000);
    const std::string trace = whole_output(program("fibonacci", "32\r\n"));
    const std::string long_line = std::string(200 << 20, 'x') + "\r\n";

    std::printf("Instructions (Callgrind)\n");
    const double six_whole = instructions(program("knight_tours", "6\r\n"));
    print_instructions("knight_tours, size 6, whole", six_whole, 1.00e9);
    const double eight_first = instructions(program("knight_tours", "8\r\n"), static_cast<long>(eight.size()));
    print_instructions("knight_tours, size 8, first 100000 tours", eight_first, 0.29e9);
    const double search_alone = instructions(measuring("knight_tours_search_only", "6\r\n"));
    print_instructions("the search alone, size 6, whole", search_alone, 0);
    print_instructions("fibonacci, N = 32", instructions(program("fibonacci", "32\r\n")), 0.31e9);
    Launch letters = program("reverse_letters", long_line);
    letters.input_kind = InputKind::pipe;
    const double per_byte = instructions(letters) / static_cast<double>(long_line.size());
    std::printf("%-44s %7.3f instructions per input byte  (target at most 1: %s)\n",
        "reverse_letters, a line of 200 MB, by a pipe", per_byte, verdict(per_byte <= 1));

    std::printf("\nCells visited\n");
    for (const auto& [title, size, first] :
        {std::tuple{"size 5, whole", 5, std::string()}, std::tuple{"size 6, whole", 6, std::string()},
            std::tuple{"size 7, first 1000 tours", 7, seven}, std::tuple{"size 8, first 100000 tours", 8, eight}}) {
        const std::string input = std::to_string(size) + "\r\n";
        const double visited = cells_visited("knight_tours_counting", input, first);
        std::printf("%-44s %12.0f", title, visited);
        const double whole = size == 6 ? six_whole : size == 8 ? eight_first : 0;
        if (whole > 0 && visited > 0)
            std::printf("  the program %5.1f instructions per cell", whole / visited);
        if (size == 6 && search_alone > 0 && visited > 0)
            std::printf("  the search alone %5.1f (target at most 135: %s)", search_alone / visited,
                verdict(search_alone / visited <= 135));
        // The literal search reaches no further than size 7 in practice.
        if (size == 5 || size == 7)
            std::printf("  literal search %12.0f", cells_visited("knight_tours_literal_counting", input, first));
        std::printf("\n");
    }

    std::printf("\nWrites to /dev/null, a character device\n");
    const long trace_lines
        = static_cast<long>(std::count(trace.begin(), trace.end(), '\n')) - 2;  // not the title and result lines
    const long writes = writes_to_a_device(program("fibonacci", "32\r\n"));
    std::printf("%-44s %ld writes for %ld trace lines  (target at most %ld: %s)\n", "fibonacci, N = 32", writes,
        trace_lines, trace_lines + 13, verdict(writes <= trace_lines + 13));

    std::printf("\nThrough a pipe, medians of %d runs, program and floor alternating\n", repetitions);
    against_floor("knight_tours, size 6, whole", program("knight_tours", "6\r\n"), six);
    against_floor("knight_tours, size 8, first 100000 tours", program("knight_tours", "8\r\n"), eight);
    against_floor("fibonacci, N = 32", program("fibonacci", "32\r\n"), trace);
    size_seven_rate(200000);
    cost_of_work("the size-6 bytes", six);

    std::printf("\nAt a pseudo-terminal that this process drains, medians of %d runs\n", repetitions);
    at_terminal("knight_tours, size 6, whole", "knight_tours", "6\n", six, AtTerminal::cat, 3, true);
    at_terminal("fibonacci, N = 32", "fibonacci", "32\n", trace, AtTerminal::line_writer, 1.2, false);
    first_tour_at_terminal();
    return 0;
}
