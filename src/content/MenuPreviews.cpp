/*
 * Draws the menu's previews in code: a fighter with the weapons and accessories to choose from,
 * small pictures of the arenas, a check mark and a padlock. figure() comes first, because
 * weaponPictures() and accessoryPictures() hang their pieces on the hand and head it returns. The
 * choices are built all at once, one over the other, and start hidden, apart from the question
 * mark of weapon 0. A number on each piece tells which choice it belongs to.
 */
#include "content/MenuPreviews.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include "content/FighterPrefab.h"
#include "content/MenuParts.h"
#include "content/arenas/ArenaCatalogue.h"
#include "content/accessories/FaceAccessories.h"
#include "content/weapons/WeaponBuilder.h"
#include "content/weapons/WeaponTables.h"
#include "platform/GameObject.h"
#include "platform/Scene.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/TextLabel.h"
#include "state/ArenaTable.h"
#include "state/ArmeBleu.h"
#include "state/ArmeRouge.h"
#include "state/map.h"
#include "state/skin.h"
#include "text/LocalisedText.h"
#include "weapons/accessories/SkinBleu.h"
#include "weapons/accessories/SkinRouge.h"

namespace ka::menu_previews {
namespace {

using namespace menu_parts;

// --- the figure, in fractions of the fighter's height H ---
constexpr float kPreviewHeightPx = 118;
constexpr float kHip = 0.40f, kNeck = 0.70f, kShoulder = 0.66f, kFootSpread = 0.14f;
constexpr Vec2 kFrontHand{0.24f, 0.46f};
constexpr Vec2 kBackHand{-0.20f, 0.44f};
constexpr float kLimbRadius = 0.05f;
constexpr float kOutlineMargin = 0.03f;
constexpr Color kEye{0.10f, 0.10f, 0.14f};
// These lie above the orders 0, 2 and 3 that the menu's cards, button faces and captions use; the
// outline must stay below the body, or it would cover it.
constexpr int kOutlineOrder = 4, kBodyOrder = 5, kEyeOrder = 6;
constexpr int kAccessoryOrder = 13;
constexpr float kSwatchRadiusPx = 17;

// --- the question mark of "Random" ---
constexpr Color kMystery{0.98f, 0.76f, 0.22f};

// --- the arena previews ---
constexpr Vec2 kPictureSize{290, 140};
constexpr float kPictureCorner = 18;
constexpr int kSkyBands = 6;
constexpr Color kGround{0.16f, 0.19f, 0.25f};
constexpr Color kGroundTop{0.30f, 0.36f, 0.46f};
constexpr Color kPictureRim{1, 1, 1, 0.85f};
constexpr float kPictureNameFont = 26;
constexpr float kPictureMarkFont = 64;
constexpr Color kSurvivalSky{0.35f, 0.08f, 0.10f};
constexpr Color kSurvivalSkyTop{0.85f, 0.35f, 0.15f};
constexpr Color kRandomSky{0.30f, 0.22f, 0.60f};
constexpr Color kRandomSkyTop{0.75f, 0.45f, 0.85f};
// The thumbnail of an arena frames this much of it (metres before the drawing scale).
constexpr float kThumbnailHalfWidth = 22;
constexpr float kThumbnailHeadroom = 8;
constexpr float kThumbnailTallest = 30;
constexpr float kThumbnailInset = 8;  // pixels
constexpr Color kThumbnailWater{0.25f, 0.55f, 0.90f, 0.8f};
constexpr Color kThumbnailBlue{0.22f, 0.45f, 0.95f};
constexpr Color kThumbnailRed{0.93f, 0.26f, 0.22f};
constexpr float kPropRadius = 0.7f;
constexpr float kPropRise = 0.8f;
constexpr float kFighterWidth = 0.45f;

// --- the padlock ---
constexpr Color kLockGold{0.98f, 0.78f, 0.25f};
constexpr Color kLockInk{0.35f, 0.22f, 0.05f};

// Blends each channel, alpha included, from a at t = 0 to b at t = 1. t is not clamped.
Color mix(Color a, Color b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

// The origin is the ground between the feet. Everything is drawn in white so that the renderer's
// tint alone gives the figure its colour. side is 1 or -1 and mirrors only the hands, as the rest
// is symmetric.
Sprite stickFigure(float h, float side) {
    float headRadius = faceAccessoryHeadRadius();
    Color white{1, 1, 1};
    float limb = kLimbRadius * h;
    Vec2 hip{0, kHip * h}, neck{0, kNeck * h}, shoulder{0, kShoulder * h};
    Sprite s;
    s.capsule(hip, {-kFootSpread * h, limb}, limb, white);
    s.capsule(hip, {kFootSpread * h, limb}, limb, white);
    s.capsule(hip, neck, limb * 1.3f, white);
    s.capsule(shoulder, Vec2{side * kBackHand.x, kBackHand.y} * h, limb * 0.9f, white);
    s.capsule(shoulder, Vec2{side * kFrontHand.x, kFrontHand.y} * h, limb * 0.9f, white);
    // The head overlaps the neck by a twentieth of its radius. figure() puts the head's node at
    // this same height, so the two must change together.
    s.circle(headRadius, white, {{0, neck.y + headRadius * 0.95f}});
    return s;
}

Sprite questionMark(float h) {
    float w = 0.05f * h;
    return Sprite()
        .stroke({{-0.10f * h, 0.30f * h}, {-0.06f * h, 0.40f * h}, {0.06f * h, 0.42f * h}, {0.12f * h, 0.32f * h},
                 {0.02f * h, 0.20f * h}, {0.0f, 0.12f * h}},
                w, kMystery)
        .circle(w * 0.75f, kMystery, {{0, 0.02f * h}});
}

// Blue and red pieces carry different component types with the same num field; the template lets
// both be tagged in one way.
template <class Marker>
void mark(GameObject& o, int num) {
    o.addComponent<Marker>().num = num;
}

}  // namespace

PreviewFigure figure(Scene& scene, Transform& parent, Vec2 px, float scale, Color tint, bool red,
                     std::optional<Vec2> swatchPx) {
    const float h = fighterHeight();
    const float side = red ? -1.0f : 1.0f;
    // px is the middle of the preview, while the root stands at the feet, half the drawn height
    // lower: 59 px at scale 1.
    GameObject& root = node(scene, "Figure", &parent, px - Vec2{0, kPreviewHeightPx * scale * 0.5f});
    // The body is drawn at the real fighter's height and shrunk by the root, so weapons and
    // accessories made for that height fit the hand and head without sizes of their own.
    float k = units(kPreviewHeightPx * scale) / h;
    root.transform().setLocalScale(Vec3{k, k, 1});
    Sprite body = stickFigure(h, side);
    Vec2 feetPx = px - Vec2{0, kPreviewHeightPx * scale * 0.5f};
    // The swatch is part of the body sprite, so it takes the same tint and outline. Dividing by k
    // cancels the root's scale and keeps its radius at 17 px on the screen.
    if (swatchPx) body.circle(units(kSwatchRadiusPx) / k, Color{1, 1, 1}, {{units(*swatchPx - feetPx) / k}});
    // Must be made before body is moved into its renderer below.
    Sprite outline = body.grown(kOutlineMargin * h, Color{1, 1, 1});
    PreviewFigure f;
    f.red = red;
    f.body = &look(root, std::move(body), kBodyOrder, tint);

    GameObject& outlineObject = scene.createObject("Outline", &root.transform());
    f.outline = &look(outlineObject, std::move(outline), kOutlineOrder, Color{0, 0, 0, 1});
    f.outline->setEnabled(false);

    float headRadius = faceAccessoryHeadRadius();
    GameObject& head = scene.createObject("Tete", &root.transform());
    head.transform().setLocalPosition(Vec3{0, kNeck * h + headRadius * 0.95f, -0.01f});
    f.head = &head.transform();
    GameObject& eyes = scene.createObject("Yeux", &head.transform());
    // Both eyes sit on the side the figure faces, at 0.30 and 0.70 of the head's radius from its
    // middle.
    look(eyes, Sprite().circle(headRadius * 0.16f, kEye, {{side * headRadius * 0.30f, headRadius * 0.18f}})
                   .circle(headRadius * 0.16f, kEye, {{side * headRadius * 0.70f, headRadius * 0.18f}}),
         kEyeOrder);

    GameObject& hand = scene.createObject("Main", &root.transform());
    hand.transform().setLocalPosition(Vec3{Vec2{side * kFrontHand.x, kFrontHand.y} * h, -0.02f});
    f.hand = &hand.transform();
    return f;
}

// Number 0 is the random choice, a question mark beside the hand that is left visible; the weapons
// follow from 1 to kWeaponCount.
void weaponPictures(Scene& scene, const PreviewFigure& figure, bool red) {
    GameObject& random = scene.createObject("Arme 0", figure.hand);
    random.transform().setLocalPosition(Vec3{Vec2{red ? -0.12f : 0.12f, 0.05f} * fighterHeight(), 0});
    look(random, questionMark(fighterHeight()), kAccessoryOrder + 1);
    if (red) mark<ArmeRouge>(random, 0);
    else mark<ArmeBleu>(random, 0);
    for (int index = 1; index <= kWeaponCount; ++index) {
        // A weapon may consist of several pieces. Each gets the weapon's number, so that they can
        // be found and shown together.
        for (GameObject* piece :
             buildWeaponPicture(scene, weaponDefinition(index), *figure.hand, red, kSortingLayer)) {
            if (red) mark<ArmeRouge>(*piece, index);
            else mark<ArmeBleu>(*piece, index);
            // Only the renderer is switched off; the object stays active. Each piece needs a
            // SpriteRenderer of its own, since the pointer is used unchecked.
            piece->getComponent<SpriteRenderer>()->setEnabled(false);
        }
    }
}

// The unlock numbers run through 1 to 26 and start over: accessory 26 gets 26, accessory 27 gets 1
// again, and accessory 0 keeps 0.
void accessoryPictures(Scene& scene, const PreviewFigure& figure, bool red) {
    float r = faceAccessoryHeadRadius();
    for (int n = 0; n < kFaceAccessoryCount; ++n) {
        GameObject& o = scene.createObject("Accessoire " + std::to_string(n), figure.head);
        // The looks are scaled by the head's radius, so one unit in them is one head radius.
        o.transform().setLocalScale(Vec3{r, r, 1});
        FaceAccessory& accessory = red ? static_cast<FaceAccessory&>(o.addComponent<SkinRouge>())
                                       : static_cast<FaceAccessory&>(o.addComponent<SkinBleu>());
        accessory.num = n;
        // Skins 1..26 can be won after bouts; each accessory names one of them.
        accessory.UnlockNum = n == 0 ? 0 : 1 + (n - 1) % 26;
        o.addComponent<skin>();
        SpriteRenderer& sprite = look(o, faceAccessoryLook(n), kAccessoryOrder);
        sprite.flipX = red;
        sprite.setEnabled(false);
    }
}

namespace {

// The arena's own pieces drawn small over its sky: its blocks and sized hazards in its
// palette, its props as dots, and the two fighters where they start, all within the part of
// the arena a fight frames.
void drawArena(Sprite& picture, const arenas::ArenaDefinition& arena) {
    // The frame is symmetric about x = 0 and starts at the fall-out line. Its top is 8 m above the
    // higher spawn, or 2 m above the tallest block in reach if that is higher, but at most 30 m
    // above the bottom.
    float halfWidth = std::min(arena.fallOutHalfWidth, kThumbnailHalfWidth);
    float bottom = arena.fallOutTop;
    float top = std::max(arena.blueSpawn.y, arena.redSpawn.y) + kThumbnailHeadroom;
    for (const arenas::Block& block : arena.blocks) {
        if (std::abs(block.centre.x) <= halfWidth) top = std::max(top, block.centre.y + block.size.y / 2 + 2);
    }
    top = std::min(top, bottom + kThumbnailTallest);
    Vec2 inner = kPictureSize - Vec2{2 * kThumbnailInset, 2 * kThumbnailInset};
    // The smaller ratio fits both directions without distortion. With the inner 274 × 124 px, a
    // frame 44 m wide and 30 m tall allows 6.2 and 4.1 px per metre, so 4.1 is used.
    float scale = std::min(inner.x / (2 * halfWidth), inner.y / (top - bottom));
    Vec2 middle{0, (top + bottom) / 2};
    // A world point of the arena, in the picture's own units.
    auto place = [&](Vec2 world) { return units((world - middle) * scale); };
    auto inside = [&](Vec2 world) {
        return std::abs(world.x) <= halfWidth && world.y >= bottom && world.y <= top;
    };
    // With a half width of 22, a box 10 wide centred at x = 20 spans 15 to 25; it is cut to 15 to
    // 22 and so drawn 7 wide around 18.5. A box wholly outside the frame is dropped.
    auto box = [&](Vec2 centre, Vec2 size, float angle, Color color) {
        // Cut to the framed part, so that no piece reaches past the picture's edge.
        Vec2 low{std::max(centre.x - size.x / 2, -halfWidth), std::max(centre.y - size.y / 2, bottom)};
        Vec2 high{std::min(centre.x + size.x / 2, halfWidth), std::min(centre.y + size.y / 2, top)};
        if (low.x >= high.x || low.y >= high.y) return;
        Vec2 cut = high - low;
        picture.roundedBox(units(cut * scale), 0, color, {place((low + high) / 2), angle});
    };
    const arenas::Palette& colours = arena.palette;
    for (const arenas::HazardAnchor& hazard : arena.hazards) {
        // A hazard without an area has nothing to draw here.
        if (hazard.size.x <= 0 || hazard.size.y <= 0) continue;
        // Names not listed here take the ledge colour.
        Color color = hazard.name == "waveModulation" ? kThumbnailWater
                      : hazard.name == "blockrepul"   ? colours.bouncy
                      : hazard.name == "BlockDes"     ? colours.wall
                                                      : colours.ledge;
        box(hazard.at, hazard.size, 0, color);
    }
    // Blocks come after the hazards and so cover them where they overlap; props and fighters
    // follow on top.
    for (const arenas::Block& block : arena.blocks) {
        Color color = block.surface == arenas::Surface::Ground   ? colours.ground
                      : block.surface == arenas::Surface::Ledge  ? colours.ledge
                      : block.surface == arenas::Surface::Bouncy ? colours.bouncy
                                                                 : colours.wall;
        box(block.centre, block.size, block.angle, color);
    }
    for (const arenas::Decoration& prop : arena.decorations) {
        Vec2 at = prop.at + Vec2{0, kPropRise * prop.scale};
        // A dot is not cut like a box: its centre alone decides whether it is drawn.
        if (inside(at)) picture.circle(units(kPropRadius * prop.scale * scale), colours.propMain, {place(at)});
    }
    for (auto [spawn, colour] : {std::pair{arena.blueSpawn, kThumbnailBlue}, std::pair{arena.redSpawn, kThumbnailRed}}) {
        Vec2 feet = spawn;
        picture.capsule(place(feet + Vec2{0, 0.5f}), place(feet + Vec2{0, 2.6f}), units(kFighterWidth * scale), colour);
    }
}

}  // namespace

// All pictures share the same point and start inactive, so whoever shows one must hide the one
// before it.
void arenaPictures(Scene& scene, Transform& parent, Vec2 px) {
    for (int index = ArenaTable::kSurvival; index <= ArenaTable::kHighest; ++index) {
        // An index may have no table entry; the sky then takes the survival or random colours.
        const ArenaTable::Entry* entry = ArenaTable::find(index);
        Color low = entry ? entry->gradientStart : index == ArenaTable::kSurvival ? kSurvivalSky : kRandomSky;
        Color high = entry ? entry->gradientEnd : index == ArenaTable::kSurvival ? kSurvivalSkyTop : kRandomSkyTop;
        // high colours the top of the sky and low the bottom, so the swap turns the survival
        // gradient upside down.
        if (index == ArenaTable::kSurvival) std::swap(low, high);
        Sprite picture;
        picture.roundedBox(units(kPictureSize + Vec2{8, 8}), units(kPictureCorner + 4), kPictureRim);
        picture.roundedBox(units(kPictureSize), units(kPictureCorner), high);
        float bandHeight = kPictureSize.y / kSkyBands;
        // Starts at 1 because the card below is already filled with the top colour. At b = 5, t
        // reaches 1 and the lowest band has the pure bottom colour; the extra pixel of height
        // makes neighbouring bands overlap.
        for (int b = 1; b < kSkyBands; ++b) {
            float t = static_cast<float>(b) / (kSkyBands - 1);
            float y = kPictureSize.y / 2 - bandHeight * (static_cast<float>(b) + 0.5f);
            picture.roundedBox(units(Vec2{kPictureSize.x - 8, bandHeight + 1}), units(4), mix(high, low, t),
                               {{0, units(y)}});
        }
        const arenas::ArenaDefinition* arena = nullptr;
        // The entry's template slot, not its index, names the arena to draw. If the catalogue
        // finds none, the plain ground below is drawn instead.
        if (index == ArenaTable::kSurvival) arena = &ArenaCatalogue::survival();
        else if (entry && index != ArenaTable::kRandom) arena = ArenaCatalogue::find("Map" + std::to_string(entry->templateSlot));
        if (arena) {
            drawArena(picture, *arena);
        } else {
            // The darker box lies 6 px lower and is drawn second, leaving an 8 px strip of the
            // lighter one as the ground's top edge.
            picture.roundedBox(units(Vec2{kPictureSize.x * 0.7f, 26}), units(8), kGroundTop, {{0, units(-26)}});
            picture.roundedBox(units(Vec2{kPictureSize.x * 0.7f, 22}), units(8), kGround, {{0, units(-32)}});
        }
        GameObject& o = node(scene, "Map " + std::to_string(index), &parent, px);
        o.addComponent<map>().MapNum = index;
        look(o, std::move(picture), 2);

        // The name is a child of the picture, so it is hidden and shown with it; it sits 26 px
        // below the picture's lower edge.
        TextLabel& name = text(scene, "Map Name", o.transform(), px + Vec2{0, -kPictureSize.y / 2 - 26}, kPictureNameFont,
                               {1, 1, 1}, 4, kPictureSize.x + 60);
        auto& localised = name.gameObject().addComponent<LocalisedText>();
        if (index == ArenaTable::kSurvival) {
            localised.key = "menu_arena_survival";
        } else if (index == ArenaTable::kRandom) {
            localised.key = "menu_arena_random";
            text(scene, "Map Mark", o.transform(), px + Vec2{0, 12}, kPictureMarkFont, kMystery, 4).text = "?";
        } else {
            localised.key = "arena_" + std::to_string(index);
        }
        o.setActive(false);
    }
}

Sprite checkMark(Vec2 sizePx, Color color) {
    Vec2 s = units(sizePx);
    // Three points in fractions of the size: the left end, the low corner and the higher right
    // end.
    return Sprite().stroke({{-0.30f * s.x, 0.02f * s.y}, {-0.08f * s.x, -0.22f * s.y}, {0.32f * s.x, 0.26f * s.y}},
                           0.16f * s.x, color);
}

Sprite padlock(Vec2 sizePx) {
    Vec2 body = units(Vec2{sizePx.x * 0.8f, sizePx.y * 0.55f});
    float shackle = units(sizePx.x * 0.24f);
    // The shackle comes first so that the body hides its open ends. For 40 × 40 px the body
    // reaches 6.2 px above the centre, while the ends stop at the centre line.
    return Sprite()
        .stroke({{-shackle, 0}, {-shackle, shackle * 1.1f}, {0, shackle * 1.7f}, {shackle, shackle * 1.1f}, {shackle, 0}},
                units(sizePx.x * 0.12f), kLockInk)
        .roundedBox(body, units(6), kLockGold, {{0, -units(sizePx.y * 0.12f)}})
        .circle(units(sizePx.x * 0.08f), kLockInk, {{0, -units(sizePx.y * 0.10f)}});
}

}  // namespace ka::menu_previews
