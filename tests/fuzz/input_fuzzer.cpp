// libFuzzer target: the library's reads against the plain model of the rules.
#include <cstdio>
#include <cstdlib>

#include "input_model.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string difference = compare_with_model(data, size);
    if (!difference.empty()) {
        std::fprintf(stderr, "differs from the model: %s\n", difference.c_str());
        std::abort();
    }
    return 0;
}
