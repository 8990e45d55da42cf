#pragma once

// The trigonometry and logarithm of the simulation, the same bits on every target.
//
// The standard library's sinf, atan2f ... differ between C libraries (glibc, musl, Bionic) by an
// ulp here and there, which is enough for two builds of one match to part within a few steps.
// These are our own: plain IEEE arithmetic in double (no fused multiply-add, no library call),
// rounded once to float, within one ulp of the exact result for every finite input. Their results
// depend on the arguments alone (no errno, no state), which they tell the compiler (const). Simulation
// code (everything that moves a body or decides a bout) calls these, never the std:: ones; sqrt,
// floor, fmod and the like are exact by IEEE and stay standard. Box2D's rotations call them too,
// through b2SinCos, b2Sin, b2Cos and b2Atan2 (defined in PortableMath.cpp).
namespace ka::portable {

// Radians, any finite angle (reduced exactly however large); NaN for infinities and NaN.
[[gnu::const]] float sin(float radians);
[[gnu::const]] float cos(float radians);
// Both at once for the price of about one: the same bits as sin and cos.
struct SinCos {
    float sin;
    float cos;
};
[[gnu::const]] SinCos sinCos(float radians);
// The angle of (x, y) in [-pi, pi], with the standard results for zeros and infinities.
[[gnu::const]] float atan2(float y, float x);
// In [0, pi] for x in [-1, 1]; NaN outside.
[[gnu::const]] float acos(float x);
// The natural logarithm: -inf at 0, NaN below.
[[gnu::const]] float log(float x);

}  // namespace ka::portable
