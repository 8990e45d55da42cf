/*
 * Builds three arena hazards from fixed numbers and hands each to a component that runs it: a
 * spawner of bursting pods, a pair of shuttling trains with a signal post, and a charged coil. The
 * public methods work on the `at` object the arena has placed, and the helpers before them make
 * the single pieces. Whatever hangs inside the arena is measured in arena units; pods and puffs at
 * the scene root, the trains' velocity and the spawn limits are multiplied by kDrawingScale first.
 * Puff and spark start inactive and wait for the component that holds them.
 */
#include "content/arenas/MachineHazards.h"

#include <memory>
#include "arena/Createrrain.h"
#include "arena/DestroyInTime.h"
#include "arena/GareManager.h"
#include "arena/MovibleObject.h"
#include "arena/appTimeOrCol.h"
#include "arena/disemblr.h"
#include "content/DrawingScale.h"
#include "content/GameLayers.h"
#include "content/arenas/ArenaProps.h"
#include "content/arenas/HazardPrefabs.h"
#include "content/weapons/MechanicsSounds.h"
#include "platform/GameObject.h"
#include "platform/Scene.h"
#include "platform/audio/Synth.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CircleCollider.h"
#include "platform/physics/PointEffector.h"
#include "platform/physics/RigidBody.h"
#include "platform/render/SpriteRenderer.h"

