// Knight's tours: asks for the size of a square board (4 to 8), writes every knight's
// tour that begins in the corner as a numbered board the moment it is found, in the
// fixed order of the moves below, and ends with their total.
//
// The search skips a move only when the free cells left provably hold no tour through
// it, so the tours and their order are those of following every path to its end.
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

// ---- Beside the board, for the cuts ----
// A set of cells is a 64-bit set: cell (column, row) is bit (row - 1) * 8 + column - 1.

using Cells = std::uint64_t;

int cell_of(int column, int row) { return (row - 1) * 8 + column - 1; }
Cells only(int cell) { return Cells{1} << cell; }
bool more_than_one(Cells cells) { return (cells & (cells - 1)) != 0; }
bool more_than_two(Cells cells) { return more_than_one(cells & (cells - 1)); }

// The cells a knight's move away from each cell, in the order of the moves, and for
// each of them the turn of the move that reaches it.
struct Neighbours {
    int count;
    std::uint8_t column[move_count];
    std::uint8_t row[move_count];
    std::uint8_t cell[move_count];
    Cells all;
    std::uint8_t turn_to[64];
};
Neighbours neighbours[64];

// The cells of the colour of a tour's last cell: knight's moves change the colour, so
// cell k of a tour has the corner's colour exactly when k is odd.
Cells last_colour;

// What is known once the k-th cell of the path has been taken: the free cells (not on
// the path), how many free neighbours each cell has, as the four bits of a count
// kept in four sets, and the moves from the k-th cell worth trying.
struct Step {
    Cells free;
    Cells count_bit[4];
    Cells worth_trying;
};
Step steps[8 * 8 + 1];

// Stack charges. visit_cell: its two 8-bit parameters at 2 bytes each, no local frame.
// clear_board and print_tour: no parameters; two 16-bit loop indices and two bounds.
constexpr int visit_cell_call = 2 + 2 + return_address + saved_frame;
constexpr int visit_cell_frame = 0;
constexpr int loop_routine_call = return_address + saved_frame;
constexpr int loop_routine_frame = 2 + 2 + 2 + 2;
constexpr int main_frame = 0;

// ---- The cuts: parts of visit_cell's own work, which charge nothing ----
// Before a move is made, its target cell is taken into the next step, and the cuts
// look at the free cells as the knight would find them there: next holds the knight's
// free neighbours, cells_left the number of free cells.

// The free cells by how many free neighbours they have: none, or one.
struct FreeDegrees {
    Cells none;
    Cells one;
};

FreeDegrees free_degrees(const Step& step)
{
    const Cells two_or_more = step.count_bit[1] | step.count_bit[2] | step.count_bit[3];
    return {step.free & ~(step.count_bit[0] | two_or_more), step.free & step.count_bit[0] & ~two_or_more};
}

// A free cell without free neighbours can be entered only from the knight, now, and
// never left: it must be next to the knight, and the last cell.
bool dead_end_left(const FreeDegrees& degrees, Cells next, int cells_left)
{
    return (degrees.none & ~next) != 0 || ((degrees.none & next) != 0 && cells_left > 1);
}

// A free cell away from the knight with one free neighbour can be entered from there
// and never left: it can only be the last cell.
Cells must_be_last(const FreeDegrees& degrees, Cells next) { return degrees.one & ~next; }

// There is one last cell, and it has the last cell's colour.
bool last_cell_impossible(Cells last) { return more_than_one(last) || (last & ~last_colour) != 0; }

// A neighbour of the knight with one free neighbour must be the next cell or the last.
// All the knight's neighbours share a colour, so one of them can be the last only when
// that is the last cell's colour and no other cell must be last. Gives the moves left
// to try: the forced ones, or all when none is forced, or none.
Cells forced_moves(const FreeDegrees& degrees, Cells next, Cells last)
{
    const Cells forced = degrees.one & next;
    if (forced == 0)
        return next;
    const bool one_may_be_last = last == 0 && (next & last_colour) != 0;
    if (one_may_be_last ? more_than_two(forced) : more_than_one(forced))
        return 0;  // more of them than can be next and last
    if (!one_may_be_last || more_than_one(forced))
        return forced;  // the next cell is one of them
    return next;
}

