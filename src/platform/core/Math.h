// Small value types of the 2D engine: vectors, colours and the rounding rules the game uses.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>

// A pair of floats passed by value. The compound operators go through the binary ones, so each
// piece of arithmetic is written once.
struct Vector2 {
    float x = 0, y = 0;

    constexpr Vector2() = default;
    constexpr Vector2(float x_, float y_) : x(x_), y(y_) {}

    constexpr Vector2 operator+(Vector2 o) const { return {x + o.x, y + o.y}; }
    constexpr Vector2 operator-(Vector2 o) const { return {x - o.x, y - o.y}; }
    constexpr Vector2 operator-() const { return {-x, -y}; }
    constexpr Vector2 operator*(float k) const { return {x * k, y * k}; }
    // The divisor is not checked: zero gives infinities or NaN, which is why Normalized tests the
    // length first.
    constexpr Vector2 operator/(float k) const { return {x / k, y / k}; }
    Vector2& operator+=(Vector2 o) { return *this = *this + o; }
    Vector2& operator-=(Vector2 o) { return *this = *this - o; }
    Vector2& operator*=(float k) { return *this = *this * k; }
    // Compares the floats exactly, so results that differ only by rounding are unequal, and a NaN
    // component equals nothing.
    constexpr bool operator==(const Vector2&) const = default;

    float Magnitude() const { return std::sqrt(x * x + y * y); }
    // Saves the square root; compare it with a squared limit, for example 25 for a length of 5.
    constexpr float SqrMagnitude() const { return x * x + y * y; }
    Vector2 Normalized() const {
        const float m = Magnitude();
        // A length of 1e-5 or less gives the zero vector instead of a division by almost nothing.
        // So (3, 4) becomes (0.6, 0.8), but a caller must be ready for a result without direction.
        return m > 1e-5f ? *this / m : Vector2{};
    }
    static constexpr float Dot(Vector2 a, Vector2 b) { return a.x * b.x + a.y * b.y; }
    static float Distance(Vector2 a, Vector2 b) { return (a - b).Magnitude(); }
    // Unsigned angle between two directions in degrees, 0 when either is zero.
    static float Angle(Vector2 a, Vector2 b);
};

// The same conventions as Vector2 with a z that defaults to 0, so flat positions can be written
// with two numbers.
struct Vector3 {
    float x = 0, y = 0, z = 0;

    constexpr Vector3() = default;
    constexpr Vector3(float x_, float y_, float z_ = 0) : x(x_), y(y_), z(z_) {}
    // Deliberately not explicit: a Vector2 can be passed wherever a Vector3 is expected. The way
    // back drops z and has to be asked for with XY.
    constexpr Vector3(Vector2 v) : x(v.x), y(v.y), z(0) {}

    constexpr Vector3 operator+(Vector3 o) const { return {x + o.x, y + o.y, z + o.z}; }
    constexpr Vector3 operator-(Vector3 o) const { return {x - o.x, y - o.y, z - o.z}; }
    constexpr Vector3 operator-() const { return {-x, -y, -z}; }
    constexpr Vector3 operator*(float k) const { return {x * k, y * k, z * k}; }
    constexpr Vector3 operator/(float k) const { return {x / k, y / k, z / k}; }
    Vector3& operator+=(Vector3 o) { return *this = *this + o; }
    Vector3& operator-=(Vector3 o) { return *this = *this - o; }
    Vector3& operator*=(float k) { return *this = *this * k; }
    constexpr bool operator==(const Vector3&) const = default;

    constexpr Vector2 XY() const { return {x, y}; }
    float Magnitude() const { return std::sqrt(x * x + y * y + z * z); }
    constexpr float SqrMagnitude() const { return x * x + y * y + z * z; }
    Vector3 Normalized() const {
        const float m = Magnitude();
        return m > 1e-5f ? *this / m : Vector3{};
    }
    static float Distance(Vector3 a, Vector3 b) { return (a - b).Magnitude(); }
    static Vector3 Lerp(Vector3 a, Vector3 b, float t) {
        // With t held to 0..1 the result stays between the ends: from x = 0 to x = 10, a t of 1.5
        // gives 10, not 15.
        return a + (b - a) * std::clamp(t, 0.f, 1.f);
    }
    static Vector3 MoveTowards(Vector3 from, Vector3 to, float maxStep);
};

// Four float channels where 1 is full intensity or full opacity; a default colour is opaque white.
// Nothing here holds the channels to 0..1.
struct Color {
    float r = 1, g = 1, b = 1, a = 1;

    constexpr Color() = default;
    constexpr Color(float r_, float g_, float b_, float a_ = 1) : r(r_), g(g_), b(b_), a(a_) {}
    constexpr bool operator==(const Color&) const = default;
    // Sums are not clamped and alpha is added too: White() + White() has 2 in all four channels.
    constexpr Color operator+(Color o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
    // Alpha is scaled with the rest, so White() * 0.5f is a half-transparent grey, unlike the
    // opaque Gray().
    constexpr Color operator*(float k) const { return {r * k, g * k, b * k, a * k}; }

    static Color Lerp(Color a, Color b, float t);
    // "#rrggbb" or "#rrggbbaa"; white when the text is not a colour.
    static Color FromHex(const char* hex);

    static constexpr Color White() { return {1, 1, 1, 1}; }
    static constexpr Color Black() { return {0, 0, 0, 1}; }
    static constexpr Color Clear() { return {0, 0, 0, 0}; }
    static constexpr Color Gray() { return {0.5f, 0.5f, 0.5f, 1}; }
};

namespace Mathf {
constexpr float Pi = 3.14159265358979f;
constexpr float Deg2Rad = Pi / 180.f;
constexpr float Rad2Deg = 180.f / Pi;

inline float Clamp01(float v) {
    return std::clamp(v, 0.f, 1.f);
}
inline float Lerp(float a, float b, float t) {
    return a + (b - a) * Clamp01(t);
}
// Money and unit amounts derived from floats round to the nearest integer, halves to even.
int RoundToInt(double v);
// a + b held to the int range: a counter or an amount read from a file never wraps around.
inline int SaturatingAdd(int a, int b) {
    // The sum is taken in 64 bits because int overflow is undefined: 2147483647 + 1 becomes
    // 2147483648 there and is then clamped back to 2147483647.
    return int(std::clamp<int64_t>(int64_t(a) + b, INT32_MIN, INT32_MAX));
}
}  // namespace Mathf
