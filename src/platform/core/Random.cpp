/*
 * Maps generator draws to integer ranges and converts the generator's state to text and back.
 */
#include "platform/core/Random.h"

#include <sstream>

int Random::Range(int min, int max) {
    // An empty range uses up no draw.
    if (max <= min) return min;
    const uint64_t span = uint64_t(int64_t(max) - int64_t(min));
    // Scales the 32-bit draw by the span: for [1, 7) a draw of 2^31 gives 1 + 3 = 4.
    return int(int64_t(min) + int64_t((uint64_t(_gen()) * span) >> 32));
}

std::string Random::State() const {
    std::ostringstream out;
    out << _gen;
    return out.str();
}

bool Random::SetState(const std::string& state) {
    std::istringstream in(state);
    std::mt19937 read;
    in >> read;
    if (in.fail()) return false;
    in >> std::ws;
    if (!in.eof()) return false;
    _gen = read;
    return true;
}
