#pragma once
#include "platform/Math.h"

namespace ka {

// Whether a filled triangle (corners in output pixels, either winding) may colour a pixel of a
// width x height output, a pixel being coloured when its centre lies inside. False only when no
// centre can be inside even after a rasteriser rounds the corners to its fixed-point grid: such a
// triangle draws nothing, and an accelerated renderer can be spared its set-up.
bool mayCoverPixelCentre(Vec2 a, Vec2 b, Vec2 c, int width, int height);

}  // namespace ka
