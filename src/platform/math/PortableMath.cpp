#include "platform/math/PortableMath.h"

#include <box2d/b2_math.h>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>

namespace ka::portable {
namespace {

constexpr double kPi = 0x1.921fb54442d18p+1;
constexpr double kHalfPi = 0x1.921fb54442d18p+0;
constexpr double kTwoOverPi = 0x1.45f306dc9c883p-1;
// pi/2 in two parts: the first has 33 bits, so that k times it is exact for every k below 2^20.
constexpr double kHalfPiHigh = 0x1.921fb544p+0;
constexpr double kHalfPiLow = 0x1.0b4611a626331p-34;
// Adding and taking away 1.5 * 2^52 rounds a double below 2^51 to the nearest integer.
constexpr double kRoundingShift = 0x1.8p52;
// The bits of |x| for the paths of sin and cos: the first float above pi/4, and 2^19, below which
// the two-part reduction keeps the remainder exact to far more than float needs.
constexpr std::uint32_t kAboveQuarterPiBits = 0x3F490FDBu;
constexpr std::uint32_t kLongAngleBits = 0x49000000u;
constexpr double kLn2 = 0x1.62e42fefa39efp-1;
constexpr double kSqrt2 = 0x1.6a09e667f3bcdp+0;
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();

// std::bit_cast, which the web build's standard library lacks.
template <class To, class From>
To bitsAs(From value) {
    static_assert(sizeof(To) == sizeof(From));
    To to;
    std::memcpy(&to, &value, sizeof to);
    return to;
}

// The bits of 2/pi after the point, 32 a word, behind one word of zeros so that a float as small
// as 2^19 finds its window too. Enough for the largest float (2^127).
constexpr std::uint32_t kTwoOverPiBits[] = {0x00000000, 0xA2F9836E, 0x4E441529, 0xFC2757D1, 0xF534DDC0,
                                            0xDB629599, 0x3C439041, 0xFE5163AB, 0xDEBBC561};

// An angle as a quarter turn count (mod 4) and a remainder in about [-pi/4, pi/4].
struct Reduced {
    unsigned quadrant;
    double remainder;
};

// |x| >= 2^19: x * 2/pi mod 4 with integers. x = m * 2^e (m of 24 bits) times the bits of 2/pi
// from the one worth 2^-(e-1) on (the earlier ones give multiples of 4): the low 96 bits of
// m times 96 bits of 2/pi, of which the top 2 are the quadrant and the rest the fraction.
Reduced reduceLarge(float magnitude) {
    std::uint32_t bits = bitsAs<std::uint32_t>(magnitude);
    std::uint64_t mantissa = (bits & 0x7FFFFFu) | 0x800000u;
    int exponent = static_cast<int>(bits >> 23) - 127 - 23;
    int position = exponent - 1 + 31;  // of the first bit needed, counted from the table's first
    int word = position / 32, shift = position % 32;
    auto window = [&](int at) {
        std::uint64_t pair = (std::uint64_t{kTwoOverPiBits[at]} << 32) | kTwoOverPiBits[at + 1];
        return (pair << shift) >> 32;
    };
    std::uint64_t low = mantissa * window(word + 2);
    std::uint64_t middle = mantissa * window(word + 1) + (low >> 32);
    std::uint64_t high = mantissa * window(word) + (middle >> 32);
    high &= 0xFFFFFFFFu;
    unsigned quadrant = static_cast<unsigned>(high >> 30);
    std::uint64_t fraction = ((high & 0x3FFFFFFFu) << 34) | ((middle & 0xFFFFFFFFu) << 2) | ((low & 0xFFFFFFFFu) >> 30);
    double turn;  // the fraction of a quarter turn, nearest quadrant
    if (fraction >> 63) {
        quadrant += 1;
        turn = -static_cast<double>(0 - fraction) * 0x1p-64;
    } else {
        turn = static_cast<double>(fraction) * 0x1p-64;
    }
    return {quadrant & 3u, turn * kHalfPi};
}

// |x| < 2^19: k = x * 2/pi to the nearest integer (whose last bits the shifted sum holds), then
// x - k pi/2 in two parts.
Reduced reduceShort(double x) {
    double shifted = x * kTwoOverPi + kRoundingShift;
    double k = shifted - kRoundingShift;
    return {static_cast<unsigned>(bitsAs<std::uint64_t>(shifted)) & 3u, (x - k * kHalfPiHigh) - k * kHalfPiLow};
}

// |x| >= 2^19 reduced exactly; NaN for NaN and the infinities, whose remainder is NaN.
Reduced reduceLong(float radians) {
    double x = radians;
    if (!std::isfinite(x)) return {0, x - x};
    Reduced r = reduceLarge(static_cast<float>(std::fabs(x)));
    if (x < 0) return {(4u - r.quadrant) & 3u, -r.remainder};
    return r;
}

// Two doubles side by side, the sine's and the cosine's: each lane does the IEEE operations the
// scalar code would (SSE2 and NEON in one instruction for both, wasm32 in two), so the same bits.
using DoublePair = double __attribute__((vector_size(16)));
using FloatPair = float __attribute__((vector_size(8)));

// On [-pi/4, pi/4] (r^2 = z): polynomials fitted to sin r / r and cos r, off by at most 4.9e-12 and
// 6.4e-11 of the result, far below a float's half ulp (3e-8); highest terms first, sine's then
// cosine's. sin as r times (1 + ...) keeps the sign of -0.
constexpr DoublePair kKernelTerms[] = {{0x1.6cd82a73171f7p-19, 0x1.99162de9152aep-16},
                                       {-0x1.a00f9cea77e1cp-13, -0x1.6c07ef88ec536p-10},
                                       {0x1.1111089569400p-7, 0x1.55553c73e5d29p-5},
                                       {-0x1.5555554cb8bffp-3, -0x1.ffffffcb75cdap-2},
                                       {1, 1}};

// Quarter turns on: (sin, cos) of r + q pi/2 is (s, c) * keep + (c, s) * swap. The factors (1, -1,
// 0, and -0 where sin(-0) must stay -0) move and negate without rounding anything.
struct QuarterTurn {
    DoublePair keep, swap;
};
constexpr QuarterTurn kQuarterTurns[] = {{{1, 1}, {-0.0, -0.0}},
                                         {{0, 0}, {1, -1}},
                                         {{-1, -1}, {-0.0, -0.0}},
                                         {{0, 0}, {-1, 1}}};

// sin and cos of r in [-pi/4, pi/4].
[[gnu::always_inline]] inline DoublePair sinCosNear(double r) {
    double z = r * r;
    DoublePair zz = {z, z};
    DoublePair p = kKernelTerms[0] * zz + kKernelTerms[1];
    p = p * zz + kKernelTerms[2];
    p = p * zz + kKernelTerms[3];
    p = p * zz + kKernelTerms[4];
    return p * DoublePair{r, 1};
}

// sin and cos of r.remainder + r.quadrant pi/2.
[[gnu::always_inline]] inline DoublePair sinCosOf(Reduced r) {
    DoublePair sc = sinCosNear(r.remainder);
    DoublePair cs = {sc[1], sc[0]};
    const QuarterTurn& turn = kQuarterTurns[r.quadrant];
    return sc * turn.keep + cs * turn.swap;
}

FloatPair rounded(DoublePair both) { return __builtin_convertvector(both, FloatPair); }

// Large angles reduced exactly, NaN for the infinities and NaN: apart, so that the common angles'
// path stays short.
[[gnu::noinline]] FloatPair sinCosLong(float radians) { return rounded(sinCosOf(reduceLong(radians))); }

// Half a fight's angles lie within pi/4 and a quarter are 0 (a body that never turns): those need no
// reduction (which would give them the same bits). The rest of a game's are below 2^19.
[[gnu::always_inline]] inline FloatPair sinCosOf(float radians) {
    std::uint32_t magnitude = bitsAs<std::uint32_t>(radians) & 0x7FFFFFFFu;
    if (magnitude == 0) return FloatPair{radians, 1};
    if (magnitude < kAboveQuarterPiBits) return rounded(sinCosNear(radians));
    if (magnitude >= kLongAngleBits) [[unlikely]]
        return sinCosLong(radians);
    return rounded(sinCosOf(reduceShort(radians)));
}

// atan of t in [0, 1]: from the nearest eighth c, atan t = atan c + atan((t - c) / (1 + t c)),
// whose argument stays within 1/16, where five terms of the series are plenty.
constexpr double kAtanOfEighths[] = {0.0,
                                     0x1.fd5ba9aac2f6ep-4,
                                     0x1.f5b75f92c80ddp-3,
                                     0x1.6f61941e4def1p-2,
                                     0x1.dac670561bb4fp-2,
                                     0x1.1e00babdefeb4p-1,
                                     0x1.4978fa3269ee1p-1,
                                     0x1.700a7c5784634p-1,
                                     0x1.921fb54442d18p-1};

double atanOfUnit(double t) {
    int eighth = static_cast<int>(t * 8 + 0.5);
    double c = eighth * 0.125;
    double u = (t - c) / (1 + t * c);
    double u2 = u * u;
    return kAtanOfEighths[eighth] +
           (u + u * u2 * (-0x1.5555555555555p-2 +
                          u2 * (0x1.999999999999ap-3 + u2 * (-0x1.2492492492492p-3 + u2 * 0x1.c71c71c71c71cp-4))));
}

// The angle of (x, y) in double, with the standard's answers for zeros and infinities.
double angleOf(double y, double x) {
    double ay = std::fabs(y), ax = std::fabs(x);
    double a;
    if (ay == 0) {
        a = 0;
    } else if (ax == 0) {
        a = kHalfPi;
    } else if (std::isinf(ay) || std::isinf(ax)) {
        a = std::isinf(ay) ? (std::isinf(ax) ? kHalfPi / 2 : kHalfPi) : 0;
    } else if (ay <= ax) {
        a = atanOfUnit(ay / ax);
    } else {
        a = kHalfPi - atanOfUnit(ax / ay);
    }
    if (std::signbit(x)) a = kPi - a;
    return std::signbit(y) ? -a : a;
}

}  // namespace

SinCos sinCos(float radians) {
    FloatPair both = sinCosOf(radians);
    return {both[0], both[1]};
}

float sin(float radians) { return sinCos(radians).sin; }
float cos(float radians) { return sinCos(radians).cos; }

float atan2(float y, float x) {
    if (std::isnan(y) || std::isnan(x)) return kNaN;
    return static_cast<float>(angleOf(y, x));
}

float acos(float x) {
    if (!(std::fabs(x) <= 1)) return kNaN;
    double d = x;
    return static_cast<float>(angleOf(std::sqrt((1 - d) * (1 + d)), d));
}

float log(float x) {
    if (std::isnan(x) || x < 0) return kNaN;
    if (x == 0) return -std::numeric_limits<float>::infinity();
    if (std::isinf(x)) return x;
    std::uint32_t bits = bitsAs<std::uint32_t>(x);
    int exponent = 0;
    if (bits < 0x800000u) {  // subnormal: scale it up exactly first
        bits = bitsAs<std::uint32_t>(x * 0x1p25f);
        exponent = -25;
    }
    exponent += static_cast<int>(bits >> 23) - 127;
    // x = m * 2^exponent with m in [sqrt(1/2), sqrt(2)); log m from s = (m - 1) / (m + 1), |s| < 0.172.
    double m = bitsAs<float>((bits & 0x7FFFFFu) | 0x3F800000u);
    if (m > kSqrt2) {
        m *= 0.5;
        exponent += 1;
    }
    double s = (m - 1) / (m + 1);
    double s2 = s * s;
    double series =
        s2 * (0x1.5555555555555p-2 +
              s2 * (0x1.999999999999ap-3 +
                    s2 * (0x1.2492492492492p-3 + s2 * (0x1.c71c71c71c71cp-4 + s2 * (0x1.745d1745d1746p-4 + s2 * 0x1.3b13b13b13b14p-4)))));
    return static_cast<float>(exponent * kLn2 + (2 * s + 2 * s * series));
}

}  // namespace ka::portable

// Our Box2D build (tools/deps) calls these for its rotations instead of sinf, cosf and atan2f, so
// that its bodies turn by the same bits on every target; declared in its b2_math.h. b2SinCos, some
// 450 times a duel step, does sinCos's work in place.
b2SineCosine b2SinCos(float radians) {
    ka::portable::FloatPair both = ka::portable::sinCosOf(radians);
    return {both[0], both[1]};
}

float b2Sin(float radians) { return ka::portable::sin(radians); }
float b2Cos(float radians) { return ka::portable::cos(radians); }
float b2Atan2(float y, float x) { return ka::portable::atan2(y, x); }
