// Edged weapons: light and quick at the wrist, long blades that reach.
#include "content/weapons/WeaponArt.h"
#include "content/weapons/WeaponTables.h"

namespace ka {

using namespace weapon_art;
using K = PieceShape::Kind;

namespace {

// Lays three capsules over one another, from a wide faint one in the side's colour to a thin white
// core. Each starts at the same x, but the inner ones stop 0.02 and 0.05 short of the end, so the
// glow runs on past the core at the tip. It returns the sprite it was given, not a new one.
Sprite& saberGlow(Sprite& s, float from, float to, const WeaponPalette& c) {
    s.capsule({from, 0}, {to, 0}, 0.16f, c.side.withAlpha(0.3f));
    s.capsule({from, 0}, {to - 0.02f, 0}, 0.1f, c.sideLight.withAlpha(0.75f));
    return s.capsule({from, 0}, {to - 0.05f, 0}, 0.045f, c.white);
}

}  // namespace

// The table is built on the first call and lives until the program ends, so references to its rows
// stay valid. A row is identified by its index field, not by its position in the vector. Each look
// captures nothing and takes its colours from the palette passed in, so one row serves both sides.
const std::vector<WeaponDefinition>& bladeWeapons() {
    static const std::vector<WeaponDefinition> table = {
        {.index = 1,  // Sword: a broad straight blade, a gold cross guard
         .gripAngle = 50,
         .pieces = {{.blueName = "Sword1", .redName = "Sword2",
                     .shapes = {{K::Capsule, {0.95f, 0}, {2.3f, 0.22f}}},
                     .mass = 0.8f, .lower = -35, .upper = 35,
                     .look = [](const WeaponPalette& c) {
                         // The row's capsule is 2.3 long and centred on x = 0.95, so it covers
                         // -0.2 to 2.1. The blade drawn below ends at 2.05; a change of length has
                         // to be made in both places.
                         Sprite s;
                         s.circle(0.1f, c.gold, {{-0.16f, 0}});
                         wrappedGrip(s, -0.1f, 0.3f, 0.14f, c.leather, c.side);
                         s.roundedBox({0.11f, 0.62f}, 0.05f, c.gold, {{0.33f, 0}});
                         // Starts at 0.38, just inside the guard, which reaches 0.33 + 0.055 =
                         // 0.385, so no gap shows between them.
                         blade(s, 0.38f, 2.05f, 0.22f, c.metal, c.edge);
                         s.capsule({0.45f, 0}, {1.6f, 0}, 0.018f, c.darkMetal);
                         return s;
                     }}}},
        {.index = 12,  // Dagger: short and light, a wide arc at the wrist
         .gripAngle = 30,
         .scale = 1.38f,
         .pieces = {{.blueName = "Knife1", .redName = "Knife2",
                     .shapes = {{K::Capsule, {0.4f, 0}, {1.0f, 0.16f}}},
                     .mass = 0.25f, .lower = -55, .upper = 55,
                     .look = [](const WeaponPalette& c) {
                         // The capsule spans -0.1 to 0.9, which fits the grip's start at -0.08 and
                         // the blade's end at 0.9.
                         Sprite s;
                         wrappedGrip(s, -0.08f, 0.25f, 0.12f, c.black, c.side);
                         s.roundedBox({0.07f, 0.3f}, 0.03f, c.darkMetal, {{0.27f, 0}});
                         blade(s, 0.3f, 0.9f, 0.15f, c.metal, c.edge);
                         return s;
                     }}}},
        {.index = 14,  // Katana: long, slim, slightly curved, a round guard
         .gripAngle = 55,
         .pieces = {{.blueName = "Katana1", .redName = "Katana2",
                     .shapes = {{K::Capsule, {1.0f, 0.03f}, {2.6f, 0.16f}}},
                     .mass = 0.7f, .lower = -40, .upper = 40,
                     .look = [](const WeaponPalette& c) {
                         // The collider is a straight capsule from -0.3 to 2.3, raised by 0.03 to
                         // come nearer to the curve of the blade.
                         Sprite s;
                         wrappedGrip(s, -0.35f, 0.2f, 0.13f, c.black, c.side);
                         s.circle(0.15f, c.gold, {{0.24f, 0}});
                         // The points run along the lower side to the tip at (2.3, 0.14) and back
                         // along the upper side. Keep them in this order, or the outline crosses
                         // itself.
                         s.polygon({{0.28f, -0.06f}, {1.3f, -0.04f}, {2.1f, 0.04f}, {2.3f, 0.14f}, {2.0f, 0.1f},
                                    {1.3f, 0.06f}, {0.28f, 0.06f}},
                                   c.metal);
                         // Follows the upper side 0.01 inside it: 0.05 against 0.06 at x = 1.3,
                         // and 0.09 against 0.1 at x = 2.
                         s.stroke({{0.3f, 0.045f}, {1.3f, 0.05f}, {2.0f, 0.09f}}, 0.025f, c.edge);
                         return s;
                     }}}},
        {.index = 17,  // Sickle: a long haft and a hooked blade that catches on the pull
         .gripAngle = 60,
         .pieces = {{.blueName = "Faux1", .redName = "Faux2",
                     .shapes = {{K::Capsule, {0.9f, 0}, {2.2f, 0.13f}}, {K::Box, {1.65f, -0.35f}, {0.55f, 0.5f}}},
                     .mass = 1.0f, .lower = -30, .upper = 30,
                     .look = [](const WeaponPalette& c) {
                         // The capsule stands for the haft and the box for the thick part of the
                         // hook, x 1.375 to 1.925. The hook's point at (1.0, -0.72) is drawn
                         // beyond the box.
                         Sprite s;
                         haft(s, -0.15f, 1.95f, 0.13f, c.darkWood, c.wood);
                         wrappedGrip(s, -0.1f, 0.3f, 0.15f, c.leather, c.side);
                         s.polygon({{1.95f, 0.08f}, {1.95f, -0.12f}, {1.7f, -0.35f}, {1.35f, -0.62f}, {1.0f, -0.72f},
                                    {1.3f, -0.5f}, {1.6f, -0.2f}, {1.75f, 0.04f}},
                                   c.metal);
                         s.stroke({{1.82f, -0.1f}, {1.5f, -0.45f}, {1.05f, -0.7f}}, 0.03f, c.edge);
                         // Spans 1.86 to 2.0 and so covers the joint where haft and blade both end
                         // at 1.95.
                         s.roundedBox({0.14f, 0.22f}, 0.04f, c.darkMetal, {{1.93f, 0}});
                         return s;
                     }}}},
        {.index = 19,  // Axe: a heavy head at the end of the haft
         .gripAngle = 55,
         .pieces = {{.blueName = "Hache1", .redName = "Hache2",
                     .shapes = {{K::Capsule, {0.8f, 0}, {1.95f, 0.14f}}, {K::Box, {1.5f, 0.27f}, {0.5f, 0.55f}}},
                     .mass = 1.3f, .lower = -25, .upper = 25,
                     .look = [](const WeaponPalette& c) {
                         // The head lies on the positive y side only, and so does its box, which
                         // covers x 1.25 to 1.75 and y up to about 0.55.
                         Sprite s;
                         haft(s, -0.15f, 1.75f, 0.14f, c.wood, c.darkWood);
                         s.polygon({{1.3f, 0.05f}, {1.7f, 0.05f}, {1.8f, 0.62f}, {1.5f, 0.52f}, {1.22f, 0.58f}}, c.metal);
                         s.stroke({{1.24f, 0.56f}, {1.5f, 0.5f}, {1.78f, 0.6f}}, 0.04f, c.edge);
                         s.roundedBox({0.42f, 0.2f}, 0.05f, c.darkMetal, {{1.55f, 0}});
                         s.roundedBox({0.3f, 0.16f}, 0.04f, c.side, {{0.05f, 0}});
                         return s;
                     }}}},
        {.index = 25,  // Lightsaber: a metal hilt and a glowing blade in the side's colour
         .gripAngle = 50,
         .pieces = {{.blueName = "Lightsaber1", .redName = "Lightsaber2",
                     .shapes = {{K::Capsule, {0.07f, 0}, {0.6f, 0.16f}}},
                     .mass = 0.4f, .lower = -40, .upper = 40, .hurts = false,
                     .look = [](const WeaponPalette& c) {
                         // The hilt is a piece of its own so that it can be marked as not hurting,
                         // apart from the blade. The blade names it by holderPiece 0, its place in
                         // this list, so the hilt must stay first.
                         Sprite s;
                         s.roundedBox({0.55f, 0.15f}, 0.04f, c.metal, {{0.07f, 0}});
                         for (float x : {-0.1f, 0.0f, 0.1f}) s.roundedBox({0.04f, 0.16f}, 0.02f, c.black, {{x, 0}});
                         s.roundedBox({0.08f, 0.2f}, 0.03f, c.darkMetal, {{0.33f, 0}});
                         s.circle(0.035f, c.side, {{0.2f, 0.05f}});
                         return s;
                     }},
                    {.blueName = "Lightsaber11", .redName = "Lightsaber22",
                     .holder = Holder::Piece, .holderPiece = 0, .pivot = {0.36f, 0},
                     .shapes = {{K::Capsule, {1.0f, 0}, {2.0f, 0.15f}}},
                     .mass = 0.3f, .lower = -2, .upper = 2,
                     .look = [](const WeaponPalette& c) {
                         // Drawn from the blade's own origin, which is held at x = 0.36 on the
                         // hilt, just inside the emitter's end at 0.37. The narrow limits of -2
                         // and 2 keep the two nearly in line.
                         Sprite s;
                         // saberGlow returns a reference to the local s, but a lambda with no
                         // stated return type deduces a plain Sprite, so a copy leaves here.
                         // Stating a reference as the return type would leave it dangling.
                         return saberGlow(s, 0.05f, 1.95f, c);
                     }}},
         .pools = {{.blueName = "LightSaberBleu", .redName = "LightSaberRouge", .count = 1, .angle = 90,
                    .shapes = {{K::Capsule, {0.9f, 0}, {2.0f, 0.15f}}}, .mass = 0.5f,
                    .look = [](const WeaponPalette& c) {
                        // Here hilt and blade share one sprite and one body, unlike the two hinged
                        // pieces above. The hilt ends at 0.225 and the glow begins at 0.25.
                        Sprite s;
                        s.roundedBox({0.45f, 0.15f}, 0.04f, c.metal, {{0.0f, 0}});
                        s.roundedBox({0.04f, 0.16f}, 0.02f, c.black, {{0.05f, 0}});
                        return saberGlow(s, 0.25f, 1.9f, c);
                    }}}},
    };
    return table;
}

}  // namespace ka
