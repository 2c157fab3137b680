// A small whole number for each type a look-up asks for, handed out on first use: lets the
// scene and its objects keep what they found per type without comparing type names.
#pragma once

#include <cstddef>

size_t NextTypeKey();

template <typename T>
size_t TypeKeyOf() {
    static const size_t key = NextTypeKey();
    return key;
}
