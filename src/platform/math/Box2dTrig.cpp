#include "platform/math/PortableMath.h"

// Our Box2D build (tools/deps) calls these for its rotations instead of sinf, cosf and atan2f, so
// that its bodies turn by the same bits on every target. Declared in its b2_math.h.
float b2Sin(float radians) { return ka::portable::sin(radians); }
float b2Cos(float radians) { return ka::portable::cos(radians); }
float b2Atan2(float y, float x) { return ka::portable::atan2(y, x); }
