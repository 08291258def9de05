// The collected output and its passing on, and the answer to a request to end
// (requests.h), above the platform's primitives.
#include "requests.h"

#include <cstring>

#include "ending.h"
#include "format.h"
#include "platform.h"
#include "short_text.h"
#include "stack_budget.h"

unsigned char console_detail::collected_bytes[largest_operation];
std::atomic<unsigned char*> console_detail::collected_start{console_detail::collected_bytes};
std::atomic<unsigned char*> console_detail::collected_end{console_detail::collected_bytes};
std::atomic<int> console_detail::first_request{0};

namespace {

using console_detail::block_size;
using console_detail::collected_bytes;
using console_detail::collected_end;
using console_detail::collected_start;
using console_detail::first_request;

// A block begins no later than where a text copied whole behind its bytes still fits
// the room (output.h): beyond, the bytes past a block passed on are moved to the start.
constexpr int room_behind_a_block = block_size - 1 + short_text_capacity;
unsigned char* const last_block_start = collected_bytes + largest_operation - room_behind_a_block - block_size;
static_assert(largest_operation >= 2 * block_size + room_behind_a_block);

// How long the output may take no byte before a repeated request ends the program, and
// how often a write that waits meanwhile looks at the reader's progress.
constexpr std::int64_t stuck_after_ms = 500;
constexpr int look_every_ms = 50;
// No count of bytes in use with a frame is below it.
constexpr int every_guard_fails = INT32_MIN;

std::atomic<bool> repeated{false};
std::atomic<bool> reporting{false};
std::atomic<bool> passing_on{false};       // the main path is writing the collected bytes
std::atomic<std::int64_t> moved_at_ms{0};  // the first request, or the output's last move since
std::atomic<long> held_when_looked{-1};    // what the output held at the last look
static_assert(std::atomic<std::int64_t>::is_always_lock_free && std::atomic<long>::is_always_lock_free);

void note_output_moved()
{
    if (first_request.load(std::memory_order_relaxed) != 0) [[unlikely]]
        moved_at_ms.store(now_ms(), std::memory_order_relaxed);
}

// The reader has taken bytes since the last look: the output moves, though no write
// of the program's has ended (a pipe takes new bytes only when a whole page is free).
void look_at_the_reader()
{
    const long held = output_held();
    const long before = held_when_looked.exchange(held);
    if (held >= 0 && before >= 0 && held < before)
        moved_at_ms.store(now_ms(), std::memory_order_relaxed);
}

// How long the output may still take no byte before a repeated request ends the
// program; -1: for ever, no request being repeated.
int stuck_in_ms()
{
    if (!repeated.load())
        return -1;
    const std::int64_t left = moved_at_ms.load(std::memory_order_relaxed) + stuck_after_ms - now_ms();
    return left > 0 ? static_cast<int>(left) : 0;
}

bool output_stuck()
{
    look_at_the_reader();
    return stuck_in_ms() == 0;
}

[[noreturn]] void end_by_request() { end_as_requested(first_request.load()); }

// While a request is repeated, a write is made only once the output takes bytes, so
// that a reader that has stopped cannot hold the program. Gives 0 or the failure's
// code.
int wait_while_repeated()
{
    while (repeated.load()) {
        const int left = stuck_in_ms();
        const Wait room = wait_for_output(left < look_every_ms ? left : look_every_ms);
        if (room.error != 0)
            return write_failure_code(room.error, false, output_is_device());
        if (output_stuck())
            end_by_request();
        if (room.ready)
            return 0;
    }
    return 0;
}

// The rest of a write that one write did not end, waiting as the output needs.
[[gnu::noinline]] int write_rest(const unsigned char* bytes, int size, int done)
{
    while (done < size) {
        if (repeated.load(std::memory_order_relaxed))
            if (const int failure = wait_while_repeated())
                return failure;
        const Transfer written = write_some(bytes + done, size - done);
        if (written.outcome == Outcome::moved) {
            done += written.bytes;
            note_output_moved();
        } else if (written.outcome == Outcome::would_block) {
            if (const int refused = wait_for_output(stuck_in_ms()).error)
                return write_failure_code(refused, false, output_is_device());
        } else if (written.outcome != Outcome::cut) {
            return write_failure_code(written.error, written.no_room, output_is_device());
        }
    }
    return 0;
}

// What a first write of size bytes left to do: the rest of them, or its failure.
[[gnu::noinline]] int finish_write(const unsigned char* bytes, int size, const Transfer& written)
{
    if (written.outcome == Outcome::moved) {
        note_output_moved();
        return write_rest(bytes, size, written.bytes);
    }
    if (written.outcome == Outcome::cut || written.outcome == Outcome::would_block)
        return write_rest(bytes, size, 0);
    return write_failure_code(written.error, written.no_room, output_is_device());
}

// write_output, whose most common case is inline: all the bytes taken at once, with no
// request come.
[[gnu::always_inline]] inline int write_all(const unsigned char* bytes, int size)
{
    if (size <= 0 || repeated.load(std::memory_order_relaxed)) [[unlikely]]
        return write_rest(bytes, size, 0);
    const Transfer written = write_some(bytes, size);
    if (written.outcome != Outcome::moved || written.bytes != size) [[unlikely]]
        return finish_write(bytes, size, written);
    note_output_moved();
    return 0;
}

// The main path's write of the collected bytes, marked so that the answer to a
// request leaves the end to it. A handler that interrupts the main path (POSIX, the
// page) reads the mark between two of its instructions, so fences against that
// handler keep it in its place. A handler that runs beside the main path (Windows)
// answers a stopped main path only after taking its wait over by one sequentially
// consistent exchange of its state (platform_windows.cpp), and that exchange is also
// what lets it see the collected bytes and passing_on as the main path left them.
void mark_passing_on()
{
    passing_on.store(true, std::memory_order_relaxed);
    std::atomic_signal_fence(std::memory_order_seq_cst);
}

void unmark_passing_on()
{
    std::atomic_signal_fence(std::memory_order_seq_cst);
    passing_on.store(false, std::memory_order_relaxed);
    std::atomic_signal_fence(std::memory_order_seq_cst);
}

// Where the bytes behind a block being passed on end (pass_on_block): the main path's
// alone, so kept in memory rather than across the write.
unsigned char* bytes_behind_end;

// Moves the bytes behind a block passed on, from next on, to the start of the room;
// gives where the next block begins.
[[gnu::noinline]] unsigned char* move_bytes_behind(unsigned char* next)
{
    const auto behind = static_cast<std::size_t>(bytes_behind_end - next);
    std::memmove(collected_bytes, next, behind);
    bytes_behind_end = collected_bytes + behind;
    return collected_bytes;
}

int write_collected()
{
    mark_passing_on();
    const int failure = write_output(collected_from(), collected_now());
    collected_end.store(collected_from(), std::memory_order_relaxed);
    unmark_passing_on();
    return failure;
}

// The answer to a request. The first one notes the time and the request; where the
// main path stands still, it passes the collected output on and ends the program,
// unless the main path is writing it or the report; elsewhere it lowers the stack
// guard's limit, so that the next guard ends the program as its next operation does.
void answer(int request, bool main_path_stopped)
{
    if (first_request.load() == 0)
        moved_at_ms.store(now_ms(), std::memory_order_relaxed);
    int none = 0;
    if (!first_request.compare_exchange_strong(none, request)) {
        repeated.store(true);
        return;
    }
    if (!main_path_stopped) {
        console_detail::stack_limit.store(every_guard_fails, std::memory_order_relaxed);
        return;
    }
    if (reporting.load() || passing_on.load())
        return;
    let_requests_in();  // so that a repeated request can end the wait below
    (void)write_output(collected_from(), collected_now());
    end_by_request();
}

}  // namespace

