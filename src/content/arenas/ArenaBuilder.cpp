/*
 * Builds one arena from its definition. The root carries the drawing scale and the pose, so
 * everything created under it (decorations, blocks, fall-out zones, the hazards' anchor) keeps the
 * definition's own metres. Tags, names and colours follow from each block's surface, and what
 * covers what is set by sorting layers. The last step finds the fighters by name and shifts them,
 * so they must be in the scene before build runs; one that is not found is skipped.
 */
#include "content/arenas/ArenaBuilder.h"

#include <algorithm>
#include <memory>
#include <string>
#include "content/DrawingScale.h"
#include "content/GameLayers.h"
#include "content/arenas/ArenaProps.h"
#include "content/arenas/HazardPrefabs.h"
#include "platform/Scene.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/RigidBody.h"
#include "platform/render/SpriteRenderer.h"

namespace ka {
namespace {

using arenas::ArenaDefinition;
using arenas::Block;
using arenas::Decoration;
using arenas::Palette;
using arenas::Surface;

// --- how every arena block looks ---
constexpr float kCorner = 0.16f;
constexpr float kRimWidth = 0.08f;
constexpr float kRimDarkening = 0.55f;
constexpr float kTopEdgeHeight = 0.13f;
// Taken off the whole width, so the light strip stops 0.06 short of the block at either end.
constexpr float kTopEdgeInset = 0.12f;
constexpr float kTopEdgeLightening = 0.35f;
constexpr float kBouncyBounciness = 0.8f;
// A fighter pushed against a block's side or a wall slides down it.
constexpr float kSideFriction = 0;
constexpr float kPropRimWidth = 0.05f;
// Props are drawn about a metre tall; the fight camera sees them from far enough to want them larger.
constexpr float kPropScale = 1.25f;

// Back props sit behind the blocks, blocks behind the fighters, front props over them.
constexpr int kBackPropLayer = -3;
constexpr int kBlockLayer = -2;
constexpr int kFrontPropLayer = 2;

// --- the fall-out zones ---
constexpr float kFallOutThickness = 6;
constexpr float kFallOutHeight = 80;

// The tag is shared by Ground and Ledge, which therefore differ only in object name and colour.
struct SurfaceLook {
    const char* tag;
    const char* name;
};

// The switch names each enumerator; the return after it catches a value outside the enum and
// treats it as ground, as colourOf does.
SurfaceLook lookOf(Surface surface) {
    switch (surface) {
        case Surface::Ground: return {"sol", "Sol"};
        case Surface::Ledge: return {"sol", "Plateforme"};
        case Surface::Bouncy: return {"rebond", "Rebond"};
        case Surface::Wall: return {"mur", "Mur"};
    }
    return {"sol", "Sol"};
}

Color colourOf(Surface surface, const Palette& palette) {
    switch (surface) {
        case Surface::Ground: return palette.ground;
        case Surface::Ledge: return palette.ledge;
        case Surface::Bouncy: return palette.bouncy;
        case Surface::Wall: return palette.wall;
    }
    return palette.ground;
}

}  // namespace

GameObject& ArenaBuilder::buildBlock(Scene& scene, Transform& root, const Block& block, const Palette& palette) {
    SurfaceLook look = lookOf(block.surface);
    Color colour = colourOf(block.surface, palette);
    GameObject& o = scene.createObject(look.name, &root);
    o.tag = look.tag;
    o.setLayer(layer::kGround);
    // Centre and angle are local to the parent, whose own scale and rotation come on top.
    o.transform().setLocalPosition(block.centre);
    o.transform().setLocalRotation(block.angle);
    auto& box = o.addComponent<BoxCollider>();
    box.setSize(block.size);
    if (block.surface == Surface::Bouncy) box.setBounciness(kBouncyBounciness);
    box.setSideFriction(kSideFriction);

    // The strip takes at most a third of the block, so a thin ledge still shows its own colour: a
    // height of 0.3 gives a strip of 0.1, and from 0.39 up it is the full 0.13.
    float edge = std::min(kTopEdgeHeight, block.size.y / 3);
    auto& r = o.addComponent<SpriteRenderer>();
    // The strip's centre lies half its height below the top edge, which makes the two flush: for a
    // block 1 high, 0.5 - 0.065 = 0.435. The corner radius stops at half the block's height so
    // that the top and bottom corners cannot overlap.
    r.sprite = std::make_shared<const Sprite>(
        Sprite()
            .roundedBox(block.size, std::min(kCorner, block.size.y / 2), colour)
            .roundedBox({block.size.x - kTopEdgeInset, edge}, edge / 2, arenas::shade(colour, -kTopEdgeLightening),
                        {{0, block.size.y / 2 - edge}}));
    r.setOutline(kRimWidth, arenas::shade(colour, kRimDarkening));
    r.sortingLayer = kBlockLayer;
    return o;
}

namespace {

void buildDecoration(Scene& scene, Transform& root, const Decoration& decoration, const Palette& palette) {
    GameObject& o = scene.createObject("Decor", &root);
    o.transform().setLocalPosition(decoration.at);
    // An island's underside is sized to its island, not enlarged.
    float scale = decoration.scale * (decoration.prop == arenas::Prop::IslandRoot ? 1 : kPropScale);
    o.transform().setLocalScale(Vec2{scale, scale});
    auto& r = o.addComponent<SpriteRenderer>();
    r.sprite = arenas::propSprite(decoration.prop, palette);
    // Dividing by the scale cancels the enlargement, so large and small props get equal rims: a
    // rock of scale 2 is drawn at 2.5 and gets an outline of 0.02, which shows as 0.05. The scale
    // must not be zero; the file check keeps it at 0.01 or more.
    r.setOutline(kPropRimWidth / scale, arenas::shade(palette.propMain, kRimDarkening));
    r.flipX = decoration.flip;
    r.sortingLayer = decoration.front ? kFrontPropLayer : kBackPropLayer;
}

void buildFallOutZone(Scene& scene, Transform& parent, const char* name, Vec2 centre, Vec2 size) {
    GameObject& zone = scene.createObject(name, &parent);
    zone.tag = ArenaBuilder::kFallOutTag;
    zone.setLayer(layer::kGround);
    zone.transform().setLocalPosition(centre);
    auto& trigger = zone.addComponent<BoxCollider>();
    trigger.setSize(size);
    trigger.setTrigger(true);
}

// Below the playfield and beyond both sides; the bout end gives them their behaviour.
void buildFallOutZones(Scene& scene, Transform& root, const ArenaDefinition& arena) {
    Transform& zones = scene.createObject("FallOut", &root).transform();
    // Wide enough to run under both side zones, leaving no gap at the corners: a half width of 24
    // gives 2 * (24 + 6) = 60.
    float width = 2 * (arena.fallOutHalfWidth + kFallOutThickness);
    // The side zones stand on the level of the bottom zone's top. With a top of -7 their centre is
    // at 33 and they span -7 to 73.
    float sideY = arena.fallOutTop + kFallOutHeight / 2;
    // Puts the inner face exactly at the half width: 24 + 3 = 27 for the centre, so the zone
    // covers 24 to 30.
    float sideX = arena.fallOutHalfWidth + kFallOutThickness / 2;
    buildFallOutZone(scene, zones, "FallOut Bas", {0, arena.fallOutTop - kFallOutThickness / 2},
                     {width, kFallOutThickness});
    buildFallOutZone(scene, zones, "FallOut Gauche", {-sideX, sideY}, {kFallOutThickness, kFallOutHeight});
    buildFallOutZone(scene, zones, "FallOut Droite", {sideX, sideY}, {kFallOutThickness, kFallOutHeight});
}


// The fighters stand ready at the usual spawn points; an arena with others moves them there. A body
// pinned still for the start count is pinned again where it now stands.
void placeFighters(Scene& scene, const ArenaDefinition& arena) {
    // A default definition supplies the usual spawn points, so changing the defaults in
    // ArenaDefinition changes what counts as a move here.
    const ArenaDefinition usual;
    // Only the difference between spawns is used, which keeps any offset between a fighter's
    // position and its feet. A blue spawn of (-8, 2) moves "Perso" by (-3, 2) times the drawing
    // scale.
    const std::pair<const char*, Vec2> moves[] = {{"Perso", (arena.blueSpawn - usual.blueSpawn) * kDrawingScale},
                                                  {"Perso 2", (arena.redSpawn - usual.redSpawn) * kDrawingScale}};
    for (const auto& [name, by] : moves) {
        GameObject* fighter = scene.findIncludingInactive(name);
        if (!fighter || (by.x == 0 && by.y == 0)) continue;
        // The move is relative, so building again with the same fighters shifts them again unless
        // they were put back first.
        fighter->transform().setPosition(fighter->transform().position().xy() + by);
        for (RigidBody* body : fighter->getComponentsInChildren<RigidBody>(true)) body->setFreezeX(body->freezeX());
    }
}

}  // namespace

GameObject& ArenaBuilder::build(Scene& scene, const ArenaDefinition& arena, const Pose& pose) {
    GameObject& root = scene.createObject(arena.name);
    root.transform().setPosition(pose.position);
    root.transform().setRotation(pose.rotation);
    root.transform().setLocalScale(Vec3{kDrawingScale, kDrawingScale, 1});
    Transform& at = root.transform();
    for (const Decoration& d : arena.decorations) buildDecoration(scene, at, d, arena.palette);
    for (const Block& b : arena.blocks) ArenaBuilder::buildBlock(scene, at, b, arena.palette);
    buildFallOutZones(scene, at, arena);
    HazardPrefabs::build(scene, scene.createObject(kHazardsAnchor, &at).transform(), arena);
    placeFighters(scene, arena);
    return root;
}

}  // namespace ka
