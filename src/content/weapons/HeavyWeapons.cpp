// Weapons whose weight is at the far end: they swing slowly and land hard.
#include "content/weapons/WeaponArt.h"
#include "content/weapons/WeaponTables.h"

namespace ka {

using namespace weapon_art;
using K = PieceShape::Kind;

namespace {

// Shared by the boxing gloves and the golden glove, which differ in the two colours they pass. The
// sprite is returned by value, so a caller can go on drawing on its own copy, as the golden glove
// does with its stones.
Sprite glove(const WeaponPalette& c, Color leather, Color cuff) {
    Sprite s;
    s.roundedBox({0.22f, 0.42f}, 0.06f, cuff, {{-0.02f, 0}});
    s.circle(0.3f, leather, {{0.28f, 0}});
    // The fingers begin inside the palm's circle and have its colour, so they merge with it. At y
    // = 0.17 the circle's edge is at about x = 0.53, so the outer fingers, which end at 0.56,
    // stand out past it.
    for (float y : {-0.16f, -0.05f, 0.06f, 0.17f}) s.capsule({0.4f, y}, {0.56f, y}, 0.065f, leather);
    s.capsule({0.22f, 0.24f}, {0.36f, 0.3f}, 0.07f, leather);
    s.circle(0.07f, c.white.withAlpha(0.35f), {{0.2f, -0.1f}});
    return s;
}

}  // namespace

// Built once, on the first call, and kept until the program ends. The hammer, the circular saw and
// the pickaxe follow one pattern: piece 0 is the handle, marked as not hurting, and the piece
// after it is the working end, hinged to it through holderPiece 0. The order of the pieces
// therefore matters. A piece's shapes and its look are separate numbers in the same coordinates,
// so moving one means moving the other.
const std::vector<WeaponDefinition>& heavyWeapons() {
    static const std::vector<WeaponDefinition> table = {
        {.index = 2,  // Hammer: a wooden haft and a steel head hinged stiffly at its end
         .gripAngle = 60,
         .pieces = {{.blueName = "Marteau1", .redName = "Marteau2",
                     .shapes = {{K::Capsule, {0.8f, 0}, {1.9f, 0.14f}}},
                     .mass = 0.6f, .lower = -20, .upper = 20, .hurts = false,
                     .look = [](const WeaponPalette& c) {
                         // The haft weighs 0.6 against 2.6 for the head, so about four fifths of
                         // the hammer's mass hangs at the pivot, x = 1.65. The haft is drawn on to
                         // 1.72, so that its end lies under the head.
                         Sprite s;
                         haft(s, -0.15f, 1.72f, 0.14f, c.wood, c.darkWood);
                         return wrappedGrip(s, -0.1f, 0.35f, 0.16f, c.leather, c.side);
                     }},
                    {.blueName = "Marteau11", .redName = "Marteau22",
                     .holder = Holder::Piece, .holderPiece = 0, .pivot = {1.65f, 0},
                     .shapes = {{K::Box, {0.05f, 0}, {0.5f, 0.9f}}},
                     .mass = 2.6f, .lower = -8, .upper = 8,
                     .look = [](const WeaponPalette& c) {
                         // Coordinates start at the pivot on the haft. The block spans x -0.2 to
                         // 0.3 and so hides the haft's end, which lies 0.07 past the pivot.
                         Sprite s;
                         s.roundedBox({0.5f, 0.9f}, 0.08f, c.darkMetal, {{0.05f, 0}});
                         // The two plates reach y = 0.48 and -0.48, a little past the collider's
                         // 0.45, and are wider than the block, so they show as rims at both
                         // striking ends.
                         s.roundedBox({0.56f, 0.16f}, 0.05f, c.metal, {{0.05f, 0.4f}});
                         s.roundedBox({0.56f, 0.16f}, 0.05f, c.metal, {{0.05f, -0.4f}});
                         s.roundedBox({0.2f, 0.5f}, 0.04f, c.side, {{0.05f, 0}});
                         return s;
                     }}}},
        {.index = 9,  // Gauntlet: a boxing glove on each hand
         .gripAngle = 0,
         .scale = 1.7f,
         .pieces = {{.blueName = "Punch1", .redName = "Punch2",
                     .shapes = {{K::Disc, {0.3f, 0}, {0.62f, 0}}},
                     .mass = 0.8f, .lower = -25, .upper = 25,
                     .look = [](const WeaponPalette& c) { return glove(c, c.side, c.white); }},
                    {.blueName = "Punch11", .redName = "Punch22", .holder = Holder::BackHand,
                     .shapes = {{K::Disc, {0.3f, 0}, {0.62f, 0}}},
                     .mass = 0.8f, .lower = -25, .upper = 25,
                     .look = [](const WeaponPalette& c) { return glove(c, c.side, c.white); }}}},
        {.index = 10,  // Ice cream: a wafer cone with two scoops
         .gripAngle = 70,
         .scale = 1.12f,
         .pieces = {{.blueName = "IceCream1", .redName = "IceCream2",
                     .shapes = {{K::Capsule, {0.55f, 0}, {1.15f, 0.5f}}},
                     .mass = 0.5f, .lower = -30, .upper = 30,
                     .look = [](const WeaponPalette& c) {
                         // These colours are fixed, so cone and lower scoop look alike on both
                         // sides; the upper scoop takes the side's light colour and tells them
                         // apart.
                         constexpr Color wafer{0.90f, 0.68f, 0.38f};
                         constexpr Color waferLine{0.72f, 0.48f, 0.22f};
                         constexpr Color strawberry{1.0f, 0.62f, 0.75f};
                         Sprite s;
                         s.polygon({{-0.05f, 0}, {0.62f, -0.2f}, {0.62f, 0.2f}}, wafer);
                         for (float x : {0.2f, 0.38f, 0.55f}) {
                             // The factor 0.32 keeps the lines inside the cone: at x = 0.55 a line
                             // starts 0.176 from the axis, where the cone is about 0.179 wide on
                             // each side.
                             s.stroke({{x, -x * 0.32f}, {x + 0.08f, x * 0.32f}}, 0.02f, waferLine);
                         }
                         // Drawn after the cone, so that it covers the cone's flat rim at x =
                         // 0.62. The parts overlap going outward: this scoop ends at 0.95, the
                         // next begins at 0.77 and ends at 1.19, and the small red ball begins at
                         // 1.15.
                         s.circle(0.25f, strawberry, {{0.7f, 0}});
                         s.circle(0.21f, c.sideLight, {{0.98f, 0}});
                         s.circle(0.06f, c.white.withAlpha(0.6f), {{1.05f, 0.08f}});
                         s.circle(0.05f, Color{0.85f, 0.1f, 0.15f}, {{1.2f, 0}});
                         return s;
                     }}}},
        {.index = 18,  // Circular saw: a motor arm and a toothed disc that spins freely, held level
         // so that a raised arm points it at the opponent, not back over the shoulder
         .gripAngle = 0,
         .pieces = {{.blueName = "Scie1", .redName = "Scie2",
                     .shapes = {{K::Box, {0.45f, 0}, {1.0f, 0.24f}}},
                     .mass = 0.9f, .lower = -25, .upper = 25, .hurts = false,
                     .look = [](const WeaponPalette& c) {
                         // The arm's collider spans -0.05 to 0.95 and ends exactly at the disc's
                         // pivot. The yellow housing rises to y = 0.24, above the collider's 0.12,
                         // so its upper part is only drawn.
                         constexpr Color yellow{0.98f, 0.80f, 0.15f};
                         Sprite s;
                         s.roundedBox({1.0f, 0.22f}, 0.06f, c.darkMetal, {{0.45f, 0}});
                         s.roundedBox({0.45f, 0.38f}, 0.1f, yellow, {{0.15f, 0.05f}});
                         s.roundedBox({0.3f, 0.08f}, 0.03f, c.side, {{0.15f, 0.05f}});
                         return s;
                     }},
                    {.blueName = "Scie11", .redName = "Scie22",
                     .holder = Holder::Piece, .holderPiece = 0, .pivot = {0.95f, 0},
                     .shapes = {{K::Disc, {0, 0}, {0.9f, 0}}},
                     .mass = 0.7f, .lower = kFreeLower, .upper = kFreeUpper,
                     .look = [](const WeaponPalette& c) {
                         // The disc is centred on its own pivot, so it turns in place. The
                         // collider's radius of 0.45 lies between the teeth's roots at 0.38 and
                         // their points at 0.47: contact is with a smooth circle, not with single
                         // teeth.
                         Sprite s;
                         star(s, {}, 0.47f, 0.38f, 18, c.metal);
                         s.circle(0.33f, c.edge);
                         s.circle(0.24f, c.metal);
                         // Sets three dots at 0, 120 and 240 degrees, 0.15 from the centre. They
                         // cover distances 0.10 to 0.20, clear of the hub's 0.08 and inside the
                         // ring's 0.24.
                         for (int i = 0; i < 3; ++i) {
                             s.circle(0.05f, c.darkMetal, {rotate({0.15f, 0}, 120.0f * static_cast<float>(i))});
                         }
                         s.circle(0.08f, c.side);
                         return s;
                     }}}},
        {.index = 22,  // Shield: a kite shield in the side's colour
         .gripAngle = 0,
         .pieces = {{.blueName = "Bouclier1", .redName = "Bouclier2",
                     .shapes = {{K::Box, {0.35f, 0}, {0.7f, 1.3f}}},
                     .mass = 1.3f, .lower = -15, .upper = 15,
                     .look = [](const WeaponPalette& c) {
                         // The collider is a plain box, x 0 to 0.7 and y -0.65 to 0.65. Below y =
                         // -0.1 the drawn shield narrows to a point, so the box's lower corners
                         // block where no metal is seen.
                         Sprite s;
                         s.polygon({{0.0f, 0.65f}, {0.7f, 0.65f}, {0.7f, -0.1f}, {0.35f, -0.7f}, {0.0f, -0.1f}}, c.metal);
                         // The same outline drawn smaller, 0.07 in from the top and the sides,
                         // which leaves the metal beneath showing as a rim.
                         s.polygon({{0.07f, 0.58f}, {0.63f, 0.58f}, {0.63f, -0.08f}, {0.35f, -0.58f}, {0.07f, -0.08f}},
                                   c.side);
                         s.capsule({0.35f, 0.45f}, {0.35f, -0.4f}, 0.04f, c.gold);
                         s.capsule({0.15f, 0.2f}, {0.55f, 0.2f}, 0.04f, c.gold);
                         return s;
                     }}}},
        {.index = 23,  // Infinity Gauntlet: a golden glove set with six stones
         .gripAngle = 0,
         .scale = 1.7f,
         .pieces = {{.blueName = "Gauntlet1", .redName = "Gauntlet2",
                     .shapes = {{K::Disc, {0.3f, 0}, {0.64f, 0}}},
                     .mass = 1.0f, .lower = -25, .upper = 25,
                     .look = [](const WeaponPalette& c) {
                         // The places are fixed by index: 0 to 3 go on the fingers, 4 on the thumb
                         // and 5 on the back of the hand.
                         constexpr Color stones[] = {{0.95f, 0.2f, 0.2f}, {0.25f, 0.5f, 1.0f}, {0.3f, 0.9f, 0.35f},
                                                     {1.0f, 0.85f, 0.1f}, {0.7f, 0.3f, 0.95f}, {1.0f, 0.55f, 0.1f}};
                         Sprite s = glove(c, c.gold, Color{0.78f, 0.58f, 0.12f});
                         for (int i = 0; i < 4; ++i) {
                             // Gives y = -0.16, -0.05, 0.06 and 0.17, the same heights as the
                             // fingers in glove(), and x = 0.56 is where those fingers end. If the
                             // fingers move there, the stones must move here.
                             s.circle(0.04f, stones[i], {{0.56f, -0.16f + 0.11f * static_cast<float>(i)}});
                         }
                         s.circle(0.045f, stones[4], {{0.3f, 0.28f}});
                         s.circle(0.08f, stones[5], {{0.26f, 0}});
                         return s;
                     }}}},
        {.index = 27,  // Pickaxe: a long haft and a double-pointed head
         .gripAngle = 60,
         .pieces = {{.blueName = "Pioche1", .redName = "Pioche2",
                     .shapes = {{K::Capsule, {0.75f, 0}, {1.75f, 0.14f}}},
                     .mass = 0.6f, .lower = -20, .upper = 20, .hurts = false,
                     .look = [](const WeaponPalette& c) {
                         // The haft is drawn to 1.6, which is 0.05 past the head's pivot at 1.55,
                         // so the two pieces overlap and no gap opens when the head tilts within
                         // its limits of -6 to 6.
                         Sprite s;
                         haft(s, -0.12f, 1.6f, 0.14f, c.wood, c.darkWood);
                         return wrappedGrip(s, -0.08f, 0.3f, 0.16f, c.leather, c.side);
                     }},
                    {.blueName = "Pioche11", .redName = "Pioche22",
                     .holder = Holder::Piece, .holderPiece = 0, .pivot = {1.55f, 0},
                     .shapes = {{K::Box, {0.02f, 0}, {0.22f, 1.3f}}},
                     .mass = 1.6f, .lower = -6, .upper = 6,
                     .look = [](const WeaponPalette& c) {
                         // The box is 0.22 by 1.3 and straight, while the drawn points bend back
                         // to (-0.2, 0.7) and (-0.2, -0.7), so the tips lie outside it.
                         Sprite s;
                         // The outline is mirrored about y = 0: a point moved on one half needs
                         // its partner on the other half moved too.
                         s.polygon({{0.1f, 0}, {0.0f, 0.4f}, {-0.2f, 0.7f}, {-0.04f, 0.38f}, {-0.08f, 0},
                                    {-0.04f, -0.38f}, {-0.2f, -0.7f}, {0.0f, -0.4f}},
                                   c.darkMetal);
                         s.stroke({{0.06f, 0.05f}, {-0.02f, 0.38f}, {-0.18f, 0.64f}}, 0.03f, c.metal);
                         // Covers 0.1 on each side of the pivot and so hides the haft's end
                         // beneath it.
                         s.roundedBox({0.2f, 0.2f}, 0.05f, c.side, {{0.0f, 0}});
                         return s;
                     }}},
         .pools = {{.blueName = "TNTBleu", .redName = "TNTRouge", .angle = 90,
                    .shapes = {{K::Box, {0, 0}, {0.6f, 0.4f}}}, .mass = 0.8f,
                    .look = [](const WeaponPalette& c) {
                        // The collider is the 0.6 by 0.4 body alone. The fuse and its gold end,
                        // from x = 0.3 outward, are only drawn.
                        Sprite s;
                        s.roundedBox({0.6f, 0.4f}, 0.05f, Color{0.85f, 0.15f, 0.12f});
                        s.roundedBox({0.14f, 0.42f}, 0.02f, c.black);
                        s.stroke({{0.3f, 0}, {0.38f, 0.06f}, {0.44f, 0}}, 0.03f, c.darkWood);
                        s.circle(0.05f, c.gold, {{0.46f, 0}});
                        return s;
                    }},
                   {.blueName = "RocherBleu", .redName = "RocherRouge",
                    .shapes = {{K::Disc, {0, 0}, {0.9f, 0}}}, .mass = 3.0f,
                    .look = [](const WeaponPalette&) {
                        // The palette is left unused, so the rock looks the same for both sides
                        // although the names differ. At 3.0 it has the largest mass in this table.
                        constexpr Color stone{0.55f, 0.52f, 0.5f};
                        constexpr Color stoneLight{0.7f, 0.68f, 0.66f};
                        Sprite s;
                        // The corners lie between 0.45 and 0.47 from the centre, so the uneven
                        // outline stays close to the round collider of radius 0.45.
                        s.polygon({{0.45f, 0}, {0.3f, 0.35f}, {-0.05f, 0.45f}, {-0.4f, 0.25f}, {-0.45f, -0.1f},
                                   {-0.2f, -0.42f}, {0.25f, -0.38f}},
                                  stone);
                        s.polygon({{0.25f, 0.3f}, {-0.05f, 0.38f}, {-0.3f, 0.2f}, {0.05f, 0.15f}}, stoneLight);
                        return s;
                    }},
                   {.blueName = "PistonBleu", .redName = "PistonRouge", .angle = 90,
                    .shapes = {{K::Box, {0, 0}, {1.2f, 0.4f}}}, .mass = 2.0f,
                    .look = [](const WeaponPalette& c) {
                        // Base, rod and plate overlap and together span -0.6 to 0.6, the length of
                        // the collider. The base ends at 0.1, past the rod's start at 0.05, and
                        // the plate begins at 0.5, before the rod's end at 0.55.
                        Sprite s;
                        s.roundedBox({0.7f, 0.4f}, 0.05f, c.darkWood, {{-0.25f, 0}});
                        s.roundedBox({0.5f, 0.12f}, 0.03f, c.metal, {{0.3f, 0}});
                        s.roundedBox({0.1f, 0.44f}, 0.03f, c.wood, {{0.55f, 0}});
                        s.roundedBox({0.1f, 0.2f}, 0.02f, c.side, {{-0.25f, 0}});
                        return s;
                    }}}},
        {.index = 29,  // Iron Hand: a riveted steel fist on a piston arm
         .gripAngle = 10,
         .scale = 1.12f,
         .pieces = {{.blueName = "IronHand1", .redName = "IronHand2",
                     .shapes = {{K::Box, {0.25f, 0}, {0.5f, 0.3f}}, {K::Disc, {0.72f, 0}, {0.78f, 0}}},
                     .mass = 1.6f, .lower = -20, .upper = 20,
                     .look = [](const WeaponPalette& c) {
                         // Two shapes make up one body: the box covers the arm from 0 to 0.5 and
                         // the disc the fist from 0.33 to 1.11. Their overlap leaves no notch
                         // between them for something to catch in.
                         Sprite s;
                         s.roundedBox({0.55f, 0.3f}, 0.06f, c.darkMetal, {{0.22f, 0}});
                         s.roundedBox({0.12f, 0.34f}, 0.03f, c.side, {{0.3f, 0}});
                         s.circle(0.38f, c.metal, {{0.72f, 0}});
                         // The rows are 0.13 apart. Each finger gets its rivet in the same pass,
                         // after its own capsule, so that the rivet stays visible on it.
                         for (float y : {-0.2f, -0.07f, 0.06f, 0.19f}) {
                             s.capsule({0.85f, y}, {1.02f, y}, 0.07f, c.metal);
                             s.circle(0.025f, c.darkMetal, {{0.95f, y}});
                         }
                         s.circle(0.1f, c.side, {{0.66f, 0.05f}});
                         return s;
                     }}}},
    };
    return table;
}

}  // namespace ka