void start_requests() { start_platform({answer, output_stuck, end_by_request}); }

int pass_on()
{
    if (collected_now() == 0)
        return 0;
    const int failure = write_collected();
    end_if_requested();
    return failure;
}

// The block is written from where it was collected, and the next begins behind it;
// near the end of the room, the bytes behind it are moved to the start instead. While
// it is written the block alone is collected, so that a request answered meanwhile
// ends the program after it, as after any other write of the collected bytes; the
// bytes behind it are collected again after the write and the look for a request.
int pass_on_block()
{
    mark_passing_on();
    bytes_behind_end = collected_to();
    collected_end.store(collected_from() + block_size, std::memory_order_relaxed);
    const int failure = write_all(collected_from(), block_size);
    unsigned char* next = collected_from() + block_size;
    if (next > last_block_start) [[unlikely]]
        next = move_bytes_behind(next);
    collected_end.store(next, std::memory_order_relaxed);
    collected_start.store(next, std::memory_order_relaxed);
    unmark_passing_on();
    end_if_requested();
    publish_collected_to(bytes_behind_end);
    return failure;
}

int write_output(const unsigned char* bytes, int size) { return write_all(bytes, size); }

int read_standard_input(unsigned char* bytes, int size)
{
    for (;;) {
        const Transfer got = read_input(bytes, size);
        if (got.outcome == Outcome::moved)
            return got.bytes;
        if (got.outcome == Outcome::ended)
            return 0;
        if (got.outcome == Outcome::failed)
            return -failure_code(got.error);
        end_if_requested();  // cut short by a request, which the main path answers
    }
}

void console_detail::answer_on_main_path()
{
    if (reporting.load())
        return;
    if (!passing_on.load() && collected_now() > 0)
        (void)write_collected();
    end_by_request();
}

void end_with_report(int code)
{
    reporting.store(true);
    unsigned char report[report_size];
    const int size
        = format_report(static_cast<std::uint8_t>(code), image_offset(console_detail::operation_caller), report);
    (void)write_output(report, size);
    end_with_status(code);
}