namespace ka {
namespace {

using arenas::Palette;

// --- burst pods (arena units, the spawner's place as origin; the pods themselves in world units) ---
struct Pods {
    float halfRange = 8;
    // Over the fighters' heads: a pod that touches nothing bursts close above them.
    float lowest = 3.2f;
    float highest = 4.4f;
    float firstSeconds = 3;
    float everySeconds = 3;
    int pool = 3;
    float radius = 0.3f;
    float mass = 0.5f;
    float burstRadius = 2.6f;
    float burstForce = 700;
    int burstSteps = 8;
    Color shell{0.55f, 0.35f, 0.65f};
    Color spots{0.95f, 0.85f, 0.95f};
    Color puff{0.85f, 0.75f, 0.95f, 0.55f};
    Color puffCore{1.0f, 0.95f, 1.0f, 0.45f};
};
constexpr Pods kPods;

// --- the station (arena units from the arena's middle) ---
struct Station {
    float reach = 80;             // each train shuttles from -reach to +reach
    float speed = 20;             // units per second
    int pauseSteps = 300;         // out of sight between runs
    int lowerPauseSteps = 420;    // so that the two trains keep out of step
    float upperTrack = 6.4f;
    float lowerTrack = -2.4f;
    Vec2 carSize{14, 1.4f};
    float lightRadius = 0.28f;
    float lightsApart = 0.7f;
    Color window{0.75f, 0.88f, 0.95f};
    Color wheel{0.15f, 0.15f, 0.18f};
    Color post{0.25f, 0.26f, 0.3f};
    float behindShade = 0.35f;
};
constexpr Station kStation;

// --- the coil (arena units) ---
struct Coil {
    Vec2 size{0.6f, 2.4f};
    int sparkSteps = 20;
    Color blue{0.3f, 0.55f, 1.0f};
    Color red{1.0f, 0.35f, 0.3f};
    Color metal{0.35f, 0.36f, 0.42f};
    Color spark{1.0f, 1.0f, 0.7f, 0.8f};
};
constexpr Coil kCoil;

constexpr float kRimDarkening = 0.5f;

// Makes the puff a pod bursts into: a trigger circle whose effector pushes movable bodies while
// the object is active. It is switched off before it gets its parts, so nothing is pushed until
// the pod's appTimeOrCol brings it up; DestroyInTime then counts burstSteps.
GameObject& burst(Scene& scene) {
    const Pods& p = kPods;
    // burstRadius is halved here: 2.6 gives a circle 1.3 arena units in radius. Collider and outer
    // drawing share the value, so the puff seen is the area that pushes.
    float radius = p.burstRadius * kDrawingScale * 0.5f;
    GameObject& puff = scene.createObject("Bouffee");
    puff.setActive(false);
    auto& area = puff.addComponent<CircleCollider>();
    // As a trigger the area overlaps bodies without blocking them; a solid circle would be one
    // more thing to bump into.
    area.setTrigger(true);
    area.setRadius(radius);
    auto& push = puff.addComponent<PointEffector>();
    push.forceMagnitude = p.burstForce;
    push.colliderMask = HazardPrefabs::kMovableMask;
    auto& look = puff.addComponent<SpriteRenderer>();
    look.sprite = std::make_shared<const Sprite>(Sprite().circle(radius, p.puff).circle(radius * 0.55f, p.puffCore));
    look.sortingLayer = HazardPrefabs::kEffectLayer;
    puff.addComponent<DestroyInTime>().timeToDesactive = p.burstSteps;
    return puff;
}

// A pool object lives at the scene root, so its sizes are world sizes; its puff is its own.
GameObject& pod(Scene& scene, const Pose& pose) {
    const Pods& p = kPods;
    float radius = p.radius * kDrawingScale;
    GameObject& o = scene.createObject("Graine");
    o.setLayer(layer::kGround);
    o.transform().setPose(pose.position.xy(), pose.rotation);
    o.addComponent<RigidBody>().setMass(p.mass);
    o.addComponent<CircleCollider>().setRadius(radius);
    Sprite look;
    look.circle(radius, p.shell);
    // Spot centres are fractions of the radius. The farthest lies at about 0.46 and is 0.18 in
    // radius itself, so the spots stay inside the shell at any pod size.
    for (Vec2 spot : {Vec2{0.35f, 0.3f}, Vec2{-0.4f, 0.1f}, Vec2{0.05f, -0.45f}}) look.circle(radius * 0.18f, p.spots, {spot * radius});
    HazardPrefabs::drawn(o, std::move(look), HazardPrefabs::kHazardLayer, arenas::shade(p.shell, kRimDarkening));
    o.addComponent<appTimeOrCol>().ObjectApparaitre = &burst(scene);
    return o;
}

Sprite trainLook(Color body) {
    const Station& s = kStation;
    Vec2 size = s.carSize;
    Sprite look;
    look.roundedBox(size, 0.3f, body);
    for (int i = 0; i < 6; ++i) {
        // Spreads six windows evenly between margins of 1.4: on a car 14 long they run from -5.6
        // to 5.6 in steps of 2.24.
        float x = -size.x / 2 + 1.4f + static_cast<float>(i) * (size.x - 2.8f) / 5;
        look.roundedBox({1.1f, 0.5f}, 0.1f, s.window, {{x, 0.2f}});
    }
    // Wheels sit at fractions of the car's length, 0.38 of 14 being 5.32 from the middle, with
    // their centres on the bottom edge so that the lower halves hang below the body.
    for (float x : {-0.38f, -0.25f, 0.25f, 0.38f}) look.circle(0.25f, s.wheel, {{x * size.x, -size.y / 2}});
    return look;
}

// `solid` settles what a train is to the fight: a solid one gets a collider and the hazards'
// drawing layer, the other has no collider and is drawn just above the far layer, so it passes
// behind without touching anyone.
GameObject& train(Scene& scene, Transform& hazards, const char* name, float track, int pauseSteps, Color body, bool solid) {
    const Station& s = kStation;
    GameObject& o = scene.createObject(name, &hazards);
    o.tag = "sol";
    o.setLayer(layer::kGround);
    // The start has to be the left end, because the first run goes right; from another place the
    // whole shuttle would be shifted.
    o.transform().setLocalPosition(Vec2{-s.reach, track});
    // Kinematic, so neither gravity nor a collision takes the train off its track.
    o.addComponent<RigidBody>().setType(BodyType::Kinematic);
    if (solid) o.addComponent<BoxCollider>().setSize(s.carSize);
    int sortingLayer = solid ? HazardPrefabs::kHazardLayer : HazardPrefabs::kFarSortingLayer + 1;
    HazardPrefabs::drawn(o, trainLook(body), sortingLayer, arenas::shade(body, kRimDarkening));
    auto& run = o.addComponent<MovibleObject>();
    run.Moove1 = Vec2{s.speed * kDrawingScale, 0};
    run.Moove2 = run.Moove1 * -1;
    // Steps for one crossing at 50 steps a second: 2 * 80 / 20 is 8 seconds, hence 400. Both runs
    // need the same count, or the train would drift a little further with each round trip.
    run.time1Max = run.time2Max = static_cast<int>(2 * s.reach / s.speed * 50);
    run.timePauseMax = pauseSteps;
    return o;
}

GameObject& light(Scene& scene, GameObject& post, const char* name, float y) {
    GameObject& o = scene.createObject(name, &post.transform());
    o.transform().setLocalPosition(Vec2{0, y});
    auto& r = o.addComponent<SpriteRenderer>();
    // White, so that the renderer's colour shows unaltered and the light can change by tint alone,
    // without a second sprite.
    r.sprite = std::make_shared<const Sprite>(Sprite().circle(kStation.lightRadius, {1, 1, 1}));
    r.color = GareManager::kAway;
    r.sortingLayer = HazardPrefabs::kHazardLayer + 1;
    return o;
}

}  // namespace

void MachineHazards::burstPods(GameObject& at, const Palette&) {
    const Pods& p = kPods;
    auto& spawner = at.addComponent<Createrrain>();
    // The limits are world coordinates worked out once from where `at` stands now, so it must
    // already be in place. With `at` at the origin, pods appear between -8 and 8 across and 3.2 to
    // 4.4 up, in arena units.
    Vec2 origin = at.transform().position().xy();
    spawner.MinPosition = origin.x - p.halfRange * kDrawingScale;
    spawner.MaxPosition = origin.x + p.halfRange * kDrawingScale;
    spawner.hauteurObjectmin = origin.y + p.lowest * kDrawingScale;
    spawner.hauteurObjectmax = origin.y + p.highest * kDrawingScale;
    spawner.TimeDepartBloc = p.firstSeconds;
    spawner.fireTime = p.everySeconds;
    spawner.pooledAmount = p.pool;
    // The spawner receives the function rather than an object, so each pod it makes comes with its
    // own puff.
    spawner.bloc = pod;
}

// The trains hang from the hazards' root because their tracks are measured from the arena's
// middle. Only the post and its lights belong to `at`, so moving the post leaves the tracks alone.
void MachineHazards::station(Scene& scene, Transform& hazards, GameObject& at, const Palette& palette) {
    const Station& s = kStation;
    GameObject& upper = train(scene, hazards, "Train1", s.upperTrack, s.pauseSteps, palette.propSecond, true);
    GameObject& lower = train(scene, hazards, "Train2", s.lowerTrack, s.lowerPauseSteps,
                              arenas::shade(palette.propSecond, s.behindShade), false);
    Sprite post;
    // The post is 1.7 tall and centred 0.7 up, so it spans -0.15 to 1.55 and carries the lights at
    // 0.7 and 1.4.
    post.roundedBox({0.25f, s.lightsApart * 2 + 0.3f}, 0.08f, s.post, {{0, s.lightsApart}});
    HazardPrefabs::drawn(at, std::move(post), HazardPrefabs::kHazardLayer, arenas::shade(s.post, kRimDarkening));
    auto& alarm = at.addComponent<GareManager>();
    alarm.Train1 = &upper;
    alarm.Train2 = &lower;
    alarm.AlarmeHaut = &light(scene, at, "AlarmeHaut", s.lightsApart * 2);
    alarm.AlarmeBas = &light(scene, at, "AlarmeBas", s.lightsApart);
}

void MachineHazards::coil(Scene& scene, GameObject& at) {
    const Coil& c = kCoil;
    // The side comes from the local position, so `at` must be placed under its parent before this
    // call; exactly 0 counts as red. One flag picks both layer and colour, which keeps the coil's
    // look and its side in agreement.
    bool blueSide = at.transform().localPosition().x < 0;
    GameObject& o = scene.createObject("Bobine", &at.transform());
    o.setLayer(blueSide ? layer::kBlueWeapon : layer::kRedWeapon);
    // Raised by half its height, 1.2 of 2.4, so that the foot stands on `at`'s origin.
    o.transform().setLocalPosition(Vec2{0, c.size.y / 2});
    o.addComponent<RigidBody>().setType(BodyType::Kinematic);
    auto& area = o.addComponent<BoxCollider>();
    area.setSize(c.size);
    area.setTrigger(true);
    Color charge = blueSide ? c.blue : c.red;
    Sprite look;
    look.roundedBox({c.size.x * 0.45f, c.size.y}, 0.08f, c.metal);
    for (int i = 0; i < 5; ++i) {
        // Five bands climb from -0.84 to 0.792 in steps of 0.408, which leaves them just clear of
        // the knob at 1.2.
        look.roundedBox({c.size.x, 0.16f}, 0.07f, charge, {{0, -c.size.y * 0.35f + static_cast<float>(i) * c.size.y * 0.17f}});
    }
    look.circle(c.size.x * 0.45f, charge, {{0, c.size.y / 2}});
    HazardPrefabs::drawn(o, std::move(look), HazardPrefabs::kHazardLayer, arenas::shade(c.metal, kRimDarkening));

    GameObject& spark = scene.createObject("Etincelle", &o.transform());
    // The coil is the parent and its origin is its centre, so half the height puts the spark on
    // the knob.
    spark.transform().setLocalPosition(Vec2{0, c.size.y / 2});
    auto& flash = spark.addComponent<SpriteRenderer>();
    flash.sprite = std::make_shared<const Sprite>(
        Sprite().circle(c.size.x * 1.4f, c.spark.withAlpha(0.35f)).circle(c.size.x * 0.7f, c.spark));
    flash.sortingLayer = HazardPrefabs::kEffectLayer;
    spark.addComponent<DestroyInTime>().timeToDesactive = c.sparkSteps;
    spark.setActive(false);

    auto& stun = o.addComponent<disemblr>();
    stun.EffetLier = &spark;
    stun.PowerAbility = Synth::buildShared(MechanicsSounds::electricity());
}

}  // namespace ka
