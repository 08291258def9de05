// The test and the charge of the stack guard, shared by the guard of the programs'
// own builds (stack_guard.cpp) and the counting one of the measuring builds.
#pragma once

#include "console.h"
#include "ending.h"
#include "output.h"
#include "requests.h"

// The free budget must exceed frame + stack_reserve; said of the bytes in use with the
// frame, the test and the charge share one sum (a few instructions in every call). The
// place is noted only when the guard fails: always inlined into a guard, the return
// address it takes is the guard's.
[[gnu::always_inline]] inline void check_and_charge(int frame)
{
    if (console_detail::stack_short_of(frame)) [[unlikely]] {
        note_caller(__builtin_return_address(0));
        end_if_requested();
        end_with_error(error_stack);
    }
    stack_charge(frame);
}
