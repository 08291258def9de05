// Knight's tours: asks for the size of a square board (4 to 8), writes every knight's
// tour that begins in the corner as a numbered board the moment it is found, in the
// fixed order of the moves below, and ends with their total.
//
// The search skips a move only when the free cells left provably hold no tour through
// it, so the tours and their order are those of following every path to its end.
#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <cstdint>
#include <cstring>
#include <string_view>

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

// ---- Beside the board, for the cuts ----
// A set of cells is a 64-bit set: cell (column, row) is bit (row - 1) * 8 + column - 1.

using Cells = std::uint64_t;

int cell_of(int column, int row) { return (row - 1) * 8 + column - 1; }
std::uint8_t column_of(int cell) { return static_cast<std::uint8_t>(cell % 8 + 1); }
std::uint8_t row_of(int cell) { return static_cast<std::uint8_t>(cell / 8 + 1); }
Cells only(int cell) { return Cells{1} << cell; }
bool more_than_one(Cells cells) { return (cells & (cells - 1)) != 0; }
bool more_than_two(Cells cells) { return more_than_one(cells & (cells - 1)); }

int cells_on_board;  // column_count × row_count
// While so many cells are left, passed_through_too_often is looked at. It pays on the
// largest board only, before a move of several: size 8's first 100,000 tours take 0.394
// billion instructions and 2,654,421 cells with it from 24 cells left (0.394 from 20,
// 0.403 from 16, 0.406 from 28), 0.484 billion and 3,471,501 cells without; size 7's
// first 20,000, 51.1 million with it from 24, 51.0 without. Looked at before the one
// move worth trying as well, it makes the visit keep more registers: size 6, 1.46
// billion instead of 1.38.
int passages_looked_at_from;
Cells neighbours_of[64];  // the cells a knight's move away
Cells last_colour;        // the cells of the colour of a tour's last cell
Cells not_last_colour;    // and those of the other colour

// For each cell, its neighbours in the order of the moves that stay on the board, and
// the turn in that order that reaches each neighbour.
struct MoveOrder {
    std::uint8_t neighbour[move_count];
    std::uint8_t turn_to[64];
};
MoveOrder move_order[64];
// board[column][row] of each cell. This table and step_digits_of below hold pointers,
// not offsets from board and the block: with offsets the visit keeps their bases in
// registers (size 6, the search alone: 1.40 billion instructions, 1.28 so).
std::uint8_t* board_place[64];

// What is known once the k-th cell of the path has been taken: the cell, the free cells
// (not on the path), how many free neighbours each cell has, and the moves from the
// cell worth trying. The counts are kept as their four bits in four sets, each holding
// the cells whose count has a 0 in that bit: counting down then needs no negation,
// which plain x86-64 has no single instruction for (size 6, the search alone: 1.28
// billion instructions so, 1.34 with the sets of the 1 bits).
struct alignas(64) Step {
    Cells free;
    Cells zero_bit[4];
    Cells worth_trying;
    int cell;
};
Step steps[8 * 8 + 1];

// ---- The tour block ----
// The block of the last tour as it is written: the line end before it, the tour's
// number, ". reseni" and its line end, then the board's lines with every cell in a
// field of three at a fixed place. A visit writes its step's two digits into the field
// of its cell, so the block always holds the current path, and from one tour to the
// next only the number is counted up. A size-8 block with a 20-digit number is 240
// bytes: it fits a text.

ShortText tour_block;
int number_digits;                  // of the tour's number in the block
unsigned char* step_digits_of[64];  // where the last two characters of each cell's field are

constexpr std::string_view tour_title = ". reseni\r\n";
constexpr int field_size = 3;
constexpr int first_digit = 2;  // after the line end before the block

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
    const Cells at_most_one = step.free & step.zero_bit[1] & step.zero_bit[2] & step.zero_bit[3];
    return {at_most_one & step.zero_bit[0], at_most_one & ~step.zero_bit[0]};
}

// A free cell without free neighbours can be entered only from the knight, now, and
// never left: it must be next to the knight, and the last cell.
bool dead_end_left(const FreeDegrees& degrees, Cells next, int cells_left)
{
    return degrees.none != 0 && ((degrees.none & ~next) != 0 || cells_left > 1);
}

// A free cell away from the knight with one free neighbour can be entered from there
// and never left: it can only be the last cell.
Cells must_be_last(const FreeDegrees& degrees, Cells next) { return degrees.one & ~next; }

// More than one cell must be last, or one of the wrong colour.
bool last_cell_impossible(Cells last) { return ((last & (last - 1)) | (last & not_last_colour)) != 0; }

