// A second knight's tour search, kept to check the shipped one where no literal search
// reaches (size 8). The moves are tried in the same fixed order; a branch is left only
// by cuts of its own, found by looking at every free cell, and no move is ever forced:
// a free cell that can no longer be reached, a cell next to the knight that could only
// end the path early, and more than one cell that could only be the last, or one of
// the wrong colour for the last cell.
#include <cstdint>

#include "console.h"

namespace {

std::uint8_t column_count;
std::uint8_t row_count;
std::uint8_t board[9][9];  // [column][row], each 1 to 8; 0: not on the path, k: k-th cell
std::uint8_t move_counter;
std::uint64_t tour_count;
int free_neighbours[9][9];  // of every cell, counted on the free cells

constexpr int move_count = 8;
constexpr int column_change[move_count] = {+1, -1, +1, -1, +2, +2, -2, -2};
constexpr int row_change[move_count] = {+2, +2, -2, -2, +1, -1, +1, -1};

bool on_board(int column, int row) { return column >= 1 && column <= column_count && row >= 1 && row <= row_count; }

bool next_to(int column, int row, int other_column, int other_row)
{
    const int columns = column > other_column ? column - other_column : other_column - column;
    const int rows = row > other_row ? row - other_row : other_row - row;
    return (columns == 1 && rows == 2) || (columns == 2 && rows == 1);
}

void count_neighbours_of(int column, int row, int change)
{
    for (int turn = 0; turn < move_count; ++turn)
        if (on_board(column + column_change[turn], row + row_change[turn]))
            free_neighbours[column + column_change[turn]][row + row_change[turn]] += change;
}

// Cell k of a tour has the corner's colour exactly when k is odd.
bool has_last_cells_colour(int column, int row)
{
    const bool corner_colour = (column + row) % 2 == 0;
    return corner_colour == (column_count * row_count % 2 == 1);
}

bool no_tour_left(int knight_column, int knight_row)
{
    const int cells_left = column_count * row_count - move_counter;
    int only_last = 0;
    for (int column = 1; column <= column_count; ++column) {
        for (int row = 1; row <= row_count; ++row) {
            if (board[column][row] != 0)
                continue;
            const bool next = next_to(column, row, knight_column, knight_row);
            const int free = free_neighbours[column][row];
            if (free == 0 && (!next || cells_left > 1))
                return true;
            if (free == 1 && !next) {
                if (!has_last_cells_colour(column, row) || ++only_last > 1)
                    return true;
            }
        }
    }
    return false;
}

void print_tour()
{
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
}

void visit_cell(int column, int row)
{
    ++move_counter;
    board[column][row] = move_counter;
    count_neighbours_of(column, row, -1);
    if (move_counter == column_count * row_count) {
        print_tour();
    } else if (!no_tour_left(column, row)) {
        for (int turn = 0; turn < move_count; ++turn) {
            const int to_column = column + column_change[turn];
            const int to_row = row + row_change[turn];
            if (on_board(to_column, to_row) && board[to_column][to_row] == 0)
                visit_cell(to_column, to_row);
        }
    }
    count_neighbours_of(column, row, +1);
    board[column][row] = 0;
    --move_counter;
}

}  // namespace

int main()
{
    stack_charge(saved_frame);
    stack_guard(0);
    for (;;) {
        write_text("Zadej velikost pole (min. 4, max. 8): ", 0);
        const std::int32_t size = read_number();
        if (size >= 4 && size <= 8) {
            column_count = static_cast<std::uint8_t>(size);
            break;
        }
        if (input_ended())
            run_error(error_input_ended);
    }
    row_count = column_count;
    for (int column = 1; column <= column_count; ++column)
        for (int row = 1; row <= row_count; ++row)
            count_neighbours_of(column, row, +1);
    visit_cell(1, 1);
    write_text("Nalezeno celkem ", 0);
    write_number(tour_count, 0);
    write_text(" reseni.", 0);
    end_line();
    finish(0);
}
