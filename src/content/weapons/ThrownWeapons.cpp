// Weapons that leave the hand: light, so the throw carries.
#include "content/weapons/WeaponArt.h"
#include "content/weapons/WeaponTables.h"

namespace ka {

using namespace weapon_art;
using K = PieceShape::Kind;

namespace {

// A round bomb with a lit fuse, centred at `at`.
Sprite bombAt(const WeaponPalette& c, Vec2 at) {
    // Every part is offset from `at`, so one drawing serves both the held bomb, at {0.3, 0}, and
    // the pooled ones, at the origin. Each caller passes its disc collider's centre, and the 0.32
    // radius is half that disc's 0.64 diameter; change them together or the bomb will touch things
    // where it isn't drawn.
    Sprite s;
    s.circle(0.32f, c.black, {at});
    s.roundedBox({0.14f, 0.18f}, 0.03f, c.darkMetal, {at + Vec2{0.0f, 0.32f}});
    // The fuse starts inside the neck, so no gap shows, and ends just short of the spark's centre.
    s.stroke({at + Vec2{0.0f, 0.4f}, at + Vec2{0.08f, 0.5f}, at + Vec2{0.18f, 0.5f}}, 0.035f, c.wood);
    star(s, at + Vec2{0.2f, 0.52f}, 0.1f, 0.04f, 5, c.gold);
    s.circle(0.08f, c.white.withAlpha(0.35f), {at + Vec2{-0.12f, 0.1f}});
    // This band is the bomb's only colour that changes with the fighter holding it.
    s.capsule(at + Vec2{-0.22f, -0.05f}, at + Vec2{0.22f, -0.05f}, 0.04f, c.side);
    return s;
}

Sprite boomerangLook(const WeaponPalette& c) {
    Sprite s;
    // The bend points stay within the box collider, which spans x 0 to 0.7 and y -0.06 to 0.3,
    // apart from a tip 0.02 beyond it.
    s.stroke({{0.0f, -0.05f}, {0.3f, 0.3f}, {0.72f, 0.0f}}, 0.16f, c.wood);
    s.stroke({{0.1f, 0.07f}, {0.3f, 0.28f}, {0.6f, 0.07f}}, 0.04f, c.side);
    // The wrap covers the origin, where the hand's hinge sits. The helper returns a reference to
    // the local sprite, so returning by value is what keeps the drawing alive.
    return wrappedGrip(s, -0.02f, 0.16f, 0.15f, c.leather, c.side);
}

}  // namespace

// Order within an entry matters: the spear's head names its shaft as piece 0, so the shaft must
// come first. Arming also takes the first piece's body for control and hangs the repelling area on
// the last. The indices are catalogue slots, and 15 is also the one whose pool fills the named
// bomb lists.
const std::vector<WeaponDefinition>& thrownWeapons() {
    // Built on the first call and shared afterwards, so references to it stay valid. The looks are
    // plain function pointers, so their lambdas can't capture anything.
    static const std::vector<WeaponDefinition> table = {
        {.index = 8,  // Boomerang: a bent wooden boomerang in each hand, held by its wrapped end
         .gripAngle = 30,
         .scale = 1.4f,
         .pieces = {{.blueName = "Boot1", .redName = "Boot2",
                     .shapes = {{K::Box, {0.35f, 0.12f}, {0.7f, 0.36f}}},
                     .mass = 0.35f, .lower = -30, .upper = 30, .look = boomerangLook},
                    {.blueName = "Boot11", .redName = "Boot22", .holder = Holder::BackHand,
                     .shapes = {{K::Box, {0.35f, 0.12f}, {0.7f, 0.36f}}},
                     .mass = 0.35f, .lower = -30, .upper = 30, .look = boomerangLook}}},
        {.index = 15,  // Bomb: a round black bomb with a lit fuse
         .gripAngle = 20,
         .scale = 1.55f,
         .pieces = {{.blueName = "Bomb1", .redName = "Bomb2",
                     .shapes = {{K::Disc, {0.3f, 0}, {0.64f, 0}}},
                     .mass = 0.9f, .lower = -20, .upper = 20,
                     .look = [](const WeaponPalette& c) { return bombAt(c, {0.3f, 0}); }}},
         .pools = {{.blueName = "BombBleu", .redName = "BombRouge", .count = 3,
                    .shapes = {{K::Disc, {0, 0}, {0.64f, 0}}}, .mass = 0.9f,
                    .look = [](const WeaponPalette& c) { return bombAt(c, {}); }}}},
        {.index = 24,  // Spear: a long ash shaft and a leaf-shaped steel head
         .gripAngle = 15,
         .pieces = {{.blueName = "Spear1", .redName = "Spear2",
                     .shapes = {{K::Capsule, {0.6f, 0}, {2.6f, 0.12f}}},
                     .mass = 0.6f, .lower = -15, .upper = 15, .hurts = false,
                     .look = [](const WeaponPalette& c) {
                         Sprite s;
                         // The shaft reaches 0.65 behind the hand. It is marked as not hurting, so
                         // blows count only from the head.
                         haft(s, -0.65f, 1.9f, 0.11f, c.wood, c.darkWood);
                         return wrappedGrip(s, -0.15f, 0.25f, 0.13f, c.side, c.sideLight);
                     }},
                    {.blueName = "Spear11", .redName = "Spear22",
                     .holder = Holder::Piece, .holderPiece = 0, .pivot = {1.85f, 0},
                     .shapes = {{K::Capsule, {0.25f, 0}, {0.55f, 0.22f}}},
                     .mass = 0.3f, .lower = -3, .upper = 3,
                     .look = [](const WeaponPalette& c) {
                         // Drawn from the head's own pivot, 1.85 along the grip frame and 0.05
                         // inside the shaft's end, so the tip at 0.55 lies 2.4 from the grip.
                         Sprite s;
                         s.roundedBox({0.14f, 0.14f}, 0.03f, c.darkMetal, {{0.0f, 0}});
                         s.polygon({{0.05f, 0}, {0.2f, -0.12f}, {0.55f, 0}, {0.2f, 0.12f}}, c.metal);
                         s.stroke({{0.1f, 0.02f}, {0.5f, 0.01f}}, 0.02f, c.edge);
                         return s;
                     }}}},
        {.index = 28,  // Shuriken: a four-pointed steel star
         .gripAngle = 20,
         .scale = 2.8f,
         .pieces = {{.blueName = "Shuriken1", .redName = "Shuriken2",
                     .shapes = {{K::Disc, {0.3f, 0}, {0.6f, 0}}},
                     .mass = 0.2f, .lower = -30, .upper = 30,
                     .look = [](const WeaponPalette& c) {
                         Sprite s;
                         // Both stars share a centre and turn, so the bright one lies along the
                         // points of the larger.
                         star(s, {0.3f, 0}, 0.32f, 0.1f, 4, c.metal, 45);
                         star(s, {0.3f, 0}, 0.2f, 0.08f, 4, c.edge, 45);
                         s.circle(0.06f, c.side, {{0.3f, 0}});
                         return s;
                     }}},
         .pools = {{.blueName = "EtoileBleu", .redName = "EtoileRouge", .count = 3,
                    .shapes = {{K::Disc, {0, 0}, {0.4f, 0}}}, .mass = 0.1f, .gravityScale = 0.4f, .fast = true,
                    .look = [](const WeaponPalette& c) {
                        // Centred on the origin like its collider, unlike the held star. Its
                        // points reach 0.22, just past the disc's 0.2 radius.
                        Sprite s;
                        star(s, {}, 0.22f, 0.07f, 4, c.metal, 45);
                        star(s, {}, 0.14f, 0.05f, 4, c.edge, 45);
                        s.circle(0.045f, c.side);
                        return s;
                    }}}},
    };
    return table;
}

}  // namespace ka
