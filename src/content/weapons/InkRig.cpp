/*
 * Equips the paint brush's pooled objects with the components its ink works through. rigPaintBrush
 * puts a disabled distance joint on the bristles, fits the solids of both colours, then gives the
 * blob of the fighter's own colour its timer, line, sounds and links to the bristles and solids.
 * The bristles and the blob are stored on the brush, which is how it reaches them. Pooled objects
 * are told apart by name prefix alone, so their names must keep matching the header's constants.
 */
#include "content/weapons/InkRig.h"

#include <memory>
#include <string_view>
#include "arena/DestroyInTime.h"
#include "content/FighterPrefab.h"
#include "content/weapons/MechanicsSounds.h"
#include "fighter/PlayerDirection.h"
#include "platform/GameObject.h"
#include "platform/Scene.h"
#include "platform/audio/Synth.h"
#include "platform/physics/DistanceJoint.h"
#include "platform/render/Line.h"
#include "platform/render/SpriteRenderer.h"
#include "weapons/flail/Pinceau.h"
#include "weapons/mechanics/Encre.h"
#include "weapons/mechanics/solidEncre.h"
#include "weapons/mechanics/teleportable.h"

namespace ka {
namespace {

// The blob lives 2.4 s, a link as much more as twice its length in steps.
constexpr int kBlobLife = 120;
// A bar stands 80 steps past this, a crate lasts 30 steps past it.
constexpr int kSolidLife = 150;
constexpr float kLineWidth = 0.14f;
constexpr Color kBlueInk{0.10f, 0.55f, 1.0f};
constexpr Color kRedInk{1.0f, 0.35f, 0.15f};
constexpr int kLineOrder = 13;
constexpr Color kPlank{1, 1, 1, 0.35f};
constexpr Color kSteelShine{0.75f, 0.78f, 0.85f};

// substr stops at the end of the name, so a name shorter than the prefix compares unequal instead
// of failing. "SolideBleu 2" would match "SolideBleu".
bool startsWith(std::string_view name, std::string_view prefix) { return name.substr(0, prefix.size()) == prefix; }

// Drawn over the solid's own fill, in its unit frame (1 long, the table's thickness across).
SpriteRenderer& overlay(Scene& scene, GameObject& solid, const char* name, Sprite look) {
    GameObject& o = scene.createObject(name, &solid.transform());
    o.transform().setLocalPosition(Vec3{0, 0, -0.01f});
    auto& r = o.addComponent<SpriteRenderer>();
    r.sprite = std::make_shared<const Sprite>(std::move(look));
    // One above the fill, so that the fill does not hide the lines. A solid without a renderer of
    // its own leaves the default order.
    if (auto* fill = solid.getComponent<SpriteRenderer>()) r.sortingOrder = fill->sortingOrder + 1;
    return r;
}

Sprite crateLines() {
    Sprite s;
    s.stroke({{-0.42f, -0.26f}, {0.42f, 0.26f}}, 0.05f, kPlank);
    s.stroke({{-0.42f, 0.26f}, {0.42f, -0.26f}}, 0.05f, kPlank);
    // The first corner comes again at the end, which closes the frame.
    s.stroke({{-0.45f, 0.29f}, {0.45f, 0.29f}, {0.45f, -0.29f}, {-0.45f, -0.29f}, {-0.45f, 0.29f}}, 0.05f, kPlank);
    return s;
}

Sprite steelShine() {
    Sprite s;
    s.stroke({{-0.47f, 0.18f}, {0.47f, 0.18f}}, 0.07f, kSteelShine);
    return s;
}

void fitSolid(Scene& scene, GameObject& solid) {
    // Meant to run once per solid: nothing here looks for an earlier fitting, so a second call
    // would create another pair of overlays.
    auto& shape = solid.addComponent<solidEncre>();
    shape.Box = &overlay(scene, solid, "Box", crateLines());
    shape.barAcier = &overlay(scene, solid, "barAcier", steelShine());
    solid.addComponent<DestroyInTime>().timeToDesactive = kSolidLife;
    // A falling crate goes through portals by itself.
    solid.addComponent<teleportable>();
}

Line& inkLine(GameObject& blob, Color ink) {
    auto& line = blob.addComponent<Line>();
    // Both points start at the origin, so the line has no length until they are moved.
    line.points = {{}, {}};
    line.startWidth = kLineWidth;
    line.endWidth = kLineWidth * 0.6f;
    line.startColor = ink;
    line.endColor = ink.withAlpha(0.8f);
    line.sortingOrder = kLineOrder;
    return line;
}

}  // namespace

std::vector<GameObject*> inkSolids(const std::vector<GameObject*>& pools) {
    std::vector<GameObject*> solids;
    for (GameObject* o : pools) {
        // Takes both colours and keeps the pool's order; without a match the list stays empty.
        if (startsWith(o->name, kInkSolidBlue) || startsWith(o->name, kInkSolidRed)) solids.push_back(o);
    }
    return solids;
}

void rigPaintBrush(Pinceau& brush, const std::vector<GameObject*>& pieces, const std::vector<GameObject*>& pools,
                   FighterParts& fighter) {
    Scene& scene = brush.scene();
    const bool red = fighter.playerDirection->PlayerOneOrTwo;
    // at() throws if the brush comes with fewer than two pieces.
    GameObject& bristles = *pieces.at(1);
    auto& leash = bristles.addComponent<DistanceJoint>();
    // A leash: it holds the linked body from going further, not from coming closer.
    leash.setMaxDistanceOnly(true);
    leash.setEnabled(false);
    brush.bristles = &bristles;

    std::vector<GameObject*> solids = inkSolids(pools);
    for (GameObject* solid : solids) fitSolid(scene, *solid);
    for (GameObject* blob : pools) {
        // A blob of the other side's colour is skipped and gets no timer, line or ink.
        if (!startsWith(blob->name, red ? kInkBlobRed : kInkBlobBlue)) continue;
        blob->addComponent<DestroyInTime>().timeToDesactive = kBlobLife;
        auto& ink = blob->addComponent<Encre>();
        ink.TraitEncre = &inkLine(*blob, red ? kRedInk : kBlueInk);
        // This field and the next both take the bristles object, not the brush behaviour.
        ink.encreOrigin = &bristles;
        ink.Pinceau = &bristles;
        ink.Solid = {solids.begin(), solids.end()};
        ink.Isblue = !red;
        ink.Dir = fighter.playerDirection;
        ink.PowerAbilityLink = Synth::buildShared(MechanicsSounds::inkLink());
        ink.PowerAbilitySolid = Synth::buildShared(MechanicsSounds::inkWall());
        ink.PowerAbilityCaisse = Synth::buildShared(MechanicsSounds::inkCrate());
        // Should several blobs match, the brush keeps the last in pool order.
        brush.Encre = blob;
    }
}

}  // namespace ka
