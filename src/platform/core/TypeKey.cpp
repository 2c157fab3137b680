/*
 * Hands out 0, 1, 2 and so on; the atomic counter keeps numbers distinct across threads.
 */
#include "platform/core/TypeKey.h"

#include <atomic>

size_t NextTypeKey() {
    static std::atomic<size_t> next{0};
    return next++;
}
