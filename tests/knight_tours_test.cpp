/*
 * Runs the knight's tour program on set answers and checks its dialogue, its tours and its writes.
 * The dialogue cases compare output byte by byte. For the tours, parse_tours turns the printed
 * text into numbered boards and is_tour judges a board by the knight's moves alone, so a wrong
 * board shows without a reference. Chosen boards, a byte count and the output of a second search
 * program hold the order fixed as well. by_rows gives an expected board the shape of a parsed one,
 * so that the two compare with ==.
 */
#include <gtest/gtest.h>

#include <array>
#include <sstream>
#include <string>
#include <vector>

#include "dialogue.h"
#include "expect.h"
#include "needs_posix.h"
#include "process.h"
#include "program_case.h"
#include "programs.h"
#include "tours.h"
#include "watch.h"

namespace {

using namespace dialogue;

const std::string no_tours = "Nalezeno celkem 0 reseni.\r\n";

// One prompt is due for the first question and one more for each refused answer: the seven answers
// 3, 9, 0, -1, 12, 260 and 4 make seven prompts, as only the last is taken. 260 is worth its place
// there, since cut to a byte it would be 4.
std::string prompts(int count)
{
    std::string bytes;
    for (int i = 0; i < count; ++i)
        bytes += tours_prompt;
    return bytes;
}

// ---- The dialogue ----

class Dialogue : public testing::TestWithParam<ProgramCase> {};

TEST_P(Dialogue, WritesExactBytes) { expect_case(GetParam()); }

// "3\r\n" expects two prompts but "3" only one: the question is repeated once the refused line has
// ended, not before. The Ctrl-Z input is split into two literals because a hex escape takes in all
// hex digits after it, so the 4 would become part of \x1A.
INSTANTIATE_TEST_SUITE_P(Cases, Dialogue,
    testing::Values(ProgramCase{"SizeFourHasNoTour", "knight_tours", "4\r\n", tours_prompt + no_tours, 0},
        ProgramCase{
            "OutOfRangeAsksAgain", "knight_tours", "3\r\n9\r\n0\r\n-1\r\n12\r\n260\r\n4\r\n", prompts(7) + no_tours, 0},
        ProgramCase{"RestOfLineIgnored", "knight_tours", "4 and more\r\n", tours_prompt + no_tours, 0},
        ProgramCase{"EmptyLinesPassedOver", "knight_tours", "\r\n   \r\n\r\n4\r\n", tours_prompt + no_tours, 0},
        ProgramCase{"HexAnswer", "knight_tours", "$4\r\n", tours_prompt + no_tours, 0},
        ProgramCase{"AnswerWithoutLineEnd", "knight_tours", "4", tours_prompt + no_tours, 0},
        ProgramCase{"LoneLfIsNoLineEnd", "knight_tours", "3\n4\n", tours_prompt, 100},
        ProgramCase{"NotANumber", "knight_tours", "x\r\n", tours_prompt, 106},
        ProgramCase{"NumberOutOfRange", "knight_tours", "99999999999\r\n4\r\n", tours_prompt, 106},
        ProgramCase{"EmptyInput", "knight_tours", "", tours_prompt, 100},
        ProgramCase{"InputEndsAfterAnUnusableLine", "knight_tours", "3\r\n", prompts(2), 100},
        ProgramCase{"InputEndsInAnUnusableLine", "knight_tours", "3", tours_prompt, 100},
        ProgramCase{"CtrlZAfterUnusableAnswer", "knight_tours",
            "3\x1A"
            "4\r\n",
            tours_prompt, 100},
        ProgramCase{"OnlyBlankLines", "knight_tours", "\r\n \r\n", tours_prompt, 100}));

// ---- The tours ----

using Board = std::vector<std::vector<int>>;  // [row][column], from 0

struct Tour {
    long number;
    Board board;
};

// Splits the output after the tours_prompt into tour blocks and the total line.
std::vector<Tour> parse_tours(const std::string& output, int size, std::string& total_line)
{
    std::vector<Tour> tours;
    std::size_t at = tours_prompt.size();
    // A tour block opens with an empty line and the total line does not, which ends the loop.
    // Output cut after a block ends it too: at then equals the size, and compare sees an empty
    // string.
    while (output.compare(at, 2, "\r\n") == 0) {
        at += 2;
        const std::size_t title_end = output.find("\r\n", at);
        Tour tour;
        tour.number = std::stol(output.substr(at, title_end - at));
        // stol stops at the point, so the title is built again from the number to check the rest
        // of it. EXPECT is used because gtest's ASSERT macros need a function that returns void;
        // parsing goes on after a mismatch.
        EXPECT_EQ(output.substr(at, title_end - at), std::to_string(tour.number) + ". reseni");
        at = title_end + 2;
        for (int row = 0; row < size; ++row) {
            std::vector<int> line;
            // A cell is three characters wide, padded on the left with spaces, which stoi skips.
            for (int column = 0; column < size; ++column, at += 3)
                line.push_back(std::stoi(output.substr(at, 3)));
            EXPECT_EQ(output.compare(at, 2, "\r\n"), 0);
            at += 2;
            tour.board.push_back(line);
        }
        tours.push_back(tour);
    }
    total_line = output.substr(at);
    return tours;
}

bool is_tour(const Board& board, int size)
{
    // Indexed by step, so slot 0 stays unused; -1 marks a step not yet met.
    std::vector<std::array<int, 2>> place(static_cast<std::size_t>(size * size + 1), {-1, -1});
    for (int row = 0; row < size; ++row)
        for (int column = 0; column < size; ++column) {
            const int value = board[row][column];
            // The range is tested first, as value then serves as an index. With size * size cells,
            // all in range and none repeated, every step has a place, so the loop over the steps
            // below meets no -1.
            if (value < 1 || value > size * size || place[value][0] != -1)
                return false;
            place[value] = {column, row};
        }
    if (place[1] != std::array<int, 2>{0, 0})
        return false;
    // Only consecutive steps are compared; the last cell need not lead back to the first.
    for (int step = 2; step <= size * size; ++step) {
        const int dc = std::abs(place[step][0] - place[step - 1][0]);
        const int dr = std::abs(place[step][1] - place[step - 1][1]);
        if (!((dc == 1 && dr == 2) || (dc == 2 && dr == 1)))
            return false;
    }
    return true;
}

// Needs size * size values, row after row: for size 5, i = 7 goes to row 1, column 2.
Board by_rows(const std::vector<int>& values, int size)
{
    Board board(static_cast<std::size_t>(size));
    for (int i = 0; i < size * size; ++i)
        board[static_cast<std::size_t>(i / size)].push_back(values[static_cast<std::size_t>(i)]);
    return board;
}

TEST(Tours, SizeFiveWhole)
{
    const Result result = run("knight_tours", "5\r\n");
    EXPECT_EQ(result.exit, exited(0));
    // 38 bytes of prompt, 304 blocks of 97 bytes plus the digits of their numbers (9 + 180 + 615 =
    // 804), and 29 bytes of total line: 38 + 29488 + 804 + 29 = 30359.
    EXPECT_EQ(result.output.size(), 30359u);
    std::string total;
    const auto tours = parse_tours(result.output, 5, total);
    ASSERT_EQ(tours.size(), 304u);
    EXPECT_EQ(total, "Nalezeno celkem 304 reseni.\r\n");
    // The first block: an empty line of 2 bytes, a title of 11, and five rows of 5 * 3 + 2 = 17.
    EXPECT_EQ(result.output.substr(tours_prompt.size(), 2 + 11 + 5 * 17),
        "\r\n1. reseni\r\n"
        "  1  6 15 10 21\r\n 14  9 20  5 16\r\n 19  2  7 22 11\r\n  8 13 24 17  4\r\n 25 18  3 12 23\r\n");
    EXPECT_EQ(tours[1].board,
        by_rows({1, 6, 17, 12, 21, 16, 11, 20, 5, 18, 7, 2, 9, 22, 13, 10, 15, 24, 19, 4, 25, 8, 3, 14, 23}, 5));
    EXPECT_EQ(tours[303].board,
        by_rows({1, 4, 11, 16, 25, 12, 17, 2, 5, 10, 3, 20, 7, 24, 15, 18, 13, 22, 9, 6, 21, 8, 19, 14, 23}, 5));
    for (std::size_t i = 0; i < tours.size(); ++i) {
        EXPECT_EQ(tours[i].number, static_cast<long>(i + 1));
        EXPECT_TRUE(is_tour(tours[i].board, 5)) << "tour " << i + 1;
        // Second cell: column 2, row 3 for the first 152 tours, column 3, row 2 after.
        const bool through_column_2_row_3 = tours[i].board[2][1] == 2;
        // The corner has just these two first moves, mirror images in the diagonal, so each begins
        // half of the 304 tours.
        EXPECT_EQ(through_column_2_row_3, i < 152) << "tour " << i + 1;
    }
}

// Size 8, which no literal search reaches: the first 10,000 tours are valid tours from
// the corner, and the same bytes as those of a search with other cuts.
TEST(Tours, FirstTenThousandOfSizeEightAsBySearchWithOtherCuts)
{
    const std::string reference = first_tours(reference_path("knight_tours_degrees"), "8\r\n", 10000);
    // Two empty outputs would pass the comparison below as equal.
    ASSERT_NE(reference, "");
    const std::string shipped = first_tours("knight_tours", "8\r\n", 10000);
    EXPECT_TRUE(shipped == reference) << first_difference(shipped, reference);
    std::string rest;
    const auto tours = parse_tours(shipped, 8, rest);
    ASSERT_EQ(tours.size(), 10000u);
    // The output is cut after the last tour asked for, so no total line follows.
    EXPECT_EQ(rest, "");
    for (std::size_t i = 0; i < tours.size(); ++i) {
        ASSERT_EQ(tours[i].number, static_cast<long>(i + 1));
        ASSERT_TRUE(is_tour(tours[i].board, 8)) << "tour " << i + 1;
    }
}

TEST(Tours, FirstTourOfSizeSevenComesWhileTheSearchGoesOn)
{
    const std::string first_block = "\r\n1. reseni\r\n"
                                    "  1 28 37 40 25 30  9\r\n"
                                    " 38 41 26 29 10 35 24\r\n"
                                    " 27  2 39 36 23  8 31\r\n"
                                    " 42 19 44 17 32 11 34\r\n"
                                    " 45 48  3 22  5 14  7\r\n"
                                    " 20 43 18 47 16 33 12\r\n"
                                    " 49 46 21  4 13  6 15\r\n";
    // Asks for just the prompt and one block, 2 + 11 + 7 * 23 = 174 bytes.
    EXPECT_EQ(
        first_output("knight_tours", "7\r\n", tours_prompt.size() + first_block.size()), tours_prompt + first_block);
}

// To a character device every output operation is its own write, and a tour block is
// one operation: size 5 makes the prompt's write, one for each of its 304 tours and
// four for the total line.
TEST(TourBlock, IsOneWriteAtACharacterDevice)
{
    SKIP_UNLESS_POSIX_PROGRAMS("it counts the writes through /proc");
    Child child = start({.program = "knight_tours", .input = "5\r\n", .output_kind = OutputKind::dev_null});
    ASSERT_TRUE(ends_within(child.pid, 10));
    // Counted once the program has ended, so that no write is still to come, but before wait_for,
    // as collecting the exit status removes the process from /proc.
    EXPECT_EQ(writes_made(child.pid), 1 + 304 + 4);
    EXPECT_EQ(wait_for(child), exited(0));
}

}  // namespace
