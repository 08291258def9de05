// The end-to-end tests that need what only a POSIX program has (its signals, /proc,
// the limits of a Linux process, a terminal of its own) skip themselves for the
// programs of a Windows build and of a web build, which run all the other tests; and
// those that need a file or a descriptor of the system's as the program's own skip
// for a web build, whose console is the page's.
#pragma once

#include <gtest/gtest.h>

#include "programs.h"

// Each is one statement, so that an if or an else around it binds as it reads.
#define SKIP_UNLESS_POSIX_PROGRAMS(why)                                                                                \
    do {                                                                                                               \
        if (programs_platform() != Platform::posix)                                                                    \
            GTEST_SKIP() << "needs a POSIX program: " << (why);                                                        \
    } while (false)

#define SKIP_FOR_WEB_PROGRAMS(why)                                                                                     \
    do {                                                                                                               \
        if (programs_platform() == Platform::web)                                                                      \
            GTEST_SKIP() << "needs a program of the system's: " << (why);                                              \
    } while (false)
