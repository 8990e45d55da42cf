/*
 * Composes weapon figures from a Sprite's basic shapes. Each helper adds its parts to the sprite
 * it is given and returns that same sprite, so the caller must own it.
 */
#include "content/weapons/WeaponArt.h"

#include <vector>

namespace ka::weapon_art {

Sprite& blade(Sprite& s, float from, float to, float width, Color body, Color edge) {
    float half = width * 0.5f;
    // Where the point begins: a blade from 0 to 2, 0.2 wide, narrows from 1.76. It must be longer
    // than 1.2 widths, or the shoulder falls behind `from`.
    float shoulder = to - width * 1.2f;
    s.polygon({{from, -half}, {shoulder, -half}, {to, 0}, {shoulder, half}, {from, half}}, body);
    s.polygon({{from, half * 0.25f}, {shoulder, half * 0.25f}, {to - width * 0.3f, half * 0.05f}, {shoulder, half}, {from, half}},
              edge);
    return s;
}

Sprite& wrappedGrip(Sprite& s, float from, float to, float thickness, Color base, Color band) {
    s.roundedBox({to - from, thickness}, thickness * 0.3f, base, {{(from + to) * 0.5f, 0}});
    // The thickness must be above zero, or x never advances. From -0.15 to 0.25 at 0.13 thick,
    // bands start at -0.085, 0.032 and 0.149.
    for (float x = from + thickness * 0.5f; x < to - thickness * 0.3f; x += thickness * 0.9f) {
        s.capsule({x, -thickness * 0.42f}, {x + thickness * 0.3f, thickness * 0.42f}, thickness * 0.1f, band);
    }
    return s;
}

Sprite& haft(Sprite& s, float from, float to, float thickness, Color wood, Color grain) {
    s.capsule({from, 0}, {to, 0}, thickness * 0.5f, wood);
    s.stroke({{from + thickness, thickness * 0.15f}, {to - thickness, thickness * 0.15f}}, thickness * 0.18f, grain);
    return s;
}

Sprite& star(Sprite& s, Vec2 centre, float outer, float inner, int points, Color color, float turn) {
    std::vector<Vec2> ring;
    for (int i = 0; i < points * 2; ++i) {
        float r = i % 2 == 0 ? outer : inner;
        // Tips and notches alternate every 180 / points degrees: four points turned by 45 put tips
        // at 45, 135, 225 and 315.
        ring.push_back(centre + rotate({r, 0}, turn + 180.0f * static_cast<float>(i) / static_cast<float>(points)));
    }
    return s.polygon(std::move(ring), color);
}

}  // namespace ka::weapon_art
