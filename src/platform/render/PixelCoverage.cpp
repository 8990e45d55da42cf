#include "platform/render/PixelCoverage.h"

#include <algorithm>
#include <cmath>

namespace ka {
namespace {

// Far more than a rasteriser moves a corner (a 256th of a pixel) or a float error in the transform.
constexpr float kMargin = 1.0f / 64;
// Boxes holding at most this many centres have each one tested against the edges.
constexpr int kCentresTested = 4;
static_assert(3 * 2 > kCentresTested, "the quick answer below stands for boxes of more centres than are tested");

}  // namespace

bool mayCoverPixelCentre(Vec2 a, Vec2 b, Vec2 c, int width, int height) {
    float left = std::min({a.x, b.x, c.x}) - kMargin, right = std::max({a.x, b.x, c.x}) + kMargin;
    float low = std::min({a.y, b.y, c.y}) - kMargin, high = std::max({a.y, b.y, c.y}) + kMargin;
    // Most triangles: a box inside the output and at least 3 x 2 pixels holds more than
    // kCentresTested centres (an interval n long holds at least n of them).
    bool inside = left >= 0 && low >= 0 && right <= static_cast<float>(width) && high <= static_cast<float>(height);
    float boxWidth = right - left, boxHeight = high - low;
    if (inside && ((boxWidth >= 3 && boxHeight >= 2) || (boxWidth >= 2 && boxHeight >= 3))) return true;
    // Columns and rows whose centres (k + 0.5) lie in the box and on the output.
    float firstColumn = std::max(0.0f, std::ceil(left - 0.5f));
    float lastColumn = std::min(static_cast<float>(width) - 1, std::floor(right - 0.5f));
    float firstRow = std::max(0.0f, std::ceil(low - 0.5f));
    float lastRow = std::min(static_cast<float>(height) - 1, std::floor(high - 0.5f));
    if (firstColumn > lastColumn || firstRow > lastRow) return false;
    if ((lastColumn - firstColumn + 1) * (lastRow - firstRow + 1) > kCentresTested) return true;

    float twiceArea = cross(b - a, c - a);
    if (std::abs(twiceArea) < 1e-3f) return true;  // rounding could open a sliver: leave it to the rasteriser
    float winding = twiceArea > 0 ? 1.0f : -1.0f;
    // A centre is out when it lies beyond one edge by more than the margin.
    auto within = [&](Vec2 from, Vec2 to, Vec2 p) {
        Vec2 edge = to - from;
        return winding * cross(edge, p - from) >= -kMargin * (std::abs(edge.x) + std::abs(edge.y));
    };
    for (float row = firstRow; row <= lastRow; ++row) {
        for (float column = firstColumn; column <= lastColumn; ++column) {
            Vec2 centre{column + 0.5f, row + 0.5f};
            if (within(a, b, centre) && within(b, c, centre) && within(c, a, centre)) return true;
        }
    }
    return false;
}

}  // namespace ka
