// The knight's tours by the literal search: every path of moves from the corner is
// followed to its end, in the fixed move order. Kept as the reference that the
// shipped search, which skips dead branches, is checked and measured against.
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

void clear_board()
{
    stack_charge(loop_routine_call);
    stack_guard(loop_routine_frame);
    for (int column = 1; column <= column_count; ++column)
        for (int row = 1; row <= row_count; ++row)
            board[column][row] = 0;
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

bool on_board(int column, int row) { return column >= 1 && column <= column_count && row >= 1 && row <= row_count; }

void visit_cell(std::uint8_t column, std::uint8_t row)
{
    stack_charge(visit_cell_call);
    stack_guard(visit_cell_frame);
    ++move_counter;
    board[column][row] = move_counter;
    if (move_counter == column_count * row_count) {
        print_tour();
    } else {
        for (int turn = 0; turn < move_count; ++turn) {
            const int target_column = column + column_change[turn];
            const int target_row = row + row_change[turn];
            if (on_board(target_column, target_row) && board[target_column][target_row] == 0)
                visit_cell(static_cast<std::uint8_t>(target_column), static_cast<std::uint8_t>(target_row));
        }
    }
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
