// The test and the charge of the stack guard, shared by the guard of the programs'
// own builds (stack_guard.cpp) and the counting one of the measuring builds.
#pragma once

#include "console.h"
#include "ending.h"
#include "output.h"

// The free budget must exceed frame + stack_reserve; said of the bytes in use with the
// frame, the test and the charge share one sum (a few instructions in every call). The
// place is noted only when the guard fails: caller is the guard's return address.
[[gnu::always_inline]] inline void check_and_charge(int frame, const void* caller)
{
    if (stack_used() + frame >= stack_budget - stack_reserve) [[unlikely]] {
        note_caller(caller);
        end_with_error(error_stack);
    }
    stack_charge(frame);
}
