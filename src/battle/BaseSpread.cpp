#include "battle/BaseSpread.h"

#include <cmath>

namespace {
// Rounds of pushes; a crowded area of ten bases settles in a few.
constexpr int c_rounds = 200;
// Each push opens a little more than the gap asks, so the rounds end with every pair clear.
constexpr float c_overshoot = 1.02f;
constexpr float c_samePlace = 1e-6f;

// Two bases on the very same spot part along a direction of their own, so the result does not
// depend on anything but their order.
Vector3 PartingDirection(size_t i, size_t j) {
    const float angle = float(i * 7 + j * 13) * 0.7f;
    return {std::cos(angle), std::sin(angle), 0};
}

// Pushes the pair apart to `clearance`, each by half; true when it had to.
bool Part(Vector3& a, Vector3& b, float clearance, size_t i, size_t j) {
    Vector3 gap{b.x - a.x, b.y - a.y, 0};
    const float distance = gap.Magnitude();
    if (distance >= clearance) return false;
    const Vector3 direction = distance > c_samePlace ? gap / distance : PartingDirection(i, j);
    const Vector3 push = direction * ((clearance * c_overshoot - distance) / 2);
    a -= push;
    b += push;
    return true;
}
}  // namespace

void BaseSpread::Spread(std::vector<Vector3>& places, float clearance) {
    for (int round = 0; round < c_rounds; ++round) {
        bool pushed = false;
        for (size_t i = 0; i < places.size(); ++i)
            for (size_t j = i + 1; j < places.size(); ++j)
                pushed = Part(places[i], places[j], clearance, i, j) || pushed;
        if (!pushed) return;
    }
}