// A free cell away from the knight with two free neighbours is passed through by every
// tour from here, by both its edges, unless it is the last cell; and a cell takes at
// most two edges of a path. So no tour is left when a free cell is the neighbour of
// four such cells; or of three, when none of them can be the last (the cell that must
// be last is known already, or this one has the last cell's colour, so its neighbours
// have not); or of two, when it is also the one free neighbour of the cell that must
// be last.
[[gnu::noinline]] bool passed_through_too_often(const Step& step, int cell)
{
    const Cells next = neighbours_of[cell] & step.free;
    const Cells last = must_be_last(free_degrees(step), next);
    const Cells two_free_neighbours
        = step.free & ~step.zero_bit[1] & step.zero_bit[0] & step.zero_bit[2] & step.zero_bit[3];
    Cells once = 0, twice = 0, three_times = 0, four_times = 0;  // cells by such neighbours, at least
    for (Cells passed = two_free_neighbours & ~next; passed != 0; passed &= passed - 1) {
        const Cells around = neighbours_of[std::countr_zero(passed)] & step.free;
        four_times |= three_times & around;
        three_times |= twice & around;
        twice |= once & around;
        once |= around;
    }
    const Cells last_ones_neighbour = last == 0 ? 0 : neighbours_of[std::countr_zero(last)] & step.free;
    return (four_times | (three_times & (last != 0 ? step.free : last_colour)) | (twice & last_ones_neighbour)) != 0;
}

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
// Inlined, as the whole of take_into_step, into the search, where it runs for every
// move (the calls would cost a seventh of the search). GCC inlines it anyway; Clang
// only when told to (the search alone: 1.28 billion so, 1.53 with plain inline).
[[gnu::always_inline]] inline Cells moves_worth_trying(const Step& step, int cell, int cells_left)
{
    const Cells next = neighbours_of[cell] & step.free;
    const FreeDegrees degrees = free_degrees(step);
    if (dead_end_left(degrees, next, cells_left))
        return 0;
    const Cells last = must_be_last(degrees, next);
    if (last_cell_impossible(last))
        return 0;
    return forced_moves(degrees, next, last);
}

// Takes cell, the k-th of the path, from the free cells of step k - 1 into step k:
// each of its neighbours has one free neighbour fewer. The borrow of that count down
// goes on through the bits that are 0. Bit 3 is set only in a count of 8, and a count
// that falls by one is at most 7: it is 0 afterwards in every neighbour. Gives whether
// a tour may go through the cell: it is the last one, or some move from it is worth
// trying.
[[gnu::always_inline]] inline bool take_into_step(int k, int cell, bool look_at_passages)
{
    // Reached through pointers: 1.28 billion so, 1.29 through steps[k] and steps[k - 1].
    Step* const after = steps + k;
    const Step* const before = after - 1;
    after->cell = cell;
    after->free = before->free & ~only(cell);
    const Cells neighbours = neighbours_of[cell];
    Cells borrow = neighbours;
    for (int bit = 0; bit < 3; ++bit) {
        after->zero_bit[bit] = before->zero_bit[bit] ^ borrow;
        borrow &= before->zero_bit[bit];
    }
    after->zero_bit[3] = before->zero_bit[3] | neighbours;
    const int cells_left = cells_on_board - k;
    after->worth_trying = cells_left == 0 ? 0 : moves_worth_trying(*after, cell, cells_left);
    if (look_at_passages && after->worth_trying != 0 && cells_left >= passages_looked_at_from
        && passed_through_too_often(*after, cell))
        after->worth_trying = 0;
    return cells_left == 0 || after->worth_trying != 0;
}

// Every path begins in the corner, the first step.
void take_corner_into_first_step() { take_into_step(1, cell_of(1, 1), false); }

// Lays out the neighbours of every cell and the sets of the empty board, and takes
// the corner into the first step.
void lay_out_neighbours()
{
    cells_on_board = column_count * row_count;
    passages_looked_at_from = cells_on_board == 64 ? 24 : cells_on_board + 1;
    steps[0] = {};
    last_colour = 0;
    for (int column = 1; column <= column_count; ++column) {
        for (int row = 1; row <= row_count; ++row) {
            const int cell = cell_of(column, row);
            board_place[cell] = &board[column][row];
            int count = 0;
            neighbours_of[cell] = 0;
            for (int turn = 0; turn < move_count; ++turn) {
                const int to_column = column + column_change[turn];
                const int to_row = row + row_change[turn];
                if (to_column < 1 || to_column > column_count || to_row < 1 || to_row > row_count)
                    continue;
                const int to = cell_of(to_column, to_row);
                neighbours_of[cell] |= only(to);
                move_order[cell].neighbour[count] = static_cast<std::uint8_t>(to);
                move_order[cell].turn_to[to] = static_cast<std::uint8_t>(count);
                ++count;
            }
            Step& empty_board = steps[0];
            empty_board.free |= only(cell);
            for (int bit = 0; bit < 4; ++bit)
                if ((count >> bit & 1) == 0)
                    empty_board.zero_bit[bit] |= only(cell);
            // Knight's moves change the colour, so cell k of a tour has the corner's
            // colour exactly when k is odd.
            const bool corner_colour = (column + row) % 2 == 0;
            const bool last_is_odd = cells_on_board % 2 == 1;
            if (corner_colour == last_is_odd)
                last_colour |= only(cell);
        }
    }
    not_last_colour = steps[0].free & ~last_colour;
    take_corner_into_first_step();
}

