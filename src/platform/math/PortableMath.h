#pragma once

// The trigonometry and logarithm of the simulation, the same bits on every target.
//
// The standard library's sinf, atan2f ... differ between C libraries (glibc, musl, Bionic) by an
// ulp here and there, which is enough for two builds of one match to part within a few steps.
// These are our own: plain IEEE arithmetic in double (no fused multiply-add, no library call),
// rounded once to float, within one ulp of the exact result for every finite input. Simulation
// code (everything that moves a body or decides a bout) calls these, never the std:: ones; sqrt,
// floor, fmod and the like are exact by IEEE and stay standard. Box2D's rotations call them too,
// through b2SinCos, b2Sin, b2Cos and b2Atan2 (defined in PortableMath.cpp).
namespace ka::portable {

// Radians, any finite angle (reduced exactly however large); NaN for infinities and NaN.
float sin(float radians);
float cos(float radians);
// Both at once for the price of about one: the same bits as sin and cos.
struct SinCos {
    float sin;
    float cos;
};
SinCos sinCos(float radians);
// The angle of (x, y) in [-pi, pi], with the standard results for zeros and infinities.
float atan2(float y, float x);
// In [0, pi] for x in [-1, 1]; NaN outside.
float acos(float x);
// The natural logarithm: -inf at 0, NaN below.
float log(float x);

}  // namespace ka::portable
