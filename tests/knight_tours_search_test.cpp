// The shipped search, which skips dead branches, against the literal search that
// follows every path to its end: the same bytes, in the same order.
#include <gtest/gtest.h>

#include <string>

#include "expect.h"
#include "files.h"
#include "needs_posix.h"
#include "process.h"
#include "programs.h"
#include "tours.h"

namespace {

const std::string literal = reference_path("knight_tours_literal");

TEST(Search, SameAsTheLiteralSearchForSmallBoards)
{
    for (const char* input : {"4\r\n", "5\r\n", "3\r\n9\r\n5\r\n"}) {
        const Result fast = run("knight_tours", input);
        const Result reference = run(literal, input);
        EXPECT_EQ(fast.exit, reference.exit) << testing::PrintToString(input);
        EXPECT_TRUE(fast.output == reference.output)
            << testing::PrintToString(input) << ": " << first_difference(fast.output, reference.output);
    }
}

TEST(Search, SameFirstThousandToursOfSizeSeven)
{
    const std::string reference = first_tours(literal, "7\r\n", 1000);
    ASSERT_NE(reference, "");
    const std::string shipped = first_tours("knight_tours", "7\r\n", 1000);
    EXPECT_TRUE(shipped == reference) << first_difference(shipped, reference);
}

// The cells the search visits, counted by a measuring build of the program, which
// counts the stack guards' tests, whether a routine calls the guard or makes the test
// itself: the main block, clear_board and each tour's print_tour make one, and so
// does every visit, the walk of a tour's last cells included. A cut that is lost
// makes the search visit more cells.
struct Visits {
    std::string name;
    std::string input;
    long first_tours;  // 0: the whole run; else its output goes to a file that holds only so many tours
    long at_most;      // the cells that the search visits today
};

std::ostream& operator<<(std::ostream& out, const Visits& v) { return out << v.name; }

class CellsVisited : public testing::TestWithParam<Visits> {};

TEST_P(CellsVisited, AreNoMoreThanToday)
{
    SKIP_UNLESS_POSIX_PROGRAMS("a measuring build, made for this machine only");
    const Visits& v = GetParam();
    const std::string first = v.first_tours > 0 ? first_tours("knight_tours", v.input, v.first_tours) : "";
    Launch launch{.program = std::string(MEASURING_DIR) + "/knight_tours_counting",
        .input = v.input,
        .output_kind = OutputKind::file,
        .file_size_limit = v.first_tours > 0 ? static_cast<long>(first.size()) : -1,
        .output_path = temporary_path("tours"),
        .capture_errors = true};
    const Result result = run(launch);
    const std::string output = read_file(launch.output_path);
    long tours = v.first_tours;
    if (tours > 0) {
        // Stopped by the limit at the write of the next tour, which it has found.
        ASSERT_EQ(result.exit, exited(101));
        EXPECT_TRUE(output == first) << "not stopped after the tours: " << first_difference(output, first);
        ++tours;
    } else {
        ASSERT_EQ(result.exit, exited(0));
        const auto total = output.rfind("Nalezeno celkem ");
        ASSERT_NE(total, std::string::npos);
        tours = std::stol(output.substr(total + 16));
    }
    const auto guards = result.errors.find("guards ");
    ASSERT_NE(guards, std::string::npos) << result.errors;
    const long cells = std::stol(result.errors.substr(guards + 7)) - 2 - tours;
    EXPECT_LE(cells, v.at_most);
}

INSTANTIATE_TEST_SUITE_P(Searches, CellsVisited,
    testing::Values(Visits{"SizeFive", "5\r\n", 0, 4939}, Visits{"SizeSix", "6\r\n", 0, 9125769},
        Visits{"SizeEightFirstTenThousandTours", "8\r\n", 10000, 268449}));

}  // namespace
