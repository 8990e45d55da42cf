/*
 * Draws the face accessories and hangs a full set of them on a fighter's head. Each look is a
 * function in a table, indexed by the accessory's number and drawn for a head of radius 1;
 * buildFaceAccessories() turns each into a child of the head, scaled down to the real head size.
 * The objects all start switched off and carry a component for the fighter's side that knows their
 * number. The fighter must already have its head and its side set.
 */
#include "content/accessories/FaceAccessories.h"

#include <memory>
#include <string>
#include "content/FighterPrefab.h"
#include "fighter/PlayerDirection.h"
#include "platform/GameObject.h"
#include "platform/Scene.h"
#include "platform/physics/RigidBody.h"
#include "platform/render/SpriteRenderer.h"
#include "weapons/accessories/SkinBleu.h"
#include "weapons/accessories/SkinRouge.h"

namespace ka {
namespace {

// Drawn for a head of radius 1 facing right, then scaled to the fighter's head.
constexpr float kHeadRadius = 0.486f;
// Must stay above the sorting order of the head and face, or the accessories would vanish behind
// them.
constexpr int kAccessoryOrder = 13;  // over the head
constexpr float kOutlineMargin = 0.03f;
constexpr Color kOutline{0.08f, 0.08f, 0.10f};

// The glass colour is partly transparent, with an alpha of 0.6, so the face shows through lenses
// drawn with it.
constexpr Color kBlack{0.12f, 0.12f, 0.14f}, kWhite{1, 1, 1}, kGold{0.98f, 0.78f, 0.22f}, kRed{0.9f, 0.15f, 0.15f},
    kBrown{0.45f, 0.28f, 0.14f}, kPink{1.0f, 0.6f, 0.75f}, kGrey{0.7f, 0.72f, 0.76f}, kGreen{0.3f, 0.75f, 0.35f},
    kPurple{0.5f, 0.3f, 0.8f}, kGlass{0.55f, 0.85f, 1.0f, 0.6f}, kOrange{1.0f, 0.55f, 0.1f};

using AccessoryLook = Sprite (*)();

// The position in the table is the accessory's number, so inserting or reordering entries changes
// which look a number means. Entry 0 draws nothing. The functions capture nothing, which lets them
// convert to plain function pointers, and a sprite is made only when its entry is called. Within
// an entry, later shapes cover earlier ones. In entry 1, for example, the brim spans y 0.82 to
// 0.98, the crown 0.95 to 1.95, and the red band, at 1.12 slightly wider than the crown's 1.1,
// wraps over it from 0.97 to 1.13.
const AccessoryLook kLooks[kFaceAccessoryCount] = {
    [] { return Sprite(); },
    [] { return Sprite().roundedBox({1.7f, 0.16f}, 0.06f, kBlack, {{0, 0.9f}}).roundedBox({1.1f, 1.0f}, 0.08f, kBlack, {{0, 1.45f}}).roundedBox({1.12f, 0.16f}, 0.02f, kRed, {{0, 1.05f}}); },
    [] { return Sprite().roundedBox({0.55f, 0.4f}, 0.15f, kBlack, {{0.45f, 0.3f}}).roundedBox({0.5f, 0.38f}, 0.15f, kBlack, {{-0.15f, 0.3f}}).capsule({-0.5f, 0.35f}, {0.7f, 0.35f}, 0.05f, kBlack); },
    [] { return Sprite().polygon({{-0.7f, 0.75f}, {0.7f, 0.75f}, {0.8f, 1.35f}, {0.4f, 1.0f}, {0, 1.45f}, {-0.4f, 1.0f}, {-0.8f, 1.35f}}, kGold).circle(0.1f, kRed, {{0, 0.95f}}); },
    [] { return Sprite().polygon({{-0.55f, 0.8f}, {0.55f, 0.8f}, {0.05f, 1.9f}}, kPurple).circle(0.14f, kGold, {{0.05f, 1.9f}}).stroke({{-0.35f, 1.1f}, {0.3f, 1.3f}}, 0.08f, kGold); },
    [] { return Sprite().polygon({{-0.9f, 0.45f}, {0.9f, 0.45f}, {0.8f, 0.95f}, {0, 1.1f}, {-0.8f, 0.95f}}, kRed).roundedBox({0.9f, 0.14f}, 0.06f, kRed, {{1.1f, 0.48f}}); },
    [] { return Sprite().roundedBox({2.05f, 0.3f}, 0.1f, kBlack, {{0, 0.45f}}).stroke({{-1.0f, 0.45f}, {-1.4f, 0.1f}}, 0.12f, kBlack).stroke({{-1.0f, 0.5f}, {-1.5f, 0.55f}}, 0.12f, kBlack); },
    [] { return Sprite().circle(0.28f, kBlack, {{0.75f, 0.35f}}).stroke({{-0.9f, 0.7f}, {0.75f, 0.35f}, {0.9f, -0.1f}}, 0.06f, kBlack); },
    [] { return Sprite().polygon({{0.2f, -0.15f}, {0.5f, -0.05f}, {0.95f, -0.3f}, {0.7f, -0.1f}, {0.5f, 0.05f}, {0.3f, 0.0f}}, kBrown).polygon({{0.2f, -0.15f}, {0.0f, -0.35f}, {0.05f, -0.05f}}, kBrown); },
    [] { return Sprite().polygon({{-1.0f, 0.5f}, {1.0f, 0.5f}, {0.8f, 1.05f}, {0, 1.25f}, {-0.8f, 1.05f}}, kGrey).polygon({{-0.9f, 0.75f}, {-1.5f, 1.5f}, {-1.0f, 0.8f}}, kWhite).polygon({{0.9f, 0.75f}, {1.5f, 1.5f}, {1.0f, 0.8f}}, kWhite).roundedBox({2.1f, 0.22f}, 0.08f, kGold, {{0, 0.55f}}); },
    [] { return Sprite().circle(0.3f, kGlass, {{0.7f, 0.35f}}).stroke({{0.7f, 0.05f}, {0.6f, -0.6f}}, 0.04f, kGold); },
    [] { return Sprite().stroke({{-0.7f, 1.35f}, {0, 1.5f}, {0.7f, 1.35f}, {0, 1.2f}, {-0.7f, 1.35f}}, 0.1f, kGold); },
    [] { return Sprite().roundedBox({2.6f, 0.18f}, 0.09f, kBrown, {{0, 0.85f}}).polygon({{-0.7f, 0.9f}, {0.7f, 0.9f}, {0.55f, 1.55f}, {0, 1.4f}, {-0.55f, 1.55f}}, kBrown).roundedBox({1.3f, 0.12f}, 0.04f, kBlack, {{0, 1.0f}}); },
    [] { return Sprite().polygon({{-1.0f, 0.5f}, {1.0f, 0.5f}, {0.85f, 1.05f}, {0, 1.25f}, {-0.85f, 1.05f}}, kGreen).roundedBox({2.1f, 0.3f}, 0.1f, Color{0.2f, 0.55f, 0.25f}, {{0, 0.5f}}).circle(0.2f, kWhite, {{0, 1.3f}}); },
    [] { return Sprite().circle(0.3f, kGlass, {{0.65f, 0.35f}}).circle(0.27f, kGlass, {{0.0f, 0.35f}}).stroke({{0.35f, 0.4f}, {0.3f, 0.4f}}, 0.05f, kBlack).stroke({{-0.27f, 0.38f}, {-0.9f, 0.45f}}, 0.05f, kBlack); },
    [] { return Sprite().circle(0.25f, kRed, {{0.95f, 0.0f}}).circle(0.07f, kWhite, {{1.0f, 0.08f}}); },
    [] { return Sprite().polygon({{-1.0f, 0.05f}, {1.02f, 0.1f}, {0.9f, -0.55f}, {0.2f, -0.95f}, {-0.8f, -0.6f}}, kRed).circle(0.06f, kWhite, {{0.4f, -0.3f}}).circle(0.06f, kWhite, {{-0.2f, -0.5f}}); },
    [] { return Sprite().polygon({{-0.6f, 0.75f}, {-0.3f, 0.9f}, {-0.75f, 1.4f}}, kRed).polygon({{0.6f, 0.75f}, {0.3f, 0.9f}, {0.75f, 1.4f}}, kRed); },
    [] { return Sprite().polygon({{-0.75f, 0.6f}, {-0.25f, 0.92f}, {-0.7f, 1.35f}}, kBlack).polygon({{0.75f, 0.6f}, {0.25f, 0.92f}, {0.7f, 1.35f}}, kBlack).polygon({{-0.65f, 0.75f}, {-0.38f, 0.92f}, {-0.65f, 1.15f}}, kPink).polygon({{0.65f, 0.75f}, {0.38f, 0.92f}, {0.65f, 1.15f}}, kPink); },
    [] { return Sprite().roundedBox({2.4f, 0.2f}, 0.1f, kPurple, {{0, 0.8f}}).polygon({{-0.75f, 0.85f}, {0.75f, 0.85f}, {-0.2f, 2.3f}}, kPurple).circle(0.1f, kGold, {{0.1f, 1.3f}}).circle(0.07f, kGold, {{-0.2f, 1.7f}}); },
    [] {
        Sprite s;
        // Five petals, 72 degrees apart, on a ring of radius 0.22. The offset is added after the
        // rotation, so the ring is centred on (-0.55, 0.8) and its first petal on (-0.33, 0.8).
        // Neighbouring centres are about 0.26 apart, less than a petal's width of 0.36, so the
        // petals overlap.
        for (int i = 0; i < 5; ++i) s.circle(0.18f, kPink, {rotate({0.22f, 0}, 72.0f * static_cast<float>(i)) + Vec2{-0.55f, 0.8f}});
        // Drawn last: the petals stop 0.04 short of the middle, and this disc of radius 0.14
        // closes the gap.
        return s.circle(0.14f, kGold, {{-0.55f, 0.8f}});
    },
    [] { return Sprite().circle(1.08f, kGrey, {{0, 0.05f}}).roundedBox({0.9f, 0.12f}, 0.04f, kBlack, {{0.55f, 0.25f}}).roundedBox({0.9f, 0.12f}, 0.04f, kBlack, {{0.55f, -0.05f}}).polygon({{-0.2f, 1.0f}, {0.1f, 1.0f}, {-0.4f, 1.7f}}, kRed); },
    [] { return Sprite().roundedBox({1.2f, 0.5f}, 0.1f, kWhite, {{0, 1.0f}}).circle(0.4f, kWhite, {{-0.35f, 1.45f}}).circle(0.45f, kWhite, {{0.15f, 1.55f}}).circle(0.38f, kWhite, {{0.55f, 1.4f}}); },
    [] { return Sprite().stroke({{-0.15f, -0.1f}, {-0.3f, 0.9f}, {0.0f, 1.15f}, {0.3f, 0.9f}, {0.15f, -0.1f}}, 0.12f, kBlack).roundedBox({0.35f, 0.6f}, 0.15f, kRed, {{-0.1f, -0.1f}}); },
    [] { return Sprite().polygon({{-0.85f, -0.1f}, {0.95f, -0.1f}, {0.6f, -0.8f}, {0.2f, -1.25f}, {-0.4f, -0.9f}}, kBrown).polygon({{0.2f, -0.15f}, {0.7f, -0.15f}, {0.45f, -0.35f}}, kPink); },
    [] { return Sprite().polygon({{-0.6f, 0.8f}, {0.6f, 0.8f}, {0.35f, 1.05f}, {0, 1.35f}, {-0.35f, 1.05f}}, kGrey).circle(0.12f, kPink, {{0, 1.1f}}).circle(0.07f, kGlass, {{-0.35f, 0.95f}}).circle(0.07f, kGlass, {{0.35f, 0.95f}}); },
    [] { return Sprite().polygon({{-0.9f, 0.5f}, {0.9f, 0.5f}, {0.7f, 1.05f}, {-0.7f, 1.05f}}, Color{0.2f, 0.5f, 1.0f}).roundedBox({0.1f, 0.35f}, 0.04f, kBlack, {{0, 1.2f}}).roundedBox({1.2f, 0.12f}, 0.06f, kRed, {{0, 1.4f}}); },
    [] { return Sprite().capsule({-0.3f, 0.8f}, {-0.45f, 1.9f}, 0.16f, kWhite).capsule({0.3f, 0.8f}, {0.45f, 1.9f}, 0.16f, kWhite).capsule({-0.32f, 1.0f}, {-0.43f, 1.75f}, 0.07f, kPink).capsule({0.32f, 1.0f}, {0.43f, 1.75f}, 0.07f, kPink); },
    [] { return Sprite().roundedBox({2.1f, 0.2f}, 0.1f, kBlack, {{0, 0.4f}}).roundedBox({1.4f, 0.55f}, 0.25f, kOrange, {{0.35f, 0.4f}}).roundedBox({1.1f, 0.35f}, 0.17f, kGlass, {{0.38f, 0.42f}}); },
    [] { return Sprite().polygon({{-1.0f, 1.05f}, {0, 1.35f}, {1.0f, 1.05f}, {0, 0.75f}}, kBlack).roundedBox({0.9f, 0.35f}, 0.05f, kBlack, {{0, 0.75f}}).stroke({{0.0f, 1.05f}, {0.8f, 0.95f}, {0.85f, 0.5f}}, 0.05f, kGold); },
};

}  // namespace

// A number outside the table, such as -1 or kFaceAccessoryCount itself, gives an empty sprite,
// just as entry 0 does, so callers need no range check of their own.
Sprite faceAccessoryLook(int n) { return n >= 0 && n < kFaceAccessoryCount ? kLooks[n]() : Sprite(); }

// Lets other code scale a look from faceAccessoryLook() to the same head size as the fighters use.
float faceAccessoryHeadRadius() { return kHeadRadius; }

std::vector<GameObject*> buildFaceAccessories(Scene& scene, FighterParts& fighter) {
    // Read once for the whole set, so the side must be settled before this call; changing it later
    // leaves the components as they are.
    const bool red = fighter.playerDirection->PlayerOneOrTwo;
    GameObject& head = fighter.head->gameObject();
    GameObject* face = head.findChild("Visage");
    // Stays null when the head has no "Visage" child or that child has no renderer; the
    // accessories are still built then, with no face to flip with.
    SpriteRenderer* faceLook = face ? face->getComponent<SpriteRenderer>() : nullptr;
    std::vector<GameObject*> built;
    for (int n = 0; n < kFaceAccessoryCount; ++n) {
        GameObject& o = scene.createObject("Accessoire " + std::to_string(n), &head.transform());
        // A small step in depth keeps the accessory from lying in exactly the same plane as the
        // head.
        o.transform().setLocalPosition(Vec3{0, 0, -0.01f});
        // Brings the unit-radius drawing to the head's size: a hat top drawn at y 1.95 ends up
        // about 0.95 above the head's centre. Depth is left unscaled.
        o.transform().setLocalScale(Vec3{kHeadRadius, kHeadRadius, 1});
        // Only the chosen branch runs, so each object gets one component. The casts to the shared
        // base are needed because the two branches of a conditional must have a common type.
        FaceAccessory& accessory = red ? static_cast<FaceAccessory&>(o.addComponent<SkinRouge>())
                                       : static_cast<FaceAccessory&>(o.addComponent<SkinBleu>());
        accessory.num = n;
        Sprite look = faceAccessoryLook(n);
        // An empty look gets no renderer, but its object and component are made all the same, so
        // that positions in the returned list keep matching the accessory numbers.
        if (!look.empty()) {
            auto& r = o.addComponent<SpriteRenderer>();
            // The look is moved from here, so the emptiness test has to come first and the sprite
            // must not be used afterwards.
            r.sprite = std::make_shared<const Sprite>(std::move(look));
            r.setOutline(kOutlineMargin, kOutline);
            r.sortingOrder = kAccessoryOrder;
            // Ties the accessory's mirroring to the face's renderer, since the looks are drawn
            // facing right.
            r.flipWith = faceLook;
        }
        // Switched off only once it is fully set up. No accessory shows until its object is
        // activated.
        o.setActive(false);
        built.push_back(&o);
    }
    // Entry n is the object of accessory n. The pointers refer to children of the head that the
    // scene created, so the caller must neither delete them nor keep using them after those
    // objects are gone.
    return built;
}

}  // namespace ka
