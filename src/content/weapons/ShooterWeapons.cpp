// Weapons held out and aimed: stiff at the wrist so that they point where the stick says.
#include "content/weapons/PortalPrefab.h"
#include "content/weapons/WeaponArt.h"
#include "content/weapons/WeaponTables.h"

namespace ka {

using namespace weapon_art;
using K = PieceShape::Kind;

namespace {

// A pistol grip below the axis at the hand, the body running forward from it.
Sprite& pistolGrip(Sprite& s, Color color) {
    // Draws into the caller's sprite and returns that same sprite. The grip's top at y = 0.05
    // reaches into the body, whose lower edge lies between 0 and -0.05 on the weapons here, so
    // that no gap shows between them.
    return s.polygon({{-0.08f, 0.05f}, {0.12f, 0.05f}, {0.08f, -0.28f}, {-0.1f, -0.28f}}, color);
}

// A bullet along +x: a brass case behind a metal tip, a bright streak behind it.
Sprite bulletLook(const WeaponPalette& c) {
    Sprite s;
    // The streak is picture only: the disc that collides sits on the origin with a size of 0.12,
    // while the streak reaches back to x = -0.3.
    s.capsule({-0.3f, 0}, {0, 0}, 0.03f, c.gold.withAlpha(0.45f));
    s.capsule({-0.06f, 0}, {0.08f, 0}, 0.05f, c.gold);
    s.circle(0.05f, c.edge, {{0.09f, 0}});
    return s;
}

// A heavy bullet in the side's colour.
Sprite heavyBulletLook(const WeaponPalette& c) {
    Sprite s;
    // Built like the ordinary bullet, with a longer streak, back to -0.45 instead of -0.3. It
    // points along +x, so the sniper's heavy shot, which is sent along -x, has to be turned round
    // to fly tip first.
    s.capsule({-0.45f, 0}, {0, 0}, 0.05f, c.sideLight.withAlpha(0.5f));
    s.capsule({-0.1f, 0}, {0.12f, 0}, 0.08f, c.side);
    s.circle(0.08f, c.edge, {{0.13f, 0}});
    return s;
}

// A rocket along +x: a pointed olive body, fins at the back, a flame behind.
Sprite rocketLook(const WeaponPalette& c) {
    Sprite s;
    // The flame is part of the sprite, so it shows whenever the rocket does. It reaches back to x
    // = -0.5, beyond the colliding capsule, which runs from 0.02 - 0.3 = -0.28 to the nose at
    // 0.32.
    s.polygon({{-0.5f, 0}, {-0.3f, 0.07f}, {-0.3f, -0.07f}}, Color{1.0f, 0.55f, 0.1f});
    s.polygon({{-0.3f, 0.11f}, {-0.14f, 0.06f}, {-0.14f, -0.06f}, {-0.3f, -0.11f}}, c.side);
    s.roundedBox({0.34f, 0.12f}, 0.05f, Color{0.36f, 0.45f, 0.22f}, {{0.02f, 0}});
    s.polygon({{0.19f, 0.06f}, {0.32f, 0}, {0.19f, -0.06f}}, c.darkMetal);
    return s;
}

}  // namespace

// Outside the unnamed namespace, so other files can link to it. The origin is the back end of the
// shaft, and the hook reaches forward to x = 0.42.
Sprite grapnelHook(const WeaponPalette& c) {
    Sprite s;
    s.capsule({0, 0}, {0.3f, 0}, 0.04f, c.metal);
    // Draws one barb above and one below from the same points by flipping the sign of y. With the
    // point drawn next they make the three prongs.
    for (float side : {1.0f, -1.0f}) s.stroke({{0.3f, 0}, {0.3f, 0.14f * side}, {0.2f, 0.2f * side}}, 0.045f, c.metal);
    s.polygon({{0.3f, 0.05f}, {0.42f, 0}, {0.3f, -0.05f}}, c.edge);
    return s;
}

const std::vector<WeaponDefinition>& shooterWeapons() {
    // Built on the first call and kept for the rest of the run, so the returned reference stays
    // valid. The pool names matter beyond this table: ProjectileRig.cpp finds projectiles by them
    // and takes the first, or a fixed number, of what it finds. A renamed pool or a lowered count
    // has to be followed there.
    static const std::vector<WeaponDefinition> table = {
        {.index = 3,  // Grapnel: a launcher with a three-pronged hook on its muzzle
         .gripAngle = 20,
         // The flying hook comes first: the grapnel's behaviour rides on it. It waits, hidden and
         // still, until a shot places it at the resting hook on the launcher's muzzle.
         .pieces = {{.blueName = "Grappin1", .redName = "Grappin2",
                     .pivot = kGrapnelMuzzle,
                     .shapes = {{K::Capsule, {0.17f, 0}, {0.4f, 0.3f}}},
                     .mass = 0.3f, .hinged = false, .look = grapnelHook},
                    {.blueName = "Grappin11", .redName = "Grappin22",
                     .shapes = {{K::Box, {0.35f, 0.08f}, {0.75f, 0.26f}}},
                     .mass = 0.6f, .lower = -10, .upper = 10, .hurts = false,
                     .look = [](const WeaponPalette& c) {
                         // Draws the launcher alone; the hook on its muzzle is the other piece,
                         // with its own look.
                         Sprite s;
                         pistolGrip(s, c.black);
                         // The same 0.75 by 0.26 as the colliding box, set 0.02 higher. It spans x
                         // from -0.025 to 0.725.
                         s.roundedBox({0.75f, 0.26f}, 0.07f, c.darkMetal, {{0.35f, 0.1f}});
                         s.roundedBox({0.3f, 0.1f}, 0.03f, c.side, {{0.3f, 0.1f}});
                         s.circle(0.07f, c.gold, {{0.1f, 0.16f}});
                         return s;
                     }}}},
        {.index = 4,  // Gun: a pistol with a side-coloured slide
         .gripAngle = 10,
         .scale = 1.85f,
         .pieces = {{.blueName = "Shoot1", .redName = "Shoot2",
                     .shapes = {{K::Box, {0.3f, 0.1f}, {0.7f, 0.24f}}},
                     .mass = 0.5f, .lower = -10, .upper = 10,
                     .look = [](const WeaponPalette& c) {
                         Sprite s;
                         pistolGrip(s, c.black);
                         // The front edge is at 0.3 + 0.35 = 0.65, which the scale of 1.85 brings
                         // to about 1.2. That is the gunMuzzle in ProjectileRig.cpp, where shots
                         // and smoke start, so the length, the scale and that value belong
                         // together.
                         s.roundedBox({0.7f, 0.22f}, 0.05f, c.darkMetal, {{0.3f, 0.1f}});
                         // Flush with the top of the body: 0.17 + 0.04 and 0.1 + 0.11 both give
                         // 0.21.
                         s.roundedBox({0.55f, 0.08f}, 0.03f, c.side, {{0.3f, 0.17f}});
                         s.circle(0.04f, c.black, {{0.64f, 0.08f}});
                         return s;
                     }}},
         .pools = {{.blueName = "BalleBleu", .redName = "BalleRouge", .count = 6,
                    .shapes = {{K::Disc, {0, 0}, {0.12f, 0}}}, .mass = 0.05f, .gravityScale = 0.05f, .fast = true,
                    .look = bulletLook},
                   {.blueName = "SuperBalleBleu", .redName = "SuperBalleRouge", .count = 3,
                    .shapes = {{K::Disc, {0, 0}, {0.18f, 0}}}, .mass = 0.08f, .gravityScale = 0.05f, .fast = true,
                    .look = heavyBulletLook}}},
        {.index = 7,  // Bow: a wooden arc with its string, held upright
         .gripAngle = 0,
         .pieces = {{.blueName = "Arc1", .redName = "Arc2",
                     .shapes = {{K::Box, {0.1f, 0}, {0.3f, 1.9f}}},
                     .mass = 0.5f, .lower = -1, .upper = 1,
                     .look = [](const WeaponPalette& c) {
                         Sprite s;
                         // Only the wood is drawn here. The string is a separate line added by
                         // Rig::bow, whose ends are fixed at the first and last of these points;
                         // moving the tips here alone would leave the string hanging beside them.
                         s.stroke({{-0.05f, -0.95f}, {0.15f, -0.6f}, {0.26f, -0.2f}, {0.27f, 0}, {0.26f, 0.2f},
                                   {0.15f, 0.6f}, {-0.05f, 0.95f}},
                                  0.09f, c.wood);
                         s.roundedBox({0.12f, 0.3f}, 0.04f, c.side, {{0.26f, 0}});
                         return s;
                     }}},
         .pools = {{.blueName = "FlecheBleu", .redName = "FlecheRouge", .count = 6,
                    .shapes = {{K::Capsule, {0.45f, 0}, {1.0f, 0.08f}}}, .mass = 0.15f, .fast = true,
                    .look = [](const WeaponPalette& c) {
                        Sprite s;
                        // The origin is the tail of the shaft, not its middle, so placing an arrow
                        // places its tail. The colliding capsule is centred at 0.45 to match, and
                        // covers x from -0.05 to 0.95.
                        s.capsule({0, 0}, {0.85f, 0}, 0.025f, c.wood);
                        s.polygon({{0.8f, -0.07f}, {0.98f, 0}, {0.8f, 0.07f}}, c.metal);
                        // The two feathers are mirror images in y. Their different tones keep the
                        // upper and lower one apart.
                        s.polygon({{0, 0}, {0.16f, 0}, {0.08f, 0.09f}, {-0.06f, 0.09f}}, c.side);
                        s.polygon({{0, 0}, {0.16f, 0}, {0.08f, -0.09f}, {-0.06f, -0.09f}}, c.sideLight);
                        return s;
                    }}}},
        {.index = 16,  // Portal Gun: a white shell with a glowing tip in the side's colour
         .gripAngle = 10,
         .scale = 1.55f,
         .pieces = {{.blueName = "PortalGun1", .redName = "PortalGun2",
                     .shapes = {{K::Box, {0.35f, 0.1f}, {0.8f, 0.3f}}},
                     .mass = 0.6f, .lower = -10, .upper = 10,
                     .look = [](const WeaponPalette& c) {
                         // This covers the gun only. Its portals take both their trigger size and
                         // their look from PortalPrefab, so a change to them is made there and not
                         // in this table.
                         Sprite s;
                         pistolGrip(s, c.darkMetal);
                         s.roundedBox({0.65f, 0.3f}, 0.12f, c.white, {{0.28f, 0.1f}});
                         s.roundedBox({0.3f, 0.06f}, 0.03f, c.black, {{0.25f, 0.2f}});
                         // The white disc is half as large and 0.02 further forward, which leaves
                         // a wider rim of the side's colour at the back of the tip.
                         s.circle(0.12f, c.side, {{0.66f, 0.1f}});
                         s.circle(0.06f, c.white, {{0.68f, 0.1f}});
                         // Two prongs at 0.12 above and below the shell's centre line of y = 0.1.
                         // They start at the shell's front edge, about 0.6, and run past the tip
                         // to 0.8.
                         for (float y : {0.22f, -0.02f}) s.capsule({0.6f, y}, {0.8f, y}, 0.025f, c.darkMetal);
                         return s;
                     }}},
         .pools = {{.blueName = "PortalBleu", .redName = "PortalRouge", .count = 2,
                    .shapes = {{K::Box, {0, 0}, PortalPrefab::kTriggerSize}}, .hurts = false, .trigger = true,
                    .look = PortalPrefab::look}}},
        {.index = 21,  // Sniper: a long rifle with a scope, held at its middle
         .gripAngle = 5,
         .scale = 1.4f,
         .pieces = {{.blueName = "Sniper1", .redName = "Sniper2",
                     .shapes = {{K::Box, {0.4f, 0.08f}, {2.0f, 0.2f}}},
                     .mass = 0.9f, .lower = -8, .upper = 8,
                     .look = [](const WeaponPalette& c) {
                         Sprite s;
                         // The stock's back end at -0.6 and the barrel's end at 1.4 are the two
                         // ends of the colliding box, 0.4 - 1.0 and 0.4 + 1.0. Lengthening either
                         // in the drawing calls for a new box.
                         s.polygon({{-0.6f, 0.12f}, {0.0f, 0.14f}, {0.0f, 0.0f}, {-0.4f, -0.02f}, {-0.6f, -0.14f}}, c.darkWood);
                         pistolGrip(s, c.darkWood);
                         s.roundedBox({1.0f, 0.16f}, 0.04f, c.darkMetal, {{0.4f, 0.08f}});
                         // Begins where the receiver ends, at 0.4 + 0.5 = 0.9. Its far end at 1.4,
                         // times the scale of 1.4, gives the 1.96 that sniperMuzzle follows.
                         s.capsule({0.9f, 0.08f}, {1.4f, 0.08f}, 0.035f, c.darkMetal);
                         s.roundedBox({0.5f, 0.1f}, 0.04f, c.black, {{0.25f, 0.25f}});
                         // The lens sits on the scope's front edge, 0.25 + 0.25 = 0.5, in the
                         // side's colour.
                         s.circle(0.06f, c.side, {{0.5f, 0.25f}});
                         s.roundedBox({0.3f, 0.05f}, 0.02f, c.side, {{-0.35f, 0.06f}});
                         return s;
                     }}},
         .pools = {{.blueName = "BalleSniperBleu", .redName = "BalleSniperRouge", .count = 2,
                    .shapes = {{K::Disc, {0, 0}, {0.12f, 0}}}, .mass = 0.05f, .gravityScale = 0, .fast = true,
                    .look = bulletLook},
                   {.blueName = "SuperBalleSniperBleu", .redName = "SuperBalleSniperRouge", .count = 1,
                    .shapes = {{K::Disc, {0, 0}, {0.18f, 0}}}, .mass = 0.1f, .gravityScale = 0, .fast = true,
                    .look = heavyBulletLook}}},
        {.index = 26,  // Bazooka: a tube on the shoulder, a band in the side's colour
         .gripAngle = 5,
         .pieces = {{.blueName = "Bazouka1", .redName = "Bazouka2",
                     .shapes = {{K::Box, {0.25f, 0.15f}, {1.7f, 0.38f}}},
                     .mass = 1.5f, .lower = -10, .upper = 10,
                     .look = [](const WeaponPalette& c) {
                         // The same olive as the body of the rocket in rocketLook, written out in
                         // both places, so a new shade has to be entered twice.
                         constexpr Color olive{0.36f, 0.45f, 0.22f};
                         constexpr Color darkOlive{0.26f, 0.33f, 0.15f};
                         Sprite s;
                         pistolGrip(s, c.black);
                         // Centred at x = 0.25, so the tube reaches further ahead of the hand than
                         // behind it: from -0.55 to 1.05.
                         s.roundedBox({1.6f, 0.34f}, 0.08f, olive, {{0.25f, 0.15f}});
                         // The two bands are centred on the tube's ends and stand 0.05 proud of it
                         // above and below. The front one ends at 1.05 + 0.08 = 1.13, just short
                         // of the bazookaMuzzle of 1.15, so rockets start clear of the drawing.
                         s.roundedBox({0.16f, 0.44f}, 0.04f, darkOlive, {{1.05f, 0.15f}});
                         s.roundedBox({0.16f, 0.44f}, 0.04f, darkOlive, {{-0.55f, 0.15f}});
                         s.roundedBox({0.2f, 0.36f}, 0.02f, c.side, {{0.5f, 0.15f}});
                         s.roundedBox({0.2f, 0.12f}, 0.03f, c.black, {{0.2f, 0.4f}});
                         return s;
                     }}},
         .pools = {{.blueName = "RoquetteBleu", .redName = "RoquetteRouge", .count = 3,
                    .shapes = {{K::Capsule, {0.02f, 0}, {0.6f, 0.16f}}}, .mass = 0.2f, .gravityScale = 0.15f,
                    .fast = true, .look = rocketLook},
                   {.blueName = "SuperRoquetteBleu", .redName = "SuperRoquetteRouge", .count = 1,
                    .shapes = {{K::Capsule, {0.02f, 0}, {0.6f, 0.16f}}}, .mass = 0.3f, .gravityScale = 0.15f,
                    .fast = true, .look = rocketLook}}},
    };
    // Returned by reference, so callers share one table and nothing is copied here.
    return table;
}

}  // namespace ka
