// Knight's tours: asks for the size of a square board (4 to 8), writes every knight's
// tour that begins in the corner as a numbered board the moment it is found, in the
// fixed order of the moves below, and ends with their total.
//
// The search skips a branch only when the free cells left provably hold no tour, so
// the tours and their order are those of following every path to its end.
#include <bit>
#include <cstdint>

#include "console.h"

namespace {

std::uint8_t column_count;
std::uint8_t row_count;
std::uint8_t board[9][9];  // [column][row], each 1 to 8; 0: not on the path, k: k-th cell
std::uint8_t move_counter;
std::uint64_t tour_count;  // a size-7 run passes the largest signed 32-bit count

// The knight's moves in the order they are tried at every cell.
constexpr int move_count = 8;
constexpr int column_change[move_count] = {+1, -1, +1, -1, +2, +2, -2, -2};
constexpr int row_change[move_count] = {+2, +2, -2, -2, +1, -1, +1, -1};

// Beside the board, for the cuts, by cell (cell_index): the cells a knight's move
// away, in the order of the moves; and the number of free cells among them, raised by
// on_path while the cell itself is on the path, so that 0 and 1 mean a free cell with
// no or one free neighbour. For the whole board: how many free cells have no free
// neighbour, and how many have one.
constexpr int cell_total = 9 * 9;
constexpr int on_path = 16;
std::int16_t neighbour_count[cell_total];
std::int16_t neighbour_cell[cell_total][move_count];
std::uint8_t neighbour_column[cell_total][move_count];
std::uint8_t neighbour_row[cell_total][move_count];
std::int16_t free_neighbours[cell_total];
int cells_without_free_neighbour;
int cells_with_one_free_neighbour;
// The two board counts as they were before the k-th cell of the path was taken.
constexpr int longest_path = 8 * 8;
int without_before[longest_path + 1];
int with_one_before[longest_path + 1];

// Stack charges. visit_cell: its two 8-bit parameters at 2 bytes each, no local frame.
// clear_board and print_tour: no parameters; two 16-bit loop indices and two bounds.
constexpr int visit_cell_call = 2 + 2 + return_address + saved_frame;
constexpr int visit_cell_frame = 0;
constexpr int loop_routine_call = return_address + saved_frame;
constexpr int loop_routine_frame = 2 + 2 + 2 + 2;
constexpr int main_frame = 0;

bool on_board(int column, int row) { return column >= 1 && column <= column_count && row >= 1 && row <= row_count; }

int cell_index(int column, int row) { return column * 9 + row; }

// Clears the board and lays out the neighbours of every cell.
void clear_board()
{
    stack_charge(loop_routine_call);
    stack_guard(loop_routine_frame);
    for (int column = 1; column <= column_count; ++column) {
        for (int row = 1; row <= row_count; ++row) {
            board[column][row] = 0;
            const int cell = cell_index(column, row);
            int count = 0;
            for (int turn = 0; turn < move_count; ++turn) {
                const int target_column = column + column_change[turn];
                const int target_row = row + row_change[turn];
                if (on_board(target_column, target_row)) {
                    neighbour_cell[cell][count] = static_cast<std::int16_t>(cell_index(target_column, target_row));
                    neighbour_column[cell][count] = static_cast<std::uint8_t>(target_column);
                    neighbour_row[cell][count] = static_cast<std::uint8_t>(target_row);
                    ++count;
                }
            }
            neighbour_count[cell] = static_cast<std::int16_t>(count);
            free_neighbours[cell] = static_cast<std::int16_t>(count);
            cells_without_free_neighbour += count == 0;
            cells_with_one_free_neighbour += count == 1;
        }
    }
    stack_release(loop_routine_call + loop_routine_frame);
}

void print_tour()
{
    stack_charge(loop_routine_call);
    stack_guard(loop_routine_frame);
    ++tour_count;
    write_text("\r\n", 0);
    write_number(tour_count, 0);
    write_text(". reseni", 0);
    end_line();
    for (int row = 1; row <= row_count; ++row) {
        for (int column = 1; column <= column_count; ++column)
            write_number(std::int32_t{board[column][row]}, 3);
        end_line();
    }
    stack_release(loop_routine_call + loop_routine_frame);
}

// Taking a cell off the free cells and giving it back keep the counts; these are
// parts of visit_cell's own work, which charge nothing.
//
// take_cell gives the moves that can still lead to a tour from the cell taken, one bit
// for each neighbour (bit k for neighbour k), or none. Every free cell must be
// reachable, from a free cell or from the knight. A free cell with a single way in and
// none out must be the last of the tour, so there can be at most one such cell. And a
// cell next to the knight without free neighbours can only be entered from the knight
// and never left, so it must be the one cell left.
unsigned take_cell(int cell, int cells_left)
{
    without_before[move_counter] = cells_without_free_neighbour;
    with_one_before[move_counter] = cells_with_one_free_neighbour;
    int without = cells_without_free_neighbour - (free_neighbours[cell] == 0);
    int with_one = cells_with_one_free_neighbour - (free_neighbours[cell] == 1);
    free_neighbours[cell] += on_path;
    int next_without = 0;
    int next_with_one = 0;
    unsigned free_moves = 0;
    for (int k = 0; k < neighbour_count[cell]; ++k) {
        const int free = --free_neighbours[neighbour_cell[cell][k]];
        next_without += free == 0;
        next_with_one += free == 1;
        free_moves |= static_cast<unsigned>(free < on_path) << k;
    }
    without += next_without;
    with_one += next_with_one - next_without;
    cells_without_free_neighbour = without;
    cells_with_one_free_neighbour = with_one;
    const bool all_reachable = without == next_without;
    const int must_be_last = with_one - next_with_one + next_without;
    const bool dead_end_next = next_without > 0 && cells_left > 1;
    return all_reachable && must_be_last <= 1 && !dead_end_next ? free_moves : 0;
}

void give_back_cell(int cell)
{
    for (int k = 0; k < neighbour_count[cell]; ++k)
        ++free_neighbours[neighbour_cell[cell][k]];
    free_neighbours[cell] -= on_path;
    cells_without_free_neighbour = without_before[move_counter];
    cells_with_one_free_neighbour = with_one_before[move_counter];
}

void visit_cell(std::uint8_t column, std::uint8_t row)
{
    stack_charge(visit_cell_call);
    stack_guard(visit_cell_frame);
    ++move_counter;
    board[column][row] = move_counter;
    const int cell = cell_index(column, row);
    const int cells_left = column_count * row_count - move_counter;
    unsigned moves = take_cell(cell, cells_left);
    if (cells_left == 0) {
        print_tour();
    } else {
        // The free neighbours, in the order of the moves. None is taken or freed
        // between two moves: each call leaves the board as it found it.
        for (; moves != 0; moves &= moves - 1) {
            const int k = std::countr_zero(moves);
            visit_cell(neighbour_column[cell][k], neighbour_row[cell][k]);
        }
    }
    give_back_cell(cell);
    board[column][row] = 0;
    --move_counter;
    stack_release(visit_cell_call + visit_cell_frame);
}

}  // namespace

int main()
{
    stack_charge(saved_frame);
    stack_guard(main_frame);
    for (;;) {
        write_text("Zadej velikost pole (min. 4, max. 8): ", 0);
        const std::int32_t size = read_number();
        if (size >= 4 && size <= 8) {
            column_count = static_cast<std::uint8_t>(size);
            break;
        }
        // At the end of input no usable answer can come: asking again would never end.
        if (input_ended())
            run_error(error_input_ended);
    }
    row_count = column_count;
    clear_board();
    move_counter = 0;
    tour_count = 0;
    visit_cell(1, 1);
    write_text("Nalezeno celkem ", 0);
    write_number(tour_count, 0);
    write_text(" reseni.", 0);
    end_line();
    finish(0);
}
