// The end-to-end tests that need what only a POSIX program has (its signals, /proc,
// the limits of a Linux process, a terminal of its own) skip themselves for the
// programs of a Windows build, which run all the other tests.
#pragma once

#include <gtest/gtest.h>

#include "process.h"

#define SKIP_FOR_WINDOWS_PROGRAMS(why)                                                                                 \
    if (windows_programs())                                                                                            \
    GTEST_SKIP() << "needs a POSIX program: " << (why)
