/*
 * Small value types for 2D positions, depth and colour, with the arithmetic used on them.
 * Everything is in floats and returns new values, except the compound assignments, which change
 * their left side. Angles are taken in degrees and converted to radians only at the call that
 * needs them. Division and interpolation check nothing, so a zero divisor or an out-of-range t is
 * the caller's concern.
 */
#pragma once
#include <cmath>
#include <numbers>
#include "platform/math/PortableMath.h"

namespace ka {

constexpr float kDegToRad = std::numbers::pi_v<float> / 180.0f;
constexpr float kRadToDeg = 180.0f / std::numbers::pi_v<float>;

struct Vec2 {
    float x = 0, y = 0;
    constexpr Vec2() = default;
    constexpr Vec2(float x_, float y_) : x(x_), y(y_) {}
    constexpr Vec2 operator+(Vec2 o) const { return {x + o.x, y + o.y}; }
    constexpr Vec2 operator-(Vec2 o) const { return {x - o.x, y - o.y}; }
    constexpr Vec2 operator-() const { return {-x, -y}; }
    constexpr Vec2 operator*(float s) const { return {x * s, y * s}; }
    constexpr Vec2 operator/(float s) const { return {x / s, y / s}; }
    constexpr Vec2& operator+=(Vec2 o) { x += o.x; y += o.y; return *this; }
    constexpr Vec2& operator-=(Vec2 o) { x -= o.x; y -= o.y; return *this; }
    constexpr Vec2& operator*=(float s) { x *= s; y *= s; return *this; }
    constexpr bool operator==(const Vec2&) const = default;
    float length() const { return std::sqrt(x * x + y * y); }
    constexpr float lengthSquared() const { return x * x + y * y; }
    // The cut-off is 0.000001, ten times lower than in unitOrZero(): a vector of length 0.000005
    // gets unit length here but becomes zero there, so the two are not interchangeable.
    Vec2 normalized() const { float l = length(); return l > 1e-6f ? Vec2{x / l, y / l} : Vec2{}; }
};
constexpr Vec2 operator*(float s, Vec2 v) { return v * s; }
constexpr float dot(Vec2 a, Vec2 b) { return a.x * b.x + a.y * b.y; }
// The sign tells the side: (1,0) with (0,1) gives 1, swapped it gives -1, and parallel vectors
// give 0.
constexpr float cross(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }
// The game's normalising: a unit vector, or zero for one of length 0.00001 or less.
inline Vec2 unitOrZero(Vec2 v) {
    float l = v.length();
    return l > 0.00001f ? v / l : Vec2{};
}
inline float distance(Vec2 a, Vec2 b) { return (a - b).length(); }
inline bool isFinite(Vec2 v) { return std::isfinite(v.x) && std::isfinite(v.y); }
// Positive degrees turn x towards y: (1,0) by 90 gives about (0,1).
inline Vec2 rotate(Vec2 v, float degrees) {
    portable::SinCos turn = portable::sinCos(degrees * kDegToRad);
    float c = turn.cos, s = turn.sin;
    return {c * v.x - s * v.y, s * v.x + c * v.y};
}

struct Vec3 {
    float x = 0, y = 0, z = 0;
    constexpr Vec3() = default;
    constexpr Vec3(float x_, float y_, float z_ = 0) : x(x_), y(y_), z(z_) {}
    // Not explicit, so a Vec2 passes wherever a Vec3 is expected, at depth 0 unless one is given.
    constexpr Vec3(Vec2 v, float z_ = 0) : x(v.x), y(v.y), z(z_) {}
    constexpr Vec2 xy() const { return {x, y}; }
    constexpr Vec3 operator+(Vec3 o) const { return {x + o.x, y + o.y, z + o.z}; }
    constexpr Vec3 operator-(Vec3 o) const { return {x - o.x, y - o.y, z - o.z}; }
    constexpr Vec3 operator*(float s) const { return {x * s, y * s, z * s}; }
    constexpr bool operator==(const Vec3&) const = default;
};

// Colour as four floats in 0..1.
struct Color {
    float r = 1, g = 1, b = 1, a = 1;
    constexpr Color() = default;
    constexpr Color(float r_, float g_, float b_, float a_ = 1) : r(r_), g(g_), b(b_), a(a_) {}
    constexpr bool operator==(const Color&) const = default;
    constexpr Color withAlpha(float alpha) const { return {r, g, b, alpha}; }
    // Multiplies alpha as well, so tinting with a half-transparent colour halves the opacity.
    constexpr Color operator*(Color o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
};
constexpr Color lerp(Color a, Color b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}
// t is not clamped: from 0 to 10, a t of 1.5 gives 15.
constexpr float lerp(float a, float b, float t) { return a + (b - a) * t; }
constexpr Vec2 lerp(Vec2 a, Vec2 b, float t) { return a + (b - a) * t; }

// Where a template is built: world position (z is depth) and rotation in degrees.
struct Pose {
    Vec3 position;
    float rotation = 0;
};

// Angle wrapped to (-180, 180].
inline float wrapDegrees(float a) {
    // fmod keeps the sign and leaves a value strictly between -360 and 360, so one turn of
    // correction is enough: 540 becomes 180 and stays, -190 becomes 170, and -180 becomes 180.
    a = std::fmod(a, 360.0f);
    if (a > 180.0f) a -= 360.0f;
    if (a <= -180.0f) a += 360.0f;
    return a;
}

}  // namespace ka
