#pragma once
#include <vector>
#include "platform/Math.h"
#include "platform/render/Sprite.h"

namespace ka {

// The colours a weapon is drawn in; `side` and `sideLight` change with the fighter who holds it.
struct WeaponPalette {
    Color metal{0.78f, 0.81f, 0.86f};
    Color edge{0.96f, 0.97f, 1.0f};
    Color darkMetal{0.40f, 0.43f, 0.50f};
    Color wood{0.62f, 0.40f, 0.20f};
    Color darkWood{0.42f, 0.26f, 0.12f};
    Color gold{0.98f, 0.78f, 0.22f};
    Color leather{0.36f, 0.21f, 0.12f};
    Color black{0.13f, 0.13f, 0.16f};
    Color white{1, 1, 1};
    Color side;
    Color sideLight;
};

using WeaponLook = Sprite (*)(const WeaponPalette&);

// A collider laid out in a piece's own frame, whose +x runs along the weapon away from the grip.
struct PieceShape {
    enum Kind { Capsule, Box, Disc };
    Kind kind;
    Vec2 centre;
    Vec2 size;  // length along the piece and thickness across it; a disc's diameter in x
};

// What a piece hangs from.
enum class Holder { FrontHand, BackHand, Piece };

// One physical object of a weapon: a body hung by a hinge at its pivot.
struct WeaponPiece {
    const char* blueName = "";
    const char* redName = "";
    Holder holder = Holder::FrontHand;
    int holderPiece = 0;  // with Holder::Piece: index of an earlier piece of the same weapon
    // Where the hinge and the piece's origin sit, and the piece's direction, in the grip frame:
    // the grip at the hand, +x along the weapon as it is held, facing the opponent.
    Vec2 pivot{};
    float angle = 0;
    std::vector<PieceShape> shapes{};
    float mass = 1;
    // Hinge limits in degrees, upward swing positive; a free hinge when lower > upper.
    float lower = -30, upper = 30;
    bool hurts = true;  // a weapon body, tagged "arme"
    // A loose piece (the grapnel's flying hook) is placed at its pivot with no hinge, held still
    // there until its behaviour lets it go.
    bool hinged = true;
    WeaponLook look = nullptr;
};

constexpr float kFreeLower = 1, kFreeUpper = -1;

// Pre-placed objects a weapon draws on (arrows, bombs, portals ...), built inactive.
struct WeaponPool {
    const char* blueName = "";
    const char* redName = "";
    int count = 1;
    float angle = 0;  // the objects' direction, degrees above the facing
    std::vector<PieceShape> shapes{};
    float mass = 0.5f;
    bool hurts = true;
    bool trigger = false;
    // Projectiles: how much gravity bends their flight, and whether they are swept as bullets.
    float gravityScale = 1;
    bool fast = false;
    WeaponLook look = nullptr;
};

// One weapon of the catalogue as the scene holds it.
struct WeaponDefinition {
    int index = 0;  // catalogue index 1..30
    // The weapon's direction when built, degrees above the facing.
    float gripAngle = 45;
    // The whole weapon, pools included, is built this much larger about the grip, so that a
    // small one still reads on a phone's screen at the fight's framing.
    float scale = 1;
    std::vector<WeaponPiece> pieces{};
    std::vector<WeaponPool> pools{};
};

}  // namespace ka
