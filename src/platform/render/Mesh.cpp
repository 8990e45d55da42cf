#include "platform/render/Mesh.h"

#include <algorithm>
#include <numeric>

namespace ka {
namespace {

float signedArea(std::span<const Vec2> points) {
    float area = 0;
    for (size_t i = 0, n = points.size(); i < n; ++i) area += cross(points[i], points[(i + 1) % n]);
    return 0.5f * area;
}

bool insideTriangle(Vec2 p, Vec2 a, Vec2 b, Vec2 c) {
    return cross(b - a, p - a) >= 0 && cross(c - b, p - b) >= 0 && cross(a - c, p - c) >= 0;
}

}  // namespace

void Mesh::clear() {
    vertices.clear();
    indices.clear();
}

int Mesh::addVertex(Vec2 position, Color color) {
    vertices.push_back({position, color});
    return static_cast<int>(vertices.size()) - 1;
}

void Mesh::interleave(int firstIndex) {
    std::vector<int>& scratch = interleaveScratch();
    scratch.assign(indices.begin() + firstIndex, indices.end());
    int triangles = static_cast<int>(scratch.size()) / 3;
    auto out = indices.begin() + firstIndex;
    for (int parity = 0; parity < 2; ++parity) {
        for (int t = parity; t < triangles; t += 2) out = std::copy_n(scratch.begin() + 3 * t, 3, out);
    }
}

std::vector<int>& Mesh::interleaveScratch() {
    static thread_local std::vector<int> scratch;
    return scratch;
}

void Mesh::addTriangle(int a, int b, int c) {
    indices.push_back(a);
    indices.push_back(b);
    indices.push_back(c);
}

void Mesh::addConvex(std::span<const Vec2> ring, Color color) {
    int n = static_cast<int>(ring.size());
    if (n < 3) return;
    int first = static_cast<int>(vertices.size());
    for (Vec2 p : ring) addVertex(p, color);
    int from = 0, to = 1;
    float longest = -1;
    for (int i = 0; i < n; ++i) {
        for (int j = i + 1; j < n; ++j) {
            float d = (ring[static_cast<size_t>(j)] - ring[static_cast<size_t>(i)]).lengthSquared();
            if (d > longest) longest = d, from = i, to = j;
        }
    }
    sweep(first, n, from, to);
}

// Swept from one end of a long chord to the other: each triangle is a slab across the shape. The
// software rasteriser visits every pixel of a triangle's bounding box, so a fan of long thin
// triangles over a limb or a platform costs many times the slabs' pixels.
void Mesh::sweep(int first, int n, int from, int to) {
    auto at = [&](int i) { return vertices[static_cast<size_t>(first + i)].position; };
    Vec2 axis = at(to) - at(from);
    auto along = [&](int i) { return dot(at(i) - at(from), axis); };
    auto next = [n](int i) { return (i + 1) % n; };
    auto previous = [n](int i) { return (i + n - 1) % n; };
    // What is left to cover is the run of the outline from a forward to b. Neighbouring slabs go
    // out apart (every other one first): SDL's software renderer fills two triangles in a row that
    // make an upright rectangle as a rectangle, whose edge pixels differ from the triangles'.
    int firstIndex = static_cast<int>(indices.size());
    int a = next(from), b = previous(from);
    addTriangle(first + from, first + a, first + b);
    while (next(a) != b && a != b) {
        if (along(next(a)) <= along(previous(b))) {
            addTriangle(first + a, first + next(a), first + b);
            a = next(a);
        } else {
            addTriangle(first + a, first + previous(b), first + b);
            b = previous(b);
        }
    }
    interleave(firstIndex);
}

// Ear clipping: quadratic, which is fine for the handful of points a drawn shape has.
void Mesh::addPolygon(std::span<const Vec2> points, Color color) {
    if (points.size() < 3) return;
    int first = static_cast<int>(vertices.size());
    for (Vec2 p : points) addVertex(p, color);
    std::vector<int> remaining(points.size());
    std::iota(remaining.begin(), remaining.end(), 0);
    if (signedArea(points) < 0) std::reverse(remaining.begin(), remaining.end());

    while (remaining.size() > 3) {
        size_t n = remaining.size();
        bool clipped = false;
        for (size_t i = 0; i < n && !clipped; ++i) {
            int ia = remaining[(i + n - 1) % n], ib = remaining[i], ic = remaining[(i + 1) % n];
            Vec2 a = points[ia], b = points[ib], c = points[ic];
            if (cross(b - a, c - b) <= 0) continue;  // reflex or flat corner
            bool blocked = false;
            for (int other : remaining) {
                if (other == ia || other == ib || other == ic) continue;
                if (insideTriangle(points[other], a, b, c)) {
                    blocked = true;
                    break;
                }
            }
            if (blocked) continue;
            addTriangle(first + ia, first + ib, first + ic);
            remaining.erase(remaining.begin() + static_cast<std::ptrdiff_t>(i));
            clipped = true;
        }
        if (!clipped) break;  // self-touching outline: fan the rest rather than loop forever
    }
    for (size_t i = 1; i + 1 < remaining.size(); ++i)
        addTriangle(first + remaining[0], first + remaining[i], first + remaining[i + 1]);
}

void Mesh::addDisc(Vec2 center, float radius, Color color, int segments) {
    int middle = addVertex(center, color);
    for (int i = 0; i < segments; ++i) {
        float angle = 360.0f * static_cast<float>(i) / static_cast<float>(segments);
        addVertex(center + rotate({radius, 0}, angle), color);
    }
    for (int i = 0; i < segments; ++i) addTriangle(middle, middle + 1 + i, middle + 1 + (i + 1) % segments);
}

// Each segment is a quad; the ends get half discs and each joint the wedge on the outside of the
// turn, so nothing is drawn twice except where a sharp turn folds a quad over its neighbour.
void Mesh::addStroke(std::span<const Vec2> points, std::span<const float> halfWidths, std::span<const Color> colors,
                     int roundSegments) {
    auto heading = [](Vec2 d) { return std::atan2(d.y, d.x) * kRadToDeg; };
    auto fan = [&](size_t at, float fromDegrees, float toDegrees) {
        int steps = std::max(1, static_cast<int>(std::ceil(static_cast<float>(roundSegments) *
                                                            std::abs(toDegrees - fromDegrees) / 360.0f)));
        int middle = addVertex(points[at], colors[at]);
        for (int i = 0; i <= steps; ++i) {
            float angle = lerp(fromDegrees, toDegrees, static_cast<float>(i) / static_cast<float>(steps));
            addVertex(points[at] + rotate({halfWidths[at], 0}, angle), colors[at]);
        }
        for (int i = 0; i < steps; ++i) addTriangle(middle, middle + 1 + i, middle + 2 + i);
    };

    size_t previous = 0;  // start of the last segment drawn
    Vec2 lastDirection{};
    for (size_t i = 1; i < points.size(); ++i) {
        Vec2 direction = (points[i] - points[previous]).normalized();
        if (direction == Vec2{}) continue;  // repeated point
        Vec2 side{-direction.y, direction.x};
        int q = addVertex(points[previous] + side * halfWidths[previous], colors[previous]);
        addVertex(points[previous] - side * halfWidths[previous], colors[previous]);
        addVertex(points[i] - side * halfWidths[i], colors[i]);
        addVertex(points[i] + side * halfWidths[i], colors[i]);
        addTriangle(q, q + 1, q + 2);
        addTriangle(q, q + 2, q + 3);

        float h = heading(direction);
        if (lastDirection == Vec2{}) {
            fan(previous, h + 90, h + 270);
        } else {
            float turn = wrapDegrees(h - heading(lastDirection));
            float outside = turn > 0 ? -90.0f : 90.0f;
            fan(previous, h - turn + outside, h + outside);
        }
        lastDirection = direction;
        previous = i;
    }
    if (lastDirection == Vec2{}) {
        if (!points.empty() && halfWidths[0] > 0) addDisc(points[0], halfWidths[0], colors[0], roundSegments);
        return;
    }
    float h = heading(lastDirection);
    fan(previous, h - 90, h + 90);
}

void Mesh::draw(Painter& painter, const Affine2& toScreen, Color tint) const {
    if (empty()) return;
    // One scratch buffer for every mesh drawn: it grows to the largest sprite and stays.
    static thread_local std::vector<Vertex> mapped;
    mapped.resize(vertices.size());
    for (size_t i = 0; i < vertices.size(); ++i)
        mapped[i] = {toScreen.apply(vertices[i].position), vertices[i].color * tint};
    painter.triangles(mapped, indices);
}

int Mesh::segmentsForPixelRadius(float radiusPixels) {
    return std::clamp(static_cast<int>(std::ceil(radiusPixels * 0.6f)), 6, 48);
}

void Mesh::appendArc(std::vector<Vec2>& ring, Vec2 center, float radius, float fromDegrees, float toDegrees,
                     int segments) {
    for (int i = 0; i <= segments; ++i) {
        float angle = lerp(fromDegrees, toDegrees, static_cast<float>(i) / static_cast<float>(segments));
        ring.push_back(center + rotate({radius, 0}, angle));
    }
}

}  // namespace ka
