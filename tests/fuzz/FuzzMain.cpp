// One libFuzzer program per entry point; BF_FUZZ_TARGET names it at build time.
#include <cstring>

#include "fuzz/FuzzTargets.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const auto run = [] {
        for (const FuzzTarget& target : FuzzTargets())
            if (std::strcmp(target.name, BF_FUZZ_TARGET) == 0) return target.run;
        __builtin_trap();
    }();
    run(data, size);
    return 0;
}
