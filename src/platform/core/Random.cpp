#include "platform/core/Random.h"

int Random::Range(int min, int max) {
    if (max <= min) return min;
    const uint64_t span = uint64_t(int64_t(max) - int64_t(min));
    return int(int64_t(min) + int64_t((uint64_t(_gen()) * span) >> 32));
}