// The knight's free neighbours worth a move: those through which a tour may still go.
Cells moves_worth_trying(const Step& step, int cell, int cells_left)
{
    const Cells next = neighbours[cell].all & step.free;
    const FreeDegrees degrees = free_degrees(step);
    if (dead_end_left(degrees, next, cells_left))
        return 0;
    const Cells last = must_be_last(degrees, next);
    if (last_cell_impossible(last))
        return 0;
    return forced_moves(degrees, next, last);
}

// Takes cell, the k-th of the path, from the free cells of step k - 1 into step k:
// each of its neighbours has one free neighbour fewer. Gives whether a tour may go
// through the cell: it is the last one, or some move from it is worth trying.
bool take_into_step(int k, int cell)
{
    const Step& before = steps[k - 1];
    Step& after = steps[k];
    after.free = before.free & ~only(cell);
    Cells borrow = neighbours[cell].all;
    for (int bit = 0; bit < 4; ++bit) {
        after.count_bit[bit] = before.count_bit[bit] ^ borrow;
        borrow &= ~before.count_bit[bit];
    }
    const int cells_left = column_count * row_count - k;
    after.worth_trying = cells_left == 0 ? 0 : moves_worth_trying(after, cell, cells_left);
    return cells_left == 0 || after.worth_trying != 0;
}

// Lays out the neighbours of every cell and the sets of the empty board, and takes
// the corner, where every path begins, into the first step; part of clear_board's own
// work, which charges nothing.
void lay_out_neighbours()
{
    steps[0] = {};
    last_colour = 0;
    for (int column = 1; column <= column_count; ++column) {
        for (int row = 1; row <= row_count; ++row) {
            Neighbours& around = neighbours[cell_of(column, row)];
            around = {};
            for (int turn = 0; turn < move_count; ++turn) {
                const int to_column = column + column_change[turn];
                const int to_row = row + row_change[turn];
                if (to_column < 1 || to_column > column_count || to_row < 1 || to_row > row_count)
                    continue;
                around.column[around.count] = static_cast<std::uint8_t>(to_column);
                around.row[around.count] = static_cast<std::uint8_t>(to_row);
                around.cell[around.count] = static_cast<std::uint8_t>(cell_of(to_column, to_row));
                around.all |= only(cell_of(to_column, to_row));
                around.turn_to[cell_of(to_column, to_row)] = static_cast<std::uint8_t>(around.count);
                ++around.count;
            }
            Step& empty_board = steps[0];
            empty_board.free |= only(cell_of(column, row));
            for (int bit = 0; bit < 4; ++bit)
                if ((around.count >> bit & 1) != 0)
                    empty_board.count_bit[bit] |= only(cell_of(column, row));
            const bool corner_colour = (column + row) % 2 == 0;
            const bool last_is_odd = column_count * row_count % 2 == 1;
            if (corner_colour == last_is_odd)
                last_colour |= only(cell_of(column, row));
        }
    }
    take_into_step(1, cell_of(1, 1));
}

void clear_board()
{
    stack_charge(loop_routine_call);
    stack_guard(loop_routine_frame);
    for (int column = 1; column <= column_count; ++column)
        for (int row = 1; row <= row_count; ++row)
            board[column][row] = 0;
    lay_out_neighbours();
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

void visit_cell(std::uint8_t column, std::uint8_t row)
{
    stack_charge(visit_cell_call);
    stack_guard(visit_cell_frame);
    ++move_counter;
    board[column][row] = move_counter;
    if (move_counter == column_count * row_count) {
        print_tour();
    } else {
        // In the order of the moves. Each call leaves the board as it found it, so the
        // moves worth trying stay the same from one move to the next.
        const Neighbours& around = neighbours[cell_of(column, row)];
        unsigned turns = 0;
        for (Cells worth = steps[move_counter].worth_trying; worth != 0; worth &= worth - 1)
            turns |= 1u << around.turn_to[std::countr_zero(worth)];
        for (; turns != 0; turns &= turns - 1) {
            const int k = std::countr_zero(turns);
            if (take_into_step(move_counter + 1, around.cell[k]))
                visit_cell(around.column[k], around.row[k]);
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
