/*
 * Implements the larger vector and colour helpers; bad input gives a plain fallback value, not an
 * error.
 */
#include "platform/core/Math.h"

#include <cstdlib>
#include <cstring>

float Vector2::Angle(Vector2 a, Vector2 b) {
    const float denom = a.Magnitude() * b.Magnitude();
    if (denom < 1e-10f) return 0;
    // Rounding can push the quotient just past 1, where acos would return NaN.
    return std::acos(std::clamp(Dot(a, b) / denom, -1.f, 1.f)) * Mathf::Rad2Deg;
}

Vector3 Vector3::MoveTowards(Vector3 from, Vector3 to, float maxStep) {
    const Vector3 d = to - from;
    const float dist = d.Magnitude();
    // Landing exactly on the target prevents overshoot, and the zero test keeps a negative maxStep
    // from dividing by zero.
    if (dist <= maxStep || dist == 0) return to;
    return from + d / dist * maxStep;
}

Color Color::Lerp(Color a, Color b, float t) {
    t = Mathf::Clamp01(t);
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t,
            a.a + (b.a - a.a) * t};
}

Color Color::FromHex(const char* hex) {
    if (!hex || hex[0] != '#') return White();
    const size_t n = std::strlen(hex + 1);
    if (n != 6 && n != 8) return White();
    char* end = nullptr;
    const unsigned long v = std::strtoul(hex + 1, &end, 16);
    if (*end != '\0') return White();
    // Six digits gain an opaque alpha: "#ff8000" becomes 0xff8000ff, so both forms are unpacked by
    // the same shifts.
    const unsigned long rgba = n == 6 ? (v << 8) | 0xff : v;
    auto channel = [rgba](int shift) { return float((rgba >> shift) & 0xff) / 255.f; };
    return {channel(24), channel(16), channel(8), channel(0)};
}

namespace Mathf {
int RoundToInt(double v) { return int(std::nearbyint(v)); }
}  // namespace Mathf
