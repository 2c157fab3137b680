// The entry points the fuzzers drive: each takes one input as the game would meet it (a store
// file, a script, a console line, an asset) and must come back without a crash, a leak or
// undefined behaviour whatever the bytes. The libFuzzer programs and the regression test that
// replays the kept inputs call the same functions.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

struct FuzzTarget {
    const char* name;  // also the folder of its seeds and kept inputs
    void (*run)(const uint8_t* data, size_t size);
};

const std::vector<FuzzTarget>& FuzzTargets();