// ---- The tour block: part of visit_cell's and print_tour's own work ----

void put_line_end(unsigned char*& at)
{
    *at++ = '\r';
    *at++ = '\n';
}

// Lays the whole block out from tour_count and board. Rare (before the search, and when
// the number gains a digit): kept out of line, so that the search's frames stay small.
[[gnu::noinline]] void lay_out_tour_block()
{
    char digits[20];
    const std::string_view number(digits, std::to_chars(digits, digits + sizeof digits, tour_count).ptr);
    number_digits = static_cast<int>(number.size());
    unsigned char* at = tour_block.chars;
    put_line_end(at);
    at = std::copy(number.begin(), number.end(), at);
    at = std::copy(tour_title.begin(), tour_title.end(), at);
    for (int row = 1; row <= row_count; ++row) {
        for (int column = 1; column <= column_count; ++column, at += field_size) {
            at[0] = ' ';
            step_digits_of[cell_of(column, row)] = at + 1;
            std::memcpy(at + 1, two_columns[board[column][row]].data(), 2);
        }
        put_line_end(at);
    }
    tour_block.length = static_cast<std::uint8_t>(at - tour_block.chars);
}

// Counts the tour's number in the block up by one; false when it needs one more digit.
bool count_up_number()
{
    unsigned char* const number = tour_block.chars + first_digit;
    for (unsigned char* digit = number + number_digits - 1; digit >= number; --digit) {
        if (*digit != '9') {
            ++*digit;
            return true;
        }
        *digit = '0';
    }
    return false;
}

// The step's digits in the field of the cell just entered.
void enter_in_block(int cell, int step) { std::memcpy(step_digits_of[cell], two_columns[step].data(), 2); }

// Prepares the search on the cleared board: the neighbours of every cell, the sets of
// the empty board and the corner's first step, and the tour block of no tour yet. Part
// of the main block's own work, which charges nothing.
void prepare_search()
{
    lay_out_neighbours();
    lay_out_tour_block();
}

// ---- The routines ----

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
    if (!count_up_number())
        lay_out_tour_block();
    write_text(tour_block, 0);
    stack_release(loop_routine_call + loop_routine_frame);
}

void visit_cell(std::uint8_t column, std::uint8_t row);

// Parts of visit_cell's own work: the move to the cell to, made when a tour may go
// through it, and the moves to several cells, in the order of the moves (rarer, and
// kept out of line so that the visit keeps few registers to save).
[[gnu::always_inline]] inline void try_move(int to, bool look_at_passages)
{
    if (take_into_step(move_counter + 1, to, look_at_passages))
        visit_cell(column_of(to), row_of(to));
}

[[gnu::noinline]] void try_moves_in_order(int from, Cells worth)
{
    unsigned turns = 0;
    for (; worth != 0; worth &= worth - 1)
        turns |= 1u << move_order[from].turn_to[std::countr_zero(worth)];
    for (; turns != 0; turns &= turns - 1)
        try_move(move_order[from].neighbour[std::countr_zero(turns)], true);
}

// Its caller has taken the cell into the steps (take_into_step), so that
// steps[move_counter] holds it and the moves from it worth trying. The board and the
// tour block are reached through the step's cell, read again after the calls, not
// through column and row: then nothing is kept across a call (size 6: 1.28 billion
// instructions for the search alone so, 1.42 through column and row).
void visit_cell([[maybe_unused]] std::uint8_t column, [[maybe_unused]] std::uint8_t row)
{
    stack_charge(visit_cell_call);
    stack_guard(visit_cell_frame);
    ++move_counter;
    const Step& step = steps[move_counter];
    *board_place[step.cell] = move_counter;
    enter_in_block(step.cell, move_counter);
    if (move_counter == cells_on_board) {
        print_tour();
    } else {
        // A deeper call writes only the steps after its own, so the moves worth trying
        // from this one stay the same from one move to the next. One of them needs no
        // ordering.
        const Cells worth = step.worth_trying;
        if (more_than_one(worth))
            try_moves_in_order(step.cell, worth);
        else if (worth != 0)
            try_move(std::countr_zero(worth), false);
    }
    *board_place[steps[move_counter].cell] = 0;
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
    prepare_search();
    visit_cell(1, 1);
    write_text("Nalezeno celkem ", 0);
    write_number(tour_count, 0);
    write_text(" reseni.", 0);
    end_line();
    finish(0);
}
