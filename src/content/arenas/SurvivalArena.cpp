/*
 * Supplies the survival mode's stage: factories for the stairs, platforms and thrusters, and a
 * template that puts the whole arena together. The template builds the catalogue's survival arena,
 * adds the map generator to its root and gives it the factories, which it can call with a pose for
 * each new piece. It then links the survival bars to the generator and sets up two creature pools
 * and the hunt that watches them. The order matters: the bars are looked up before the pools,
 * because the creatures are built around the players' bars.
 */
#include "content/arenas/SurvivalArena.h"

#include <memory>
#include <vector>
#include "arena/CreatureHunt.h"
#include "arena/CreatureSpawner.h"
#include "arena/SurvivorMapGeneration.h"
#include "content/GameLayers.h"
#include "content/RagdollCreature.h"
#include "content/SurvivalCreature.h"
#include "content/arenas/ArenaBuilder.h"
#include "content/arenas/ArenaCatalogue.h"
#include "content/arenas/ArenaProps.h"
#include "content/arenas/HazardPrefabs.h"
#include "fighter/PlayerDirection.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/PolygonCollider.h"
#include "platform/render/SpriteRenderer.h"
#include "state/barre.h"

namespace ka {
namespace {

// --- the pieces' look: the survival palette's ground and ledge, a darker rim ---
constexpr float kRim = 0.1f;
constexpr float kRimDarkening = 0.5f;
constexpr float kTopLightening = 0.3f;
constexpr int kPieceLayer = -2;
// Thickness left at a ramp's low end; without it the outline would taper to a sharp point there.
constexpr float kLip = 0.2f;
// A thruster lifts a fighter from one row to the next: the rows stand 15 apart.
constexpr float kThrusterReach = 17;
constexpr float kThrusterForce = 40;
constexpr float kThrusterBase = 1.6f;
constexpr float kThrusterClimb = 0.5f;

// --- the creatures: winged ones from above the view, rag dolls walking in along the ground ---
struct RagdollPool {
    int size = 8;
    int activeAtStart = 2;
    float scorePerMore = 4;
    double firstSeconds = 4;
    double everySeconds = 3;
    float sideDistance = 22;
    float groundHeight = 4;
};
constexpr RagdollPool kRagdolls;

// Returns a reference into the catalogue's own entry, so that entry has to outlive the call.
const arenas::Palette& palette() { return ArenaCatalogue::survival().palette; }

GameObject& piece(Scene& scene, const char* name, const Pose& pose) {
    GameObject& o = scene.createObject(name);
    o.tag = "sol";
    o.setLayer(layer::kGround);
    o.transform().setPose(pose.position.xy(), pose.rotation);
    // setPose was given only x and y; this call passes the full position, depth included.
    o.transform().setPosition(pose.position);
    return o;
}

void draw(GameObject& o, Sprite look, Color base) {
    auto& r = o.addComponent<SpriteRenderer>();
    r.sprite = std::make_shared<const Sprite>(std::move(look));
    r.setOutline(kRim, arenas::shade(base, kRimDarkening));
    r.sortingLayer = kPieceLayer;
}

// A ramp from the floor at one end to the piece's full height at the other.
GameObject& ramp(Scene& scene, const char* name, const Pose& pose, bool rising) {
    GameObject& o = piece(scene, name, pose);
    float w = SurvivalArena::kPieceWidth / 2;
    float h = SurvivalArena::kPieceHeight / 2;
    float side = rising ? 1.0f : -1.0f;
    std::vector<Vec2> outline{{-w, -h}, {w, -h}, {w * side, h}, {-w * side, -h + kLip}};
    // Swapping the heights in the list above would visit the falling ramp's high left corner
    // before its low right one, and the edges would cross. This list goes round the shape in
    // order. Collider and sprite both use it, so the slope seen is the slope walked on.
    if (!rising) outline = {{-w, -h}, {w, -h}, {w, -h + kLip}, {-w, h}};
    o.addComponent<PolygonCollider>().setPoints(outline);
    Color c = palette().ground;
    Sprite look;
    look.polygon(outline, c);
    draw(o, std::move(look), c);
    return o;
}

GameObject& block(Scene& scene, const char* name, const Pose& pose, Vec2 size, Color c) {
    GameObject& o = piece(scene, name, pose);
    o.addComponent<BoxCollider>().setSize(size);
    Sprite look;
    look.roundedBox(size, 0.15f, c);
    // A negative amount makes shade lighten. The strip is inset 0.1 at each side and its upper
    // edge lies 0.075 below the block's top.
    look.roundedBox({size.x - 0.2f, 0.15f}, 0.07f, arenas::shade(c, -kTopLightening), {{0, size.y / 2 - 0.15f}});
    draw(o, std::move(look), c);
    return o;
}

}  // namespace

GameObject& SurvivalArena::ascendingStair(Scene& scene, const Pose& pose) {
    return ramp(scene, "EscalierMonte", pose, true);
}

GameObject& SurvivalArena::descendingStair(Scene& scene, const Pose& pose) {
    return ramp(scene, "EscalierDescend", pose, false);
}

// Fills the same box as the ramps, centred on the pose, so at equal height its top is level with a
// ramp's high end.
GameObject& SurvivalArena::flatStair(Scene& scene, const Pose& pose) {
    return block(scene, "EscalierStable", pose, {kPieceWidth, kPieceHeight}, palette().ground);
}

GameObject& SurvivalArena::platform(Scene& scene, const Pose& pose) {
    return block(scene, "Plateform", pose, {kPlatformWidth, kPlatformThickness}, palette().ledge);
}

GameObject& SurvivalArena::thruster(Scene& scene, const Pose& pose) {
    GameObject& o = HazardPrefabs::thruster(scene, nullptr, {kThrusterReach, kThrusterForce, kThrusterBase, kThrusterClimb});
    o.transform().setPose(pose.position.xy(), pose.rotation);
    o.transform().setPosition(pose.position);
    return o;
}

Template SurvivalArena::arena() {
    // Nothing is built until the template is called. The bars and fighters are searched for at
    // that moment, so they must be in the scene before the arena is.
    return [](Scene& scene, const Pose& pose) -> GameObject& {
        GameObject& root = ArenaBuilder::build(scene, ArenaCatalogue::survival(), pose);
        auto& generator = root.addComponent<SurvivorMapGeneration>();
        generator.EscalierMonte = ascendingStair;
        generator.EscalierDescend = descendingStair;
        generator.EscalierStable = flatStair;
        generator.Plateform = platform;
        generator.Propulseur = thruster;
        // The players' survival bars spend the generator's revivals; the creatures score on the
        // first player's.
        Ref<barre> player;
        Ref<barre> partner;
        // The first bar with survival on becomes `player`, the next `partner`; a third would take
        // the partner's place. With none found both stay empty and are passed on that way.
        for (barre* bar : scene.findAll<barre>(true)) {
            if (bar->SurvivalModeOff) continue;
            bar->survivalSystem = &generator;
            (player ? partner : player) = bar;
        }
        GameObject& spawns = scene.createObject("AiApparition", &root.transform());
        auto& fliers = spawns.addComponent<CreatureSpawner>();
        // Only the creature is set here, so the fliers keep the spawner's own defaults, unlike the
        // walkers.
        fliers.creature = SurvivalCreature::creature(player);
        CreatureSpawner& walking = walkers(scene, spawns, player, partner);
        auto& hunt = spawns.addComponent<CreatureHunt>();
        // The hunt keeps the addresses of both spawners, so they are created first and must live
        // as long as it does; all three sit on the same object.
        hunt.pools = {&fliers, &walking};
        for (PlayerDirection* fighter : scene.findAll<PlayerDirection>()) {
            // Fighters run by the computer are left out of the hunters.
            if (fighter->IsHuman) hunt.hunters.emplace_back(fighter);
        }
        return root;
    };
}

// One player: the rag dolls go for the player's torso; two: each picks whom to chase.
CreatureSpawner& SurvivalArena::walkers(Scene& scene, GameObject& spawns, Ref<barre> player, Ref<barre> partner) {
    RagdollCreature::biteBlast(scene);
    // The torso is looked up by name once, now, and only when there is no partner; with two
    // players the link stays null.
    RagdollCreature::Links links{player, partner, partner ? nullptr : scene.find("Corps")};
    auto& pool = spawns.addComponent<CreatureSpawner>();
    pool.creature = RagdollCreature::creature(links);
    pool.pooledAmount = kRagdolls.size;
    pool.activeAtStart = kRagdolls.activeAtStart;
    pool.scorePerMore = kRagdolls.scorePerMore;
    // The first player's bar drives the pool's growth even when two are playing.
    pool.scoreOf = player;
    pool.firstSeconds = kRagdolls.firstSeconds;
    pool.everySeconds = kRagdolls.everySeconds;
    pool.sideDistance = kRagdolls.sideDistance;
    pool.alongGround = true;
    pool.groundHeight = kRagdolls.groundHeight;
    // A mask with the single bit of kGround, the layer piece() gives to stairs and platforms, so
    // the walkers' ground includes the generated pieces.
    pool.groundMask = 1u << layer::kGround;
    pool.speedPerReuse = RagdollCreature::kSpeedPerReuse;
    pool.maxSpeed = RagdollCreature::kMaxSpeed;
    return pool;
}

}  // namespace ka
