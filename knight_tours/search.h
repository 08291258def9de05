// The machinery of the knight's tour search: the cells as sets, the steps of the path
// with what is known at each, the cuts that skip a move when no tour can go through it,
// the tour block, and the walk of a tour's last cells. Included by knight_tours.cpp
// alone, after the program-wide variables, the table of moves and the declarations of
// the routines, all of which it uses; each piece here is part of the work of the
// routine that calls it, and charges nothing.
//
// A cut only removes moves, so the rest are tried in the order of the moves table, and
// the tours, their order and every byte of output are those of following every path to
// its end.
#pragma once

#include <algorithm>
#include <bit>
#include <charconv>
#include <cstdint>
#include <cstring>
#include <string_view>

namespace {

// ---- Cells ----
// A set of cells is a 64-bit set: cell (column, row) is bit (row - 1) * 8 + column - 1.

using Cells = std::uint64_t;

int cell_of(int column, int row) { return (row - 1) * 8 + column - 1; }
std::uint8_t column_of(int cell) { return static_cast<std::uint8_t>(cell % 8 + 1); }
std::uint8_t row_of(int cell) { return static_cast<std::uint8_t>(cell / 8 + 1); }
Cells only(int cell) { return Cells{1} << cell; }
bool more_than_one(Cells cells) { return (cells & (cells - 1)) != 0; }
bool more_than_two(Cells cells) { return more_than_one(cells & (cells - 1)); }

int cells_on_board;  // column_count × row_count
// The last cells of a tour are walked without the cuts, which cannot pay there.
constexpr int last_cells_walked = 5;
// While so many cells are left, passed_through_too_often is looked at: only on the
// largest board, where it pays.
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
// board[column][row] of each cell, as a pointer: a visit then keeps no base in a
// register.
std::uint8_t* board_place[64];

// What is known once the k-th cell of the path has been taken: the cell, the free cells
// (not on the path), how many free neighbours each cell has, and the moves from the
// cell worth trying. The counts are kept as their four bits in four sets, each holding
// the cells whose count has a 0 in that bit: counting down then needs no negation.
struct alignas(64) Step {
    Cells free;
    Cells zero_bit[4];
    Cells worth_trying;
    int cell;
};
Step steps[8 * 8 + 1];

// ---- The cuts ----
// Before a move is made, its target cell is taken into the next step, and the cuts look
// at the free cells as the knight would find them there: next holds the knight's free
// neighbours, cells_left the number of free cells.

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
// never left: it must be next to the knight, and the last cell. The cuts look only
// while more cells are left than the last ones walked, so no free cell may have none.
bool dead_end_left(Cells none) { return none != 0; }
static_assert(last_cells_walked > 1);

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
// Always inlined, as Clang would not inline it into the search, where it runs for
// every move.
[[gnu::always_inline]] inline Cells moves_worth_trying(const Step& step, int cell)
{
    const Cells next = neighbours_of[cell] & step.free;
    const FreeDegrees degrees = free_degrees(step);
    if (dead_end_left(degrees.none))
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
// a tour may go through the cell, which leaves cells_left free: some move from it is
// worth trying.
[[gnu::always_inline]] inline bool take_into_step(int k, int cell, int cells_left, bool look_at_passages)
{
    // Through pointers: the visit then keeps no base of steps in a register.
    Step& after = *(steps + k);
    const Step& before = *(&after - 1);
    after.cell = cell;
    after.free = before.free & ~only(cell);
    const Cells neighbours = neighbours_of[cell];
    Cells borrow = neighbours;
    for (int bit = 0; bit < 3; ++bit) {
        after.zero_bit[bit] = before.zero_bit[bit] ^ borrow;
        borrow &= before.zero_bit[bit];
    }
    after.zero_bit[3] = before.zero_bit[3] | neighbours;
    after.worth_trying = moves_worth_trying(after, cell);
    if (look_at_passages && after.worth_trying != 0 && cells_left >= passages_looked_at_from
        && passed_through_too_often(after, cell))
        after.worth_trying = 0;
    return after.worth_trying != 0;
}

// Every path begins in the corner, the first step.
void take_corner_into_first_step() { take_into_step(1, cell_of(1, 1), cells_on_board - 1, false); }

// Lays out the neighbours of every cell and the sets of the empty board, and takes the
// corner into the first step.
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
    number_digits = static_cast<int>(std::to_chars(digits, digits + sizeof digits, tour_count).ptr - digits);
    unsigned char* at = tour_block.chars;
    put_line_end(at);
    at = std::copy(digits, digits + number_digits, at);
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

// Prepares the search on the cleared board: the neighbours of every cell, the sets of
// the empty board and the corner's first step, and the tour block of no tour yet.
void prepare_search()
{
    lay_out_neighbours();
    lay_out_tour_block();
}

// ---- A visit ----

// The cell entered as the move_counter-th, on the board and in the tour block.
void enter_cell(int cell)
{
    *board_place[cell] = move_counter;
    std::memcpy(step_digits_of[cell], two_columns[move_counter].data(), 2);
}

// The turns, in the order of the moves, that reach the cells of to.
unsigned turns_to(int from, Cells to)
{
    unsigned turns = 0;
    for (; to != 0; to &= to - 1)
        turns |= 1u << move_order[from].turn_to[std::countr_zero(to)];
    return turns;
}

template <int left> void walk_last_cells_in_order(int from, Cells next, Cells free);

// The last cells of a tour, from cell, the first of them, with the cells still free
// after it: each is visited as visit_cell visits a cell, charged and guarded as it is,
// and the moves from it are tried in their order without a cut (all but a few of these
// visits lead to a tour). A single move, the most common, goes on in the same routine.
template <int left> [[gnu::always_inline]] inline void walk_last_cells(int cell, Cells free)
{
    stack_charge(visit_cell_call);
    if (stack_runs_out(visit_cell_frame)) [[unlikely]]
        stack_guard(visit_cell_frame);
    ++move_counter;
    enter_cell(cell);
    if constexpr (left == 0) {
        print_tour();
    } else {
        const Cells next = neighbours_of[cell] & free;
        if (more_than_one(next)) [[unlikely]]
            walk_last_cells_in_order<left - 1>(cell, next, free);
        else if (next != 0)
            walk_last_cells<left - 1>(std::countr_zero(next), free & ~next);
    }
    *board_place[cell] = 0;
    --move_counter;
    stack_release(visit_cell_call + visit_cell_frame);
}

template <int left> [[gnu::noinline]] void walk_last_cells_in_order(int from, Cells next, Cells free)
{
    for (unsigned turns = turns_to(from, next); turns != 0; turns &= turns - 1) {
        const int to = move_order[from].neighbour[std::countr_zero(turns)];
        walk_last_cells<left>(to, free & ~only(to));
    }
}

// The move to the cell to, which leaves cells_left free, made when a tour may go
// through it.
[[gnu::always_inline]] inline void try_move(int to, int cells_left, bool look_at_passages)
{
    if (take_into_step(move_counter + 1, to, cells_left, look_at_passages))
        visit_cell(column_of(to), row_of(to));
}

// The moves to several cells, in the order of the moves; rarer than one, and kept out
// of line so that the visit keeps few registers to save.
[[gnu::noinline]] void try_moves_in_order(int from, Cells worth, int cells_left)
{
    for (unsigned turns = turns_to(from, worth); turns != 0; turns &= turns - 1)
        try_move(move_order[from].neighbour[std::countr_zero(turns)], cells_left, true);
}

// The moves into the last cells, which are walked.
[[gnu::noinline]] void walk_moves_in_order(const Step& from)
{
    for (unsigned turns = turns_to(from.cell, from.worth_trying); turns != 0; turns &= turns - 1) {
        const int to = move_order[from.cell].neighbour[std::countr_zero(turns)];
        walk_last_cells<last_cells_walked - 1>(to, from.free & ~only(to));
    }
}

// The moves from the cell of step that are worth trying, in the order of the moves,
// with cells_left free cells after it. A deeper call writes only the steps after its
// own, so these stay the same from one move to the next. One of them needs no
// ordering.
void try_moves_from(const Step& step, int cells_left)
{
    const Cells worth = step.worth_trying;
    if (cells_left == last_cells_walked)
        walk_moves_in_order(step);
    else if (more_than_one(worth))
        try_moves_in_order(step.cell, worth, cells_left - 1);
    else if (worth != 0)
        try_move(std::countr_zero(worth), cells_left - 1, false);
}

}  // namespace
