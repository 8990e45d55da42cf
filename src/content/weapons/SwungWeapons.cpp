// Weapons that swing loose from the hand, or lead with a heavy end on a long reach.
#include "content/weapons/InkRig.h"
#include "content/weapons/WeaponArt.h"
#include "content/weapons/WeaponTables.h"

namespace ka {

using namespace weapon_art;
using K = PieceShape::Kind;

// In the two-piece weapons the head names piece 0 as its holder and its pivot is a point on that
// piece, so the shaft must stay first in the list. The head's own shapes are measured from that
// pivot: with the scepter's at 1.3, an orb drawn at 0.22 sits 1.52 along the shaft.
const std::vector<WeaponDefinition>& swungWeapons() {
    // Built on the first call and shared by all later ones; callers get a const reference, so no
    // one can alter a row at run time through it.
    static const std::vector<WeaponDefinition> table = {
        {.index = 5,  // Scepter: a gilded wand crowned by a crystal orb
         .gripAngle = 65,
         .pieces = {{.blueName = "Baguette1", .redName = "Baguette2",
                     .shapes = {{K::Capsule, {0.6f, 0}, {1.5f, 0.12f}}},
                     .mass = 0.4f, .lower = -30, .upper = 30, .hurts = false,
                     .look = [](const WeaponPalette& c) {
                         Sprite s;
                         // The shaft ends at 1.3, the same number as the orb's pivot below; change
                         // one with the other or the head comes away from the shaft.
                         haft(s, -0.15f, 1.3f, 0.11f, c.darkWood, c.wood);
                         for (float x : {0.0f, 0.6f, 1.2f}) s.roundedBox({0.06f, 0.16f}, 0.02f, c.gold, {{x, 0}});
                         return s;
                     }},
                    {.blueName = "Baguette11", .redName = "Baguette22",
                     .holder = Holder::Piece, .holderPiece = 0, .pivot = {1.3f, 0},
                     .shapes = {{K::Disc, {0.2f, 0}, {0.44f, 0}}},
                     .mass = 0.3f, .lower = -5, .upper = 5,
                     .look = [](const WeaponPalette& c) {
                         Sprite s;
                         // The gold setting starts at the pivot and goes in before the orb, which
                         // covers its middle and leaves the outer corners showing.
                         s.polygon({{0.0f, 0.0f}, {0.1f, -0.2f}, {0.1f, 0.2f}}, c.gold);
                         // Sprite circles take a radius while disc shapes take a diameter: 0.22
                         // here goes with the 0.44 of the collision disc. The two lighter circles
                         // shrink and shift up and forward, each staying inside the one before, to
                         // give the orb its shine.
                         s.circle(0.22f, c.side, {{0.22f, 0}});
                         s.circle(0.13f, c.sideLight, {{0.24f, 0.03f}});
                         s.circle(0.05f, c.white, {{0.28f, 0.08f}});
                         return s;
                     }}}},
        {.index = 6,  // Flail: a spiked ball on a chain, free to swing round the hand
         .gripAngle = -70,
         .pieces = {{.blueName = "Yoyo1", .redName = "Yoyo2",
                     .shapes = {{K::Disc, {1.25f, 0}, {0.6f, 0}}},
                     .mass = 1.4f, .lower = kFreeLower, .upper = kFreeUpper,
                     .look = [](const WeaponPalette& c) {
                         Sprite s;
                         // Six links of 0.16, spaced 0.16 apart, join without gaps: centres from
                         // 0.1 to 0.9, edges from 0.02 to 0.98. That is just where the ball
                         // begins, 1.25 - 0.27. Thick and thin links alternate. The chain belongs
                         // to the ball's own sprite, so it turns with it as one stiff piece and
                         // has no collision shape.
                         for (int i = 0; i < 6; ++i) {
                             float x = 0.1f + 0.16f * static_cast<float>(i);
                             s.roundedBox({0.16f, i % 2 == 0 ? 0.09f : 0.04f}, 0.02f, c.darkMetal, {{x, 0}});
                         }
                         // The ball drawn next has radius 0.27, just over the star's 0.26, so it
                         // hides the notches and leaves the spikes. The collision disc's radius of
                         // 0.3 lies between the ball and the spike tips at 0.38.
                         star(s, {1.25f, 0}, 0.38f, 0.26f, 8, c.darkMetal);
                         s.circle(0.27f, c.metal, {{1.25f, 0}});
                         s.circle(0.1f, c.side, {{1.25f, 0}});
                         return s;
                     }}}},
        {.index = 11,  // Boot: a big boot swung on a short stick
         .gripAngle = 40,
         .scale = 1.08f,
         .pieces = {{.blueName = "Chaussure1", .redName = "Chaussure2",
                     .shapes = {{K::Capsule, {0.25f, 0}, {0.65f, 0.12f}}},
                     .mass = 0.3f, .lower = -30, .upper = 30, .hurts = false,
                     .look = [](const WeaponPalette& c) {
                         Sprite s;
                         // A lambda with no stated return type never deduces a reference, so the
                         // sprite leaves by value and s is not left dangling. The end at 0.55 must
                         // match the boot's pivot.
                         return haft(s, -0.1f, 0.55f, 0.12f, c.wood, c.darkWood);
                     }},
                    {.blueName = "Chaussure11", .redName = "Chaussure22",
                     .holder = Holder::Piece, .holderPiece = 0, .pivot = {0.55f, 0},
                     .shapes = {{K::Box, {0.3f, 0.05f}, {0.6f, 0.5f}}},
                     .mass = 1.1f, .lower = -45, .upper = 45,
                     .look = [](const WeaponPalette& c) {
                         Sprite s;
                         // The outline bends inward at (0.45, 0.12), the instep, so it is not
                         // convex. The toe dips to -0.3, below the collision box's lower edge at
                         // -0.2.
                         s.polygon({{0.0f, 0.22f}, {0.0f, -0.2f}, {0.55f, -0.3f}, {0.62f, 0.05f}, {0.45f, 0.12f},
                                    {0.3f, 0.3f}},
                                   c.leather);
                         // The sole slopes with the boot's lower edge and must come after the
                         // leather, which would otherwise cover most of it.
                         s.polygon({{-0.02f, -0.2f}, {0.58f, -0.3f}, {0.6f, -0.2f}, {0.0f, -0.1f}}, c.side);
                         s.stroke({{0.18f, 0.15f}, {0.3f, 0.05f}}, 0.03f, c.white);
                         // The second lace is the first moved by (0.08, 0.05).
                         s.stroke({{0.26f, 0.2f}, {0.38f, 0.1f}}, 0.03f, c.white);
                         return s;
                     }}}},
        {.index = 13,  // Guitar: swung by the neck, the body as the head
         .gripAngle = 60,
         .pieces = {{.blueName = "Guitare1", .redName = "Guitare2",
                     .shapes = {{K::Capsule, {0.9f, 0}, {1.9f, 0.65f}}},
                     .mass = 1.2f, .lower = -30, .upper = 30,
                     .look = [](const WeaponPalette& c) {
                         Sprite s;
                         s.roundedBox({0.22f, 0.2f}, 0.04f, c.darkWood, {{-0.1f, 0}});
                         s.roundedBox({1.05f, 0.12f}, 0.02f, c.darkWood, {{0.5f, 0}});
                         // Two overlapping circles make the body: this one reaches 1.4 and the
                         // larger starts at 1.14, and the waist forms between them. One capsule
                         // 0.65 thick covers the whole guitar, so contacts along the thin neck
                         // happen well outside what is drawn.
                         s.circle(0.3f, c.side, {{1.1f, 0}});
                         s.circle(0.36f, c.side, {{1.5f, 0}});
                         s.circle(0.1f, c.black, {{1.22f, 0}});
                         s.roundedBox({0.06f, 0.3f}, 0.02f, c.black, {{1.6f, 0}});
                         s.stroke({{-0.1f, 0}, {1.6f, 0}}, 0.012f, c.edge);
                         return s;
                     }}}},
        {.index = 20,  // Lance: a long striped lance behind a conical hand guard
         .gripAngle = 10,
         .pieces = {{.blueName = "Lance1", .redName = "Lance2",
                     .shapes = {{K::Capsule, {1.2f, 0}, {2.7f, 0.22f}}},
                     .mass = 1.0f, .lower = -15, .upper = 15,
                     .look = [](const WeaponPalette& c) {
                         Sprite s;
                         s.capsule({-0.3f, 0}, {0.1f, 0}, 0.07f, c.darkWood);
                         s.polygon({{0.1f, 0.14f}, {2.55f, 0.02f}, {2.6f, 0}, {2.55f, -0.02f}, {0.1f, -0.14f}}, c.white);
                         for (float x : {0.5f, 1.1f, 1.7f}) {
                             // Half the stripe's height, on a taper that reaches zero at x 2.4:
                             // 0.102 at 0.5, 0.07 at 1.1 and 0.038 at 1.7. This stays about 0.02
                             // inside the shaft's edge, leaving a white rim.
                             float h = 0.14f * (1 - (x + 0.2f) / 2.6f);
                             // The 0.016 is the taper's fall over the stripe's width, 0.14 * 0.3 /
                             // 2.6. A stripe starting past about 2.1 would have its far corners
                             // cross over.
                             s.polygon({{x, h}, {x + 0.3f, h - 0.016f}, {x + 0.3f, -h + 0.016f}, {x, -h}}, c.side);
                         }
                         // Added last so that the guard covers the joint between handle and shaft.
                         // Its wide end, 0.3 either way, faces the hand and reaches beyond the
                         // capsule's 0.11.
                         s.polygon({{0.05f, 0.3f}, {0.35f, 0.1f}, {0.35f, -0.1f}, {0.05f, -0.3f}}, c.metal);
                         return s;
                     }}}},
        {.index = 30,  // PaintBrush: a long handle and bristles dipped in the side's colour
         .gripAngle = 55,
         .pieces = {{.blueName = "Pinceau1", .redName = "Pinceau2",
                     .shapes = {{K::Capsule, {0.6f, 0}, {1.5f, 0.12f}}},
                     .mass = 0.4f, .lower = -35, .upper = 35, .hurts = false,
                     .look = [](const WeaponPalette& c) {
                         Sprite s;
                         // The radius of 0.06 is half the capsule shape's 0.12 thickness, and the
                         // end at 1.3 is the pivot of the bristles.
                         s.capsule({-0.15f, 0}, {1.3f, 0}, 0.06f, c.side);
                         s.circle(0.05f, c.sideLight, {{-0.1f, 0}});
                         return s;
                     }},
                    {.blueName = "Pinceau11", .redName = "Pinceau22",
                     .holder = Holder::Piece, .holderPiece = 0, .pivot = {1.3f, 0},
                     .shapes = {{K::Capsule, {0.28f, 0}, {0.56f, 0.3f}}},
                     .mass = 0.3f, .lower = -10, .upper = 10,
                     .look = [](const WeaponPalette& c) {
                         Sprite s;
                         // The ferrule reaches back to -0.04, behind the pivot, so it overlaps the
                         // handle's end and hides the joint as the head tilts.
                         s.roundedBox({0.18f, 0.17f}, 0.03f, c.metal, {{0.05f, 0}});
                         s.polygon({{0.14f, 0.1f}, {0.4f, 0.15f}, {0.56f, 0}, {0.4f, -0.15f}, {0.14f, -0.1f}}, c.wood);
                         // The paint's rear corners, at 0.14, sit just inside the bristles' edge
                         // there, about 0.142, so no colour spills past the outline.
                         s.polygon({{0.36f, 0.14f}, {0.56f, 0}, {0.36f, -0.14f}}, c.side);
                         return s;
                     }}},
         // One blob, thrown again and again; the solid ink its bars and crates are made of, a
         // unit long and drawn out along the ink line.
         .pools = {{.blueName = kInkBlobBlue, .redName = kInkBlobRed, .count = 1,
                    .shapes = {{K::Disc, {0, 0}, {0.5f, 0}}}, .mass = 5,
                    .look = [](const WeaponPalette& c) {
                        Sprite s;
                        // This circle alone fills the collision disc, 0.5 across; the droplet
                        // behind it reaches x -0.39 and is only paint.
                        s.circle(0.25f, c.side);
                        s.circle(0.11f, c.side, {{-0.28f, 0.03f}});
                        s.circle(0.07f, c.sideLight, {{0.07f, 0.1f}});
                        return s;
                    }},
                   {.blueName = kInkSolidBlue, .redName = kInkSolidRed, .count = 6,
                    .shapes = {{K::Box, {0, 0}, {1, 0.7f}}}, .mass = 2,
                    .look = [](const WeaponPalette& c) {
                        Sprite s;
                        // Sprite and collision box are both exactly 1 long, so a stretch of 3
                        // along x gives a bar 3 long. Another length here would put every
                        // stretched piece out of measure.
                        return s.roundedBox({1, 0.7f}, 0.08f, c.white);
                    }}}},
    };
    return table;
}

}  // namespace ka
