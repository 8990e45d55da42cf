/*
 * Draws every decorative prop from simple shapes in the arena's palette. propSprite picks a
 * drawing function by the prop's enum value and lets it fill a fresh sprite. All of them work
 * around the anchor at the origin, standing props going up from y = 0 and hanging ones down. The
 * order of calls is the stacking order, so bodies come first and highlights and details after.
 * ArenaBuilder uses shade too, for block edges and rims.
 */
#include "content/arenas/ArenaProps.h"

#include <memory>

namespace ka::arenas {
namespace {

// These three stay the same in every arena, whatever its palette.
constexpr Color kWood{0.45f, 0.30f, 0.18f};
constexpr Color kGlow{1.0f, 0.93f, 0.62f};
constexpr Color kCloth{0.95f, 0.95f, 0.92f};

void rock(Sprite& s, const Palette& p) {
    // The flat base lies on y = 0 so that the rock rests on the ground. A positive shade darkens
    // the body; the facet after it takes a negative one and comes out lighter.
    s.polygon({{-0.55f, 0}, {-0.45f, 0.32f}, {-0.12f, 0.5f}, {0.3f, 0.42f}, {0.55f, 0.12f}, {0.5f, 0}}, shade(p.propMain, 0.15f));
    s.polygon({{-0.3f, 0.33f}, {-0.1f, 0.44f}, {0.2f, 0.38f}, {0.05f, 0.3f}}, shade(p.propMain, -0.25f));
}

void tuft(Sprite& s, const Palette& p) {
    Color leaf = shade(p.propMain, -0.1f);
    s.polygon({{-0.3f, 0}, {-0.42f, 0.32f}, {-0.12f, 0}}, leaf);
    s.polygon({{-0.14f, 0}, {0.0f, 0.45f}, {0.14f, 0}}, leaf);
    s.polygon({{0.1f, 0}, {0.38f, 0.3f}, {0.3f, 0}}, leaf);
}

void flower(Sprite& s, const Palette& p) {
    s.stroke({{0, 0}, {0.03f, 0.45f}}, 0.05f, shade(p.propMain, 0.1f));
    // Five petals at 72 degrees fill the circle. The offset is turned before the flower's centre
    // is added, so petals circle that centre and not the stem's foot; the first lands at (0.03,
    // 0.6).
    for (int i = 0; i < 5; ++i) s.circle(0.08f, p.propSecond, {rotate({0, 0.1f}, 72.0f * i) + Vec2{0.03f, 0.5f}});
    s.circle(0.06f, kGlow, {{0.03f, 0.5f}});
}

void bush(Sprite& s, const Palette& p) {
    s.circle(0.32f, shade(p.propMain, 0.1f), {{-0.3f, 0.25f}});
    s.circle(0.32f, shade(p.propMain, 0.1f), {{0.3f, 0.25f}});
    s.circle(0.4f, p.propMain, {{0, 0.38f}});
    s.circle(0.07f, p.propSecond, {{-0.15f, 0.5f}});
    s.circle(0.07f, p.propSecond, {{0.2f, 0.35f}});
    // Gives the bush a flat foot from y = 0 to 0.2, where the round shapes alone would touch the
    // ground only in places.
    s.roundedBox({1.1f, 0.2f}, 0.08f, shade(p.propMain, 0.1f), {{0, 0.1f}});
}

void tree(Sprite& s, const Palette& p) {
    // The trunk ends at 1.4, inside the crown, whose main circle reaches down to 1.9 - 0.65 = 1.25
    // and hides the cut end.
    s.polygon({{-0.12f, 0}, {-0.08f, 1.4f}, {0.08f, 1.4f}, {0.12f, 0}}, kWood);
    s.circle(0.55f, shade(p.propMain, 0.1f), {{-0.35f, 1.5f}});
    s.circle(0.5f, shade(p.propMain, 0.1f), {{0.4f, 1.55f}});
    s.circle(0.65f, p.propMain, {{0, 1.9f}});
    s.circle(0.2f, shade(p.propMain, -0.2f), {{-0.2f, 2.15f}});
}

void pine(Sprite& s, const Palette& p) {
    s.roundedBox({0.2f, 0.5f}, 0.04f, kWood, {{0, 0.25f}});
    // Each tier starts below the tip of the one before (0.95 under 1.3, 1.45 under 1.8), so no gap
    // shows, and each is lighter than the last.
    s.polygon({{-0.7f, 0.4f}, {0, 1.3f}, {0.7f, 0.4f}}, shade(p.propMain, 0.1f));
    s.polygon({{-0.55f, 0.95f}, {0, 1.8f}, {0.55f, 0.95f}}, p.propMain);
    s.polygon({{-0.4f, 1.45f}, {0, 2.2f}, {0.4f, 1.45f}}, shade(p.propMain, -0.12f));
}

void palm(Sprite& s, const Palette& p) {
    s.stroke({{0, 0}, {0.15f, 0.8f}, {0.4f, 1.6f}}, 0.16f, kWood);
    Vec2 top{0.4f, 1.65f};
    // Tips are relative to the crown. The middle point lies 55% of the way out and is raised by
    // 0.12, which arches the frond: for (0.8, -0.3) it is (0.44, -0.045).
    for (Vec2 tip : {Vec2{-0.7f, -0.35f}, Vec2{0.8f, -0.3f}, Vec2{-0.3f, 0.4f}, Vec2{0.55f, 0.35f}})
        s.stroke({top, top + tip * 0.55f + Vec2{0, 0.12f}, top + tip}, 0.14f, p.propMain);
    s.circle(0.1f, p.propSecond, {top + Vec2{-0.08f, -0.1f}});
}

void cactus(Sprite& s, const Palette& p) {
    s.capsule({0, 0.15f}, {0, 1.2f}, 0.17f, p.propMain);
    // Both arms start on the trunk's centre line, so their joints are buried in it.
    s.stroke({{0, 0.6f}, {-0.4f, 0.6f}, {-0.4f, 0.95f}}, 0.2f, p.propMain);
    s.stroke({{0, 0.75f}, {0.38f, 0.75f}, {0.38f, 1.05f}}, 0.2f, p.propMain);
    s.circle(0.07f, p.propSecond, {{0, 1.38f}});
}

void mushroom(Sprite& s, const Palette& p) {
    s.roundedBox({0.28f, 0.6f}, 0.1f, kCloth, {{0, 0.3f}});
    s.polygon({{-0.6f, 0.55f}, {-0.45f, 0.85f}, {0, 1.0f}, {0.45f, 0.85f}, {0.6f, 0.55f}}, p.propSecond);
    s.circle(0.08f, kCloth, {{-0.25f, 0.75f}});
    s.circle(0.06f, kCloth, {{0.2f, 0.82f}});
}

void pillar(Sprite& s, const Palette& p) {
    s.roundedBox({0.7f, 0.2f}, 0.04f, shade(p.propMain, 0.15f), {{0, 0.1f}});
    s.roundedBox({0.5f, 2.2f}, 0.04f, p.propMain, {{0, 1.3f}});
    // The grooves are 0.2 shorter than the shaft and share its centre, leaving 0.1 plain at either
    // end.
    for (float x : {-0.12f, 0.0f, 0.12f}) s.roundedBox({0.04f, 2.0f}, 0.02f, shade(p.propMain, 0.18f), {{x, 1.3f}});
    s.roundedBox({0.7f, 0.2f}, 0.04f, shade(p.propMain, 0.15f), {{0, 2.5f}});
}

void lamp(Sprite& s, const Palette& p) {
    s.roundedBox({0.3f, 0.12f}, 0.04f, shade(p.propMain, 0.3f), {{0, 0.06f}});
    s.roundedBox({0.08f, 1.7f}, 0.03f, shade(p.propMain, 0.3f), {{0, 0.9f}});
    // The translucent halo goes in before the bulb, which would otherwise be tinted by it; the
    // antenna's light is layered the same way.
    s.circle(0.32f, p.propSecond.withAlpha(0.25f), {{0, 1.85f}});
    s.circle(0.15f, kGlow, {{0, 1.85f}});
}

void crystal(Sprite& s, const Palette& p) {
    s.polygon({{-0.2f, 0}, {-0.28f, 0.55f}, {-0.12f, 0.8f}, {0.0f, 0.5f}, {0, 0}}, shade(p.propSecond, 0.15f));
    s.polygon({{-0.08f, 0}, {-0.1f, 0.9f}, {0.08f, 1.15f}, {0.22f, 0.85f}, {0.16f, 0}}, p.propSecond);
    s.polygon({{0.1f, 0}, {0.3f, 0.45f}, {0.42f, 0.35f}, {0.35f, 0}}, shade(p.propSecond, 0.25f));
    s.polygon({{-0.02f, 0.3f}, {0.02f, 0.85f}, {0.07f, 0.3f}}, shade(p.propSecond, -0.45f));
}

void stalactite(Sprite& s, const Palette& p) {
    // The wide end is at the anchor and the tip at -1, so the anchor belongs on a ceiling or an
    // underside.
    s.polygon({{-0.3f, 0}, {0, -1.0f}, {0.3f, 0}}, p.propMain);
    s.polygon({{0.15f, 0}, {0.32f, -0.5f}, {0.45f, 0}}, shade(p.propMain, 0.15f));
    s.polygon({{-0.12f, 0}, {-0.02f, -0.6f}, {0.02f, 0}}, shade(p.propMain, -0.2f));
}

void flag(Sprite& s, const Palette& p) {
    s.roundedBox({0.07f, 1.9f}, 0.03f, shade(p.propMain, 0.3f), {{0, 0.95f}});
    s.polygon({{0.04f, 1.85f}, {0.75f, 1.65f}, {0.04f, 1.4f}}, p.propSecond);
    s.circle(0.07f, kGlow, {{0, 1.92f}});
}

void girder(Sprite& s, const Palette& p) {
    Color steel = p.propMain;
    s.roundedBox({0.16f, 2.6f}, 0.03f, steel, {{-0.4f, 1.3f}});
    s.roundedBox({0.16f, 2.6f}, 0.03f, steel, {{0.4f, 1.3f}});
    // Four crossed bays of 0.62 starting at 0.1 end at 0.1 + 4 * 0.62 = 2.58, just under the 2.6
    // of the uprights. Changing the count or the bay height means changing the other.
    for (int i = 0; i < 4; ++i) {
        float y = 0.1f + 0.62f * i;
        s.stroke({{-0.4f, y}, {0.4f, y + 0.62f}}, 0.07f, shade(steel, 0.2f));
        s.stroke({{0.4f, y}, {-0.4f, y + 0.62f}}, 0.07f, shade(steel, 0.2f));
    }
    s.circle(0.1f, p.propSecond, {{0, 2.7f}});
}

// The palette goes unused, but the parameter must stay for the function to fit the drawing table.
void crate(Sprite& s, const Palette&) {
    s.roundedBox({0.8f, 0.8f}, 0.06f, kWood, {{0, 0.4f}});
    s.roundedBox({0.62f, 0.62f}, 0.04f, shade(kWood, -0.2f), {{0, 0.4f}});
    s.stroke({{-0.28f, 0.12f}, {0.28f, 0.68f}}, 0.1f, kWood);
}

void vine(Sprite& s, const Palette& p) {
    s.stroke({{0, 0}, {0.12f, -0.5f}, {-0.08f, -1.0f}, {0.05f, -1.5f}}, 0.06f, shade(p.propMain, 0.15f));
    // The leaves sit close to the bends of the stem above; if its points move, these must follow.
    for (Vec2 leaf : {Vec2{0.14f, -0.45f}, Vec2{-0.1f, -0.95f}, Vec2{0.08f, -1.45f}})
        s.polygon({leaf, leaf + Vec2{0.18f, -0.05f}, leaf + Vec2{0.05f, -0.18f}}, p.propMain);
}

void crater(Sprite& s, const Palette& p) {
    s.roundedBox({1.2f, 0.18f}, 0.09f, shade(p.propMain, 0.25f), {{0, 0.09f}});
    s.roundedBox({0.8f, 0.08f}, 0.04f, shade(p.propMain, 0.45f), {{0, 0.12f}});
}

void antenna(Sprite& s, const Palette& p) {
    Color steel = shade(p.propMain, 0.2f);
    s.stroke({{-0.35f, 0}, {0, 2.2f}, {0.35f, 0}}, 0.07f, steel);
    s.stroke({{-0.2f, 0.9f}, {0.2f, 0.9f}}, 0.06f, steel);
    s.stroke({{-0.12f, 1.5f}, {0.12f, 1.5f}}, 0.06f, steel);
    s.circle(0.2f, p.propSecond.withAlpha(0.3f), {{0, 2.25f}});
    s.circle(0.09f, p.propSecond, {{0, 2.25f}});
}

void islandRoot(Sprite& s, const Palette& p) {
    // Taken from the ground colour, not propMain, so the underside matches a ground block above
    // it.
    Color earth = shade(p.ground, 0.35f);
    // Exactly 1 wide, from -0.5 to 0.5, which is why the decoration's scale is the island's width:
    // a scale of 10 gives a root 10 wide and 5.5 deep.
    s.polygon({{-0.5f, 0}, {-0.36f, -0.25f}, {-0.18f, -0.3f}, {-0.06f, -0.55f}, {0.1f, -0.45f}, {0.22f, -0.3f},
               {0.38f, -0.22f}, {0.5f, 0}},
              earth);
    s.polygon({{-0.2f, -0.12f}, {-0.05f, -0.35f}, {0.08f, -0.12f}}, shade(earth, 0.2f));
}

}  // namespace

// A positive amount moves the colour toward black, a negative one toward white, by that share; 0
// changes nothing. A channel of 0.4 becomes 0.18 at 0.55 and 0.61 at -0.35. The target carries the
// colour's own alpha, so transparency is kept. Amounts belong in -1..1.
Color shade(Color color, float amount) {
    Color toward = amount > 0 ? Color{0, 0, 0, color.a} : Color{1, 1, 1, color.a};
    return lerp(color, toward, amount > 0 ? amount : -amount);
}

SpritePtr propSprite(Prop prop, const Palette& palette) {
    auto sprite = std::make_shared<Sprite>();
    using Draw = void (*)(Sprite&, const Palette&);
    // Indexed by the enum's value, so the order must be exactly that of Prop, from Rock at 0 to
    // IslandRoot at 19. A prop inserted in the middle of the enum needs its function at the same
    // place here, or every later prop draws as its neighbour.
    static constexpr Draw kDrawings[] = {rock,   tuft,    flower,  bush,       tree,   pine,   palm,
                                         cactus, mushroom, pillar, lamp,       crystal, stalactite, flag,
                                         girder, crate,   vine,    crater,     antenna, islandRoot};
    kDrawings[static_cast<int>(prop)](*sprite, palette);
    return sprite;
}

}  // namespace ka::arenas
