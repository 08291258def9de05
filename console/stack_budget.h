// The stack budget: the bytes of stack that a program's calls are charged to, the
// count of those in use, and the limit at which a guard fails. A call of a routine
// charges, in this order, what its caller holds pending, its parameters, its return
// address and its saved frame; the routine then runs stack_guard (console.h) with its
// local frame. Returning releases it all.
#pragma once

#include <atomic>

constexpr int stack_budget = 16384;
constexpr int stack_reserve = 512 + 4;  // kept free for the library, and the guard's call
constexpr int return_address = 2;
constexpr int saved_frame = 2;

namespace console_detail {
extern int stack_in_use;
// A guard fails once the bytes in use with its frame reach stack_limit: the budget
// less the reserve, or every guard, once a request to end has come that the next guard
// is to answer (requests.h).
extern std::atomic<int> stack_limit;
}  // namespace console_detail

inline void stack_charge(int bytes) { console_detail::stack_in_use += bytes; }
inline void stack_release(int bytes) { console_detail::stack_in_use -= bytes; }
inline int stack_used() { return console_detail::stack_in_use; }

namespace console_detail {
inline bool stack_short_of(int frame) { return stack_in_use + frame >= stack_limit.load(std::memory_order_relaxed); }
// A measuring build of a program counts the guards' tests (harness/measuring/).
#if defined(CONSOLE_COUNTING_GUARDS)
extern unsigned long long guards_counted;
#endif
}  // namespace console_detail
