// Knight's tours: asks for the size of a square board (4 to 8), writes every knight's
// tour that begins in the corner as a numbered board the moment it is found, in the
// fixed order of the moves below, and ends with their total.
//
// The search skips a move only when the free cells left provably hold no tour through
// it, so the tours and their order are those of following every path to its end; its
// machinery is in search.inc, a part of this file.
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

// Stack charges. visit_cell: its two 8-bit parameters at 2 bytes each, no local frame.
// clear_board and print_tour: no parameters; two 16-bit loop indices and two bounds.
constexpr int visit_cell_call = 2 + 2 + return_address + saved_frame;
constexpr int visit_cell_frame = 0;
constexpr int loop_routine_call = return_address + saved_frame;
constexpr int loop_routine_frame = 2 + 2 + 2 + 2;
constexpr int main_frame = 0;

void visit_cell(std::uint8_t column, std::uint8_t row);
void print_tour();

}  // namespace

#define KNIGHT_TOURS_PROGRAM
#include "search.inc"

namespace {

void clear_board()
{
    stack_charge(loop_routine_call);
    stack_guard(loop_routine_frame);
    for (int column = 1; column <= column_count; ++column)
        for (int row = 1; row <= row_count; ++row)
            board[column][row] = 0;
    stack_release(loop_routine_call + loop_routine_frame);
}

// Its caller has taken the cell into the steps (take_into_step), so that
// steps[move_counter] holds it, and the moves from it worth trying, once it is
// entered; the board and the tour block are reached through the step's cell. Visited
// as often as it is, it makes the guard's test itself.
void visit_cell([[maybe_unused]] std::uint8_t column, [[maybe_unused]] std::uint8_t row)
{
    stack_charge(visit_cell_call);
    if (stack_runs_out(visit_cell_frame)) [[unlikely]]
        stack_guard(visit_cell_frame);
    ++move_counter;
    std::uint8_t* const place = board_place[steps[move_counter].cell];
    enter_cell(steps[move_counter].cell);
    // The completion test: the cells left of column_count × row_count (search.inc). The
    // last cells are walked from a visit that leaves last_cells_walked, so a visit that
    // goes on searching, by far the most common, is told apart first, by one test.
    const int cells_left = cells_on_board - move_counter;
    if (cells_left > last_cells_walked) [[likely]]
        try_moves_from(steps[move_counter], cells_left);
    else if (cells_left == 0)
        print_tour();
    else if (cells_left == last_cells_walked)
        walk_moves_in_order(steps[move_counter]);
    *place = 0;
    --move_counter;
    stack_release(visit_cell_call + visit_cell_frame);
}

// The block is kept laid out (search.inc): printing a tour counts its number up.
void print_tour()
{
    stack_charge(loop_routine_call);
    stack_guard(loop_routine_frame);
    ++tour_count;
    if (!count_up_number())
        lay_out_tour_block();
    write_text(tour_block, 0);
    stack_release(loop_routine_call + loop_routine_frame);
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
    prepare_search();
    visit_cell(1, 1);
    write_text("Nalezeno celkem ", 0);
    write_number(tour_count, 0);
    write_text(" reseni.", 0);
    end_line();
    finish(0);
}
