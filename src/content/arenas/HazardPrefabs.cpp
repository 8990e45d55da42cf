/*
 * Builds the hazards listed in an arena definition out of scene objects, colliders, sprites and
 * behaviour components. HazardPrefabs::build looks each name up in kKinds, fills a Place and calls
 * the row's builder, first creating an object at the hazard's point for the kinds that need one.
 * Block-like kinds start from an ArenaBuilder block and add to it; the others compose their own
 * objects. The two spawners get a factory for their pool, while mine, bomb and mound get pointers
 * to parts prepared inactive. The constants at the top hold the tuning.
 */
#include "content/arenas/HazardPrefabs.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include "arena/BlockDes.h"
#include "arena/Createrrain.h"
#include "arena/DestroyInTime.h"
#include "arena/MeteoreApparition.h"
#include "arena/Montagne.h"
#include "arena/MontagneApp.h"
#include "arena/MovibleObject.h"
#include "arena/Parralax.h"
#include "arena/PropulseurPosition.h"
#include "arena/TimeBomb.h"
#include "arena/Trap.h"
#include "arena/banana.h"
#include "arena/blockrepul.h"
#include "arena/chutebloc.h"
#include "arena/waveModulation.h"
#include "content/DrawingScale.h"
#include "content/GameLayers.h"
#include "content/HitSounds.h"
#include "content/arenas/ArenaBuilder.h"
#include "content/arenas/ArenaProps.h"
#include "content/arenas/HazardKinds.h"
#include "content/arenas/HazardSounds.h"
#include "content/arenas/MachineHazards.h"
#include "content/weapons/AbilitySounds.h"
#include "content/weapons/PortalPrefab.h"
#include "fighter/explosion.h"
#include "platform/Log.h"
#include "platform/Scene.h"
#include "platform/physics/AreaEffector.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CircleCollider.h"
#include "platform/physics/PointEffector.h"
#include "platform/physics/RigidBody.h"
#include "platform/render/Line.h"
#include "platform/render/Particles.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/TextLabel.h"

namespace ka {
namespace {

using arenas::ArenaDefinition;
using arenas::Block;
using arenas::HazardAnchor;
using arenas::HazardKind;
using arenas::HazardKinds;
using arenas::Palette;
using arenas::Surface;

// The water behind the banks.
constexpr int kHazardLayer = HazardPrefabs::kHazardLayer;
constexpr int kFarSortingLayer = HazardPrefabs::kFarSortingLayer;
// Between the far layer at -6 and the hazards at -2, so the water covers the skyline and the
// hazards cover the water.
constexpr int kWaterLayer = -4;
constexpr int kEffectLayer = HazardPrefabs::kEffectLayer;
constexpr float kRim = 0.08f;
// An amount for arenas::shade: being above zero, it pushes the rim toward black.
constexpr float kRimDarkening = 0.55f;
constexpr std::uint32_t kMovableMask = HazardPrefabs::kMovableMask;

// --- falling blocks (arena units, the spawner's place as origin) ---
struct FallingBlocks {
    float halfRange = 9;
    float lowest = 0;
    float highest = 2.5f;
    float firstSeconds = 4;
    float everySeconds = 5;
    int pool = 3;
    float size = 1.1f;
    float mass = 4;
    // Counted in steps, not seconds. At the 50 steps a second that buildShuttle reckons with, 350
    // steps are 7 seconds, longer than the 5 seconds between two blocks, so two can be out at
    // once.
    int lifeSteps = 350;
};
constexpr FallingBlocks kFallingBlocks;

// --- meteors ---
struct Meteors {
    float halfRange = 9;
    float everySeconds = 4;
    int pool = 3;
    float radius = 0.55f;
    float mass = 6;
    // At 50 steps a second this is 6 seconds, against one meteor every 4 seconds; a longer life or
    // a shorter interval asks for a larger pool.
    int lifeSteps = 300;
    Color core{1.0f, 0.55f, 0.15f};
    Color crust{0.45f, 0.25f, 0.2f};
    Color trail{1.0f, 0.8f, 0.3f, 0.9f};
};
constexpr Meteors kMeteors;

// --- the mine and its blast ---
struct Mine {
    float radius = 0.42f;
    Color shell{0.25f, 0.26f, 0.3f};
    Color armed{1.0f, 0.2f, 0.1f, 1};
    float blastRadius = 0.12f;
    int blastSteps = 16;
    Color blast{1.0f, 0.75f, 0.25f, 0.75f};
};
constexpr Mine kMine;

// --- the countdown bomb: knocked about until its seconds run out ---
struct CountdownBomb {
    float radius = 0.45f;
    float mass = 3;
    float friction = 0.6f;
    int blastSteps = 10;
    // Four times the bomb's own radius of 0.45. It sizes both the pushing area and the drawn fire,
    // so the two stay in agreement.
    float blastRadius = 1.8f;
    float blastForce = 900;
    Color fireCore{1.0f, 0.85f, 0.35f, 0.9f};
    Color fireRim{1.0f, 0.4f, 0.1f, 0.7f};
    float fontSize = 0.42f;
    Color shell{0.16f, 0.16f, 0.2f};
    Color face{0.95f, 0.93f, 0.85f};
    Color band{0.85f, 0.15f, 0.12f};
    Color digits{0.85f, 0.1f, 0.08f};
    Color fuse{0.55f, 0.4f, 0.25f};
    Color spark{1.0f, 0.8f, 0.2f};
};
constexpr CountdownBomb kCountdownBomb;

// --- the banana peel: thin, lying on the ground where it was dropped ---
struct Peel {
    Vec2 size{1.0f, 0.1f};
    // The victim's torso is spun this hard (a torque), one way or the other.
    float spin = 250;
    Color skin{1.0f, 0.86f, 0.2f};
    Color inside{1.0f, 0.96f, 0.7f};
    Color tip{0.35f, 0.25f, 0.1f};
};
constexpr Peel kPeel;

// --- moving platforms ---
struct Shuttle {
    float legSeconds = 2.5f;
    // Steps, unlike legSeconds above: 60 steps are 1.2 seconds at 50 a second.
    int pauseSteps = 60;
    Color stripe{1.0f, 0.85f, 0.2f};
};
constexpr Shuttle kShuttle;

// --- bumpers and breakable blocks ---
constexpr float kBumperBounciness = 1.1f;
constexpr Color kBumperLook{0.75f, 1.0f, 1.0f};
constexpr Color kCrackColour{0.25f, 0.2f, 0.2f, 0.6f};

// --- the far layer: a silhouette band that drifts with the camera at half its speed ---
struct FarLayer {
    float speed = -25;
    float width = 90;
    Color shade{0.8f, 0.8f, 0.85f, 0.4f};
};
constexpr FarLayer kFarLayer;

// --- water whose width breathes ---
struct Water {
    float spriteWidth = 100;
    // A factor on spriteWidth, not a width: 100 * 0.04 makes the water 4 units wide at the start.
    float startScale = 0.04f;
    float height = 9;
    Color body{0.25f, 0.45f, 0.55f, 0.9f};
    Color crest{0.7f, 0.9f, 1.0f, 0.9f};
};
constexpr Water kWater;

// --- the vent that lifts whoever stands over it ---
struct Vent {
    float reach = 2.4f;
    float force = 45;
    float base = 0.5f;
};
constexpr Vent kVent;

// --- how every thruster looks and how wide it pushes ---
constexpr float kThrusterWidth = 1.4f;
constexpr Color kThrusterMetal{0.45f, 0.48f, 0.55f};
constexpr Color kThrusterJet{0.85f, 1.0f, 1.0f, 0.95f};

// --- the mound seed and the mound ---
struct Mound {
    float seedRadius = 0.3f;
    float growth = 0.12f;
    float damping = 16;
    float heightToWidth = 0.8f;
    int pushSteps = 12;
    float push = 60;
};
constexpr Mound kMound;

// Lets the builders in this unnamed namespace use the public helper by its short name; the rim
// width and the sprite's ownership are settled there alone.
SpriteRenderer& drawn(GameObject& o, Sprite look, int layer, Color rim) { return HazardPrefabs::drawn(o, std::move(look), layer, rim); }

// A pool object lives at the scene root, so its sizes are world sizes.
GameObject& fallingCrate(Scene& scene, const Pose& pose, const Palette& palette) {
    float side = kFallingBlocks.size * kDrawingScale;
    GameObject& o = scene.createObject("Bloc");
    o.tag = "sol";
    o.setLayer(layer::kGround);
    o.transform().setPose(pose.position.xy(), pose.rotation);
    auto& body = o.addComponent<RigidBody>();
    body.setMass(kFallingBlocks.mass);
    o.addComponent<BoxCollider>().setSize({side, side});
    Sprite look;
    look.roundedBox({side, side}, 0.12f, palette.ledge);
    // Two bars between opposite corners, each ending at 36% of the side from the centre, cross
    // into an X that stays inside the box.
    look.capsule({-side * 0.36f, -side * 0.36f}, {side * 0.36f, side * 0.36f}, 0.07f, arenas::shade(palette.ledge, 0.3f));
    look.capsule({-side * 0.36f, side * 0.36f}, {side * 0.36f, -side * 0.36f}, 0.07f, arenas::shade(palette.ledge, 0.3f));
    drawn(o, std::move(look), kHazardLayer, arenas::shade(palette.ledge, kRimDarkening));
    o.addComponent<DestroyInTime>().timeToDesactive = kFallingBlocks.lifeSteps;
    return o;
}

// Gives the spawner its range, timing and crate factory. The range is in world coordinates because
// the crates live at the scene root, so the object must already stand in its place when this runs.
void buildFallingBlocks(GameObject& at, const Palette& palette) {
    auto& spawner = at.addComponent<Createrrain>();
    Vec2 origin = at.transform().position().xy();
    // With the spawner at world x = 10 and a drawing scale of s, the crates' range runs from 10 -
    // 9s to 10 + 9s.
    spawner.MinPosition = origin.x - kFallingBlocks.halfRange * kDrawingScale;
    spawner.MaxPosition = origin.x + kFallingBlocks.halfRange * kDrawingScale;
    spawner.hauteurObjectmin = origin.y + kFallingBlocks.lowest * kDrawingScale;
    spawner.hauteurObjectmax = origin.y + kFallingBlocks.highest * kDrawingScale;
    spawner.TimeDepartBloc = kFallingBlocks.firstSeconds;
    spawner.fireTime = kFallingBlocks.everySeconds;
    spawner.pooledAmount = kFallingBlocks.pool;
    // The palette is copied into the function, which the spawner keeps and can call after this
    // builder has returned; a captured reference would depend on the arena definition living that
    // long.
    spawner.bloc = [palette](Scene& s, const Pose& pose) -> GameObject& { return fallingCrate(s, pose, palette); };
}

// The factory for one pooled meteor, also reached through fallingMeteor. Like the crate it is
// created at the scene root, so its radius is multiplied by the drawing scale here.
GameObject& meteor(Scene& scene, const Pose& pose) {
    float radius = kMeteors.radius * kDrawingScale;
    GameObject& o = scene.createObject("Meteore");
    o.setLayer(layer::kGround);
    o.transform().setPose(pose.position.xy(), pose.rotation);
    o.addComponent<RigidBody>().setMass(kMeteors.mass);
    o.addComponent<CircleCollider>().setRadius(radius);
    Sprite look;
    look.circle(radius, kMeteors.crust);
    look.circle(radius * 0.55f, kMeteors.core, {{radius * 0.15f, radius * 0.1f}});
    drawn(o, std::move(look), kHazardLayer, arenas::shade(kMeteors.crust, 0.5f));
    // The tail is a child of the meteor, so it follows the fall without any code of its own.
    GameObject& tail = scene.createObject("Traine", &o.transform());
    tail.transform().setLocalRotation(0);
    auto& trail = tail.addComponent<Particles>();
    trail.startColor = kMeteors.trail;
    trail.trailColor = {0.5f, 0.5f, 0.5f, 0};
    trail.rate = 40;
    trail.lifetime = 0.5f;
    trail.startSize = radius * 1.2f;
    trail.speed = 2;
    trail.spread = 25;
    // One layer behind the meteor, at -3, which is still in front of the water at -4.
    trail.sortingLayer = kHazardLayer - 1;
    o.addComponent<DestroyInTime>().timeToDesactive = kMeteors.lifeSteps;
    return o;
}

void buildMeteors(GameObject& at) {
    auto& spawner = at.addComponent<MeteoreApparition>();
    // Unlike the falling blocks' range, this one is handed over without the spawner's own x added:
    // it is 9 arena units to either side of zero, in world scale.
    spawner.MinPosition = -kMeteors.halfRange * kDrawingScale;
    spawner.MaxPosition = kMeteors.halfRange * kDrawingScale;
    spawner.fireTime = kMeteors.everySeconds;
    spawner.pooledAmount = kMeteors.pool;
    // This arena's sky rains meteors from the start; elsewhere only the gauntlet calls them.
    spawner.Enable = true;
    // A plain function is enough here, since a meteor's colours come from kMeteors and not from
    // the arena's palette.
    spawner.bloc = meteor;
}

// Joins the place and size from the arena file with a surface chosen by the hazard's kind, so that
// ArenaBuilder can build the hazard like any other block.
Block blockAt(Surface surface, const HazardAnchor& h) { return {surface, h.at, h.size}; }

// An ordinary ledge with cracks drawn over it; the chutebloc component added at the end supplies
// the behaviour.
void buildCrumbling(Scene& scene, Transform& hazards, const HazardAnchor& h, const Palette& palette) {
    GameObject& o = ArenaBuilder::buildBlock(scene, hazards, blockAt(Surface::Ledge, h), palette);
    o.name = h.name;
    auto& r = *o.getComponent<SpriteRenderer>();
    // The renderer holds a shared pointer to a const sprite, so the drawing cannot be changed in
    // place. It is copied, drawn on and put back as a new sprite, and whoever shares the old one
    // sees no change.
    Sprite look = *r.sprite;
    for (float x : {-0.3f, 0.05f, 0.32f}) {
        // Positions are fractions of the block's size, so the cracks fit any block, while the
        // zigzag is fixed. On a block 4 wide, x = -0.3 starts at -1.2 near the top, passes -1.08
        // at mid-height and ends at -1.25 near the bottom.
        look.stroke({{x * h.size.x, h.size.y * 0.45f}, {x * h.size.x + 0.12f, 0}, {x * h.size.x - 0.05f, -h.size.y * 0.4f}},
                    0.05f, kCrackColour);
    }
    r.sprite = std::make_shared<const Sprite>(std::move(look));
    o.addComponent<chutebloc>();
}

void buildBumper(Scene& scene, Transform& hazards, const HazardAnchor& h, const Palette& palette) {
    // A copy, so that the bumper's own colour replaces the bouncy one for this block and the
    // arena's palette stays as it was.
    Palette bright = palette;
    bright.bouncy = kBumperLook;
    GameObject& o = ArenaBuilder::buildBlock(scene, hazards, blockAt(Surface::Bouncy, h), bright);
    o.name = h.name;
    // Above 1, so a rebound gives back more speed than the impact brought. This relies on
    // buildBlock having put a BoxCollider on the block, and must come after it.
    o.getComponent<BoxCollider>()->setBounciness(kBumperBounciness);
    o.addComponent<blockrepul>();
}

void buildBreakable(Scene& scene, Transform& hazards, const HazardAnchor& h, const Palette& palette) {
    GameObject& o = ArenaBuilder::buildBlock(scene, hazards, blockAt(Surface::Ledge, h), palette);
    o.name = h.name;
    auto& breakable = o.addComponent<BlockDes>();
    // The component is handed the renderer that buildBlock made, so it acts on the block's
    // existing look and no second renderer is added.
    breakable.AppBlock = o.getComponent<SpriteRenderer>();
    breakable.Block = true;
    const auto& clash = HitSounds::clips().clash;
    // The three hit sounds are the first three clash clips, so that list must hold at least three
    // entries.
    breakable.CoupArme1 = clash[0];
    breakable.CoupArme2 = clash[1];
    breakable.CoupArme3 = clash[2];
}

// Makes two siblings under the given object: the visible mine with its Trap, and a blast that
// waits inactive. The Trap is given pointers to both, and the scene owns them.
void buildMine(Scene& scene, GameObject& at) {
    float radius = kMine.radius;
    GameObject& mine = scene.createObject("Mine", &at.transform());
    mine.setLayer(layer::kGround);
    mine.addComponent<CircleCollider>().setRadius(radius);
    Sprite look;
    look.circle(radius, kMine.shell);
    look.roundedBox({radius * 2.4f, radius * 0.5f}, 0.06f, arenas::shade(kMine.shell, -0.3f), {{0, -radius * 0.75f}});
    look.circle(radius * 0.3f, {1, 1, 1}, {{0, radius * 0.45f}});
    drawn(mine, std::move(look), kHazardLayer, arenas::shade(kMine.shell, 0.5f));
    // The mine's own light is what changes colour when it goes off.
    auto& trap = mine.addComponent<Trap>();
    // The Trap sits on the very object it is told to treat as its mine.
    trap.piege = &mine;
    trap.ColorGrenade = kMine.armed;
    trap.PowerAbility = HazardSounds::clips().mineArmed;

    // Placed beside the mine and not under it, so that whatever is done to the mine's object does
    // not pass down to the blast.
    GameObject& blast = scene.createObject("explosion", &at.transform());
    blast.setActive(false);
    auto& body = blast.addComponent<RigidBody>();
    // Kinematic, so neither gravity nor contacts move the blast.
    body.setType(BodyType::Kinematic);
    blast.addComponent<CircleCollider>().setRadius(kMine.blastRadius);
    Sprite flash;
    flash.circle(kMine.blastRadius, kMine.blast);
    flash.circle(kMine.blastRadius * 0.6f, {1, 1, 0.8f, 0.8f});
    auto& r = blast.addComponent<SpriteRenderer>();
    r.sprite = std::make_shared<const Sprite>(std::move(flash));
    r.sortingLayer = kEffectLayer;
    blast.addComponent<explosion>();
    // About a third of a second at 50 steps a second (16 / 50 = 0.32).
    blast.addComponent<DestroyInTime>().timeToDesactive = kMine.blastSteps;
    trap.Explose = &blast;
}

// A ball of fire that throws every fighter, weapon and thrown thing in it away from its centre
// for a few steps.
GameObject& countdownBlast(Scene& scene, GameObject& at) {
    // Returns the blast inactive; buildCountdownBomb passes it to the TimeBomb. The force, the
    // flash and the smoke all sit on this one object, so activating it starts them together.
    const CountdownBomb& c = kCountdownBomb;
    GameObject& blast = scene.createObject("explosion", &at.transform());
    blast.setActive(false);
    auto& area = blast.addComponent<CircleCollider>();
    // A trigger marks out the area for the effector without becoming a solid ball that bodies
    // would collide with.
    area.setTrigger(true);
    area.setRadius(c.blastRadius);
    auto& push = blast.addComponent<PointEffector>();
    push.forceMagnitude = c.blastForce;
    // The mask does not list the ground layer, on which crates, meteors, mines and the bomb itself
    // are placed.
    push.colliderMask = kMovableMask;
    Sprite flash;
    flash.circle(c.blastRadius, c.fireRim);
    flash.circle(c.blastRadius * 0.65f, c.fireCore);
    auto& r = blast.addComponent<SpriteRenderer>();
    r.sprite = std::make_shared<const Sprite>(std::move(flash));
    r.sortingLayer = kEffectLayer;
    auto& smoke = blast.addComponent<Particles>();
    smoke.startColor = c.fireCore;
    smoke.trailColor = {0.3f, 0.3f, 0.3f, 0};
    // The blast lasts 10 steps, 0.2 seconds at 50 a second, so the rate has to be high to show
    // anything: 250 * 0.2 gives about 50 puffs.
    smoke.rate = 250;
    smoke.lifetime = 0.5f;
    smoke.startSize = 0.5f;
    smoke.speed = 7;
    smoke.spread = 180;
    smoke.sortingLayer = kEffectLayer;
    // This also limits the push, which lasts as long as the blast object does. More steps would
    // throw things harder as well as show the fire longer.
    blast.addComponent<DestroyInTime>().timeToDesactive = c.blastSteps;
    return blast;
}

void buildCountdownBomb(Scene& scene, GameObject& at) {
    const CountdownBomb& c = kCountdownBomb;
    GameObject& bomb = scene.createObject("Bombe", &at.transform());
    bomb.setLayer(layer::kGround);
    // Raised by its own radius, so that the underside touches the hazard's point and the bomb does
    // not start sunk into the ground.
    bomb.transform().setLocalPosition(Vec2{0, c.radius});
    bomb.addComponent<RigidBody>().setMass(c.mass);
    auto& shape = bomb.addComponent<CircleCollider>();
    shape.setRadius(c.radius);
    shape.setFriction(c.friction);
    Sprite look;
    look.circle(c.radius, c.shell);
    // At 0.35 radii below the centre the circle reaches about 0.94 radii to each side, so ends at
    // 0.95 carry the band right to the edge.
    look.capsule({-c.radius * 0.95f, -c.radius * 0.35f}, {c.radius * 0.95f, -c.radius * 0.35f}, c.radius * 0.12f, c.band);
    // Drawn after the band, whose middle it covers: the face reaches down to 0.47 radii below the
    // centre and the band lies at 0.35.
    look.circle(c.radius * 0.55f, c.face, {{0, c.radius * 0.08f}});
    look.roundedBox({c.radius * 0.35f, c.radius * 0.3f}, 0.03f, arenas::shade(c.shell, -0.4f), {{0, c.radius}});
    look.stroke({{0, c.radius * 1.1f}, {c.radius * 0.25f, c.radius * 1.35f}, {c.radius * 0.5f, c.radius * 1.3f}},
                0.05f, c.fuse);
    look.circle(0.08f, c.spark, {{c.radius * 0.55f, c.radius * 1.3f}});
    auto& timer = bomb.addComponent<TimeBomb>();
    // Keeps the address of the renderer that drawn() adds, so the timer can work on the bomb's
    // look during the countdown.
    timer.look = &drawn(bomb, std::move(look), kHazardLayer, arenas::shade(c.shell, 0.5f));
    GameObject& count = scene.createObject("TimeBombe", &bomb.transform());
    // The same offset as the painted face, so the digits are centred on it. As a child of the
    // bomb, the label also rolls with it.
    count.transform().setLocalPosition(Vec3{0, c.radius * 0.08f, -0.01f});
    auto& label = count.addComponent<TextLabel>();
    label.fontSize = c.fontSize;
    label.bold = true;
    label.color = c.digits;
    label.sortingLayer = kHazardLayer;
    // The label shares the bomb's sorting layer, so its order within that layer has to put the
    // digits above the shell.
    label.sortingOrder = 1;
    timer.TimeBombe = &label;
    // The blast hangs under the hazard's object beside the bomb, so it neither rolls nor travels
    // with the bomb; the timer reaches it through this pointer.
    timer.Explosion = &countdownBlast(scene, at);
    timer.PowerAbility = AbilitySounds::clip("TimeBombBang", AbilitySound::Boom, 60, 431);
}

void buildPeel(Scene& scene, GameObject& at) {
    const Peel& p = kPeel;
    GameObject& peel = scene.createObject("Peau", &at.transform());
    peel.setLayer(layer::kGround);
    peel.tag = "sol";
    // Half the thickness, 0.05, puts the underside of the collider on the hazard's point.
    peel.transform().setLocalPosition(Vec2{0, p.size.y / 2});
    peel.addComponent<BoxCollider>().setSize(p.size);
    const float w = p.size.x / 2;
    Sprite look;
    // Two flaps splayed flat on the ground, a third curling up over the stalk end.
    for (float side : {-1.0f, 1.0f}) {
        // Multiplying every x by side mirrors one flap into the other. The tips end at 0.5 to each
        // side, just as wide as the collider, and the lowest points at -0.05 meet its underside.
        look.polygon({{0, 0.02f}, {side * w * 0.55f, 0.12f}, {side * w, 0.02f}, {side * w * 0.9f, -0.05f},
                      {side * w * 0.3f, -0.05f}},
                     p.skin);
        look.polygon({{side * w * 0.15f, -0.02f}, {side * w * 0.55f, 0.06f}, {side * w * 0.8f, -0.02f}}, p.inside);
        look.circle(0.035f, p.tip, {{side * w * 0.93f, -0.01f}});
    }
    // The upright flap and its stalk rise to about 0.44, far above the collider's top at 0.05.
    // That part is drawing alone, and nothing collides with it.
    look.polygon({{-w * 0.25f, 0}, {-w * 0.12f, 0.3f}, {w * 0.05f, 0.36f}, {w * 0.1f, 0.2f}, {w * 0.25f, 0}}, p.skin);
    look.polygon({{-w * 0.12f, 0.03f}, {-w * 0.04f, 0.24f}, {w * 0.06f, 0.16f}, {w * 0.12f, 0.03f}}, p.inside);
    look.capsule({w * 0.05f, 0.34f}, {w * 0.14f, 0.44f}, 0.035f, p.tip);
    // In front of the fighters' feet and the bushes, so that it is seen where it lies.
    drawn(peel, std::move(look), kEffectLayer, arenas::shade(p.skin, 0.5f));
    peel.addComponent<banana>().spin = p.spin;
}

// A ledge that runs between its place and that place plus the hazard's travel, resting in between.
// MovibleObject gets two opposite velocities and the step counts for the legs and the pause.
void buildShuttle(Scene& scene, Transform& hazards, const HazardAnchor& h, const Palette& palette) {
    GameObject& o = ArenaBuilder::buildBlock(scene, hazards, blockAt(Surface::Ledge, h), palette);
    o.name = h.name;
    auto& r = *o.getComponent<SpriteRenderer>();
    Sprite look = *r.sprite;
    look.roundedBox({h.size.x * 0.8f, 0.06f}, 0.03f, kShuttle.stripe, {{0, -h.size.y * 0.15f}});
    r.sprite = std::make_shared<const Sprite>(std::move(look));
    // Kinematic, so the platform keeps to its set velocity and does not sink under gravity or the
    // weight of those standing on it.
    o.addComponent<RigidBody>().setType(BodyType::Kinematic);
    // Seconds become physics steps at 50 a second: 2.5 * 50 = 125.
    int legSteps = static_cast<int>(kShuttle.legSeconds * 50);
    auto& platform = o.addComponent<MovibleObject>();
    // World distance divided by the leg's time. A travel of 4 arena units at scale s gives 1.6s a
    // second, which covers 4s in 2.5 seconds.
    platform.Moove1 = h.travel * (kDrawingScale / kShuttle.legSeconds);
    platform.Moove2 = platform.Moove1 * -1;
    // Both legs must last equally long: with opposite velocities, unequal times would make the
    // platform drift farther from its place on each round.
    platform.time1Max = platform.time2Max = legSteps;
    platform.timePauseMax = kShuttle.pauseSteps;
}

// A band of far shapes, tinted with the sky's first colour: towers as wide as the hazard's size
// says, or rolling hills when it gives none.
void buildFarLayer(GameObject& at, const HazardAnchor& h, Line* sky) {
    Sprite look;
    Color c = kFarLayer.shade;
    bool built = h.size.x > 0;
    for (int i = 0; i < 18; ++i) {
        // Eighteen shapes over 17 gaps put the first centre at -45 and the last at 45, about 5.3
        // apart.
        float x = -kFarLayer.width / 2 + kFarLayer.width * static_cast<float>(i) / 17;
        // A fixed pattern in place of random numbers, so the skyline is the same each time. The
        // remainder runs 0, 2, 4, 1, 3, giving heights 2.5, 4.7, 6.9, 3.6 and 5.8 before it
        // repeats.
        float height = 2.5f + static_cast<float>((i * 7) % 5) * 1.1f;
        if (built) {
            // Subtracting 1 after halving the height puts each tower's foot at y = -1, however
            // tall it is, which is the top of the base drawn below.
            look.roundedBox({h.size.x, height}, 0.1f, c, {{x, height / 2 - 1}});
        } else {
            // The radii run 2.2, 4.2, 3.2 and repeat. With centres at -1.5 the hilltops come out
            // at 0.7, 2.7 and 1.7, and the lower parts merge into the base.
            look.circle(2.2f + static_cast<float>((i * 5) % 3), c, {{x, -1.5f}});
        }
    }
    // Reaches from y = -13 up to -1 and 3 units past the outermost centres on each side, closing
    // the band beneath the shapes.
    look.roundedBox({kFarLayer.width + 6, 12}, 0, c, {{0, -7}});
    auto& r = at.addComponent<SpriteRenderer>();
    r.sprite = std::make_shared<const Sprite>(std::move(look));
    r.sortingLayer = kFarSortingLayer;
    auto& far = at.addComponent<Parralax>();
    far.Speed = kFarLayer.speed;
    // Without a sky line there is no colour to adapt to, so tinting is switched off and the band
    // keeps its own shade.
    far.AdaptColor = sky != nullptr;
    far.Background = sky;
}

void buildWater(GameObject& at) {
    Sprite look;
    float w = kWater.spriteWidth;
    // Centred half its height down, so the surface lies at the hazard's y and the water reaches 9
    // units below it. The crest shares that top edge.
    look.roundedBox({w, kWater.height}, 0, kWater.body, {{0, -kWater.height / 2}});
    look.roundedBox({w, 0.12f}, 0.06f, kWater.crest, {{0, -0.06f}});
    auto& r = at.addComponent<SpriteRenderer>();
    r.sprite = std::make_shared<const Sprite>(std::move(look));
    r.sortingLayer = kWaterLayer;
    // Stretches x alone; the depth and the thickness of the crest are untouched while the width
    // changes.
    at.transform().setLocalScale(Vec2{kWater.startScale, 1});
    at.addComponent<waveModulation>();
}

// The vent's push runs along its own x: it is laid turned a quarter up, like the survival's thrusters.
void buildVent(Scene& scene, GameObject& at) {
    HazardPrefabs::thruster(scene, &at.transform(), {kVent.reach, kVent.force, kVent.base, PropulseurPosition::kClimb});
}

// Prepares three siblings: the mound and the heave, both inactive, and a seed that is active from
// the start. The seed's MontagneApp holds pointers to the other two, so they are built first.
void buildMound(Scene& scene, GameObject& at, const Palette& palette) {
    GameObject& mound = scene.createObject("Montagne", &at.transform());
    mound.setActive(false);
    mound.tag = "sol";
    mound.setLayer(layer::kGround);
    auto& hill = mound.addComponent<BoxCollider>();
    hill.setSize({1.6f, 1});
    // Lifts the box so that its bottom is at the object's origin. Scaling the mound then raises
    // its top and leaves its foot on the ground.
    hill.setOffset({0, 0.5f});
    Sprite look;
    look.circle(1, palette.ground, {{0, 0}});
    // Fills the space under the circle's upper half, from y = -1 to 0, so the drawing is a dome on
    // a footing.
    look.roundedBox({2.2f, 1}, 0, palette.ground, {{0, -0.5f}});
    drawn(mound, std::move(look), kHazardLayer, arenas::shade(palette.ground, kRimDarkening));
    auto& grow = mound.addComponent<Montagne>();
    grow.Maxtaille = kMound.growth;
    grow.rationGrossi = kMound.damping;
    grow.rationTaille = kMound.heightToWidth;
    grow.HasSound = true;
    grow.PowerAbility = HazardSounds::clips().moundRising;

    GameObject& heave = scene.createObject("MontagneCollision", &at.transform());
    heave.setActive(false);
    auto& body = heave.addComponent<RigidBody>();
    // The heave has a body but no solid collider, so under gravity it would drop away from the
    // mound.
    body.setGravityScale(0);
    auto& area = heave.addComponent<BoxCollider>();
    area.setSize({3, 2.5f});
    // Covers from the ground up to 2.5 and 1.5 to each side, wider than the mound's 1.6, so those
    // at its edges are lifted too.
    area.setOffset({0, 1.25f});
    area.setTrigger(true);
    auto& lift = heave.addComponent<AreaEffector>();
    // This object is not turned, so the upward direction has to be given as an angle; the thruster
    // gets it from the rotation of its base.
    lift.forceAngle = 90;
    lift.forceMagnitude = kMound.push;
    lift.colliderMask = kMovableMask;
    heave.addComponent<DestroyInTime>().timeToDesactive = kMound.pushSteps;

    GameObject& seed = scene.createObject("MontagneApp", &at.transform());
    seed.setLayer(layer::kGround);
    // The centre is 0.09 above the point while the radius is 0.3, so the pebble sits 0.21 deep in
    // the ground.
    seed.transform().setLocalPosition(Vec2{0, kMound.seedRadius * 0.3f});
    seed.addComponent<CircleCollider>().setRadius(kMound.seedRadius);
    Sprite pebble;
    pebble.circle(kMound.seedRadius, arenas::shade(palette.ground, 0.2f));
    pebble.circle(kMound.seedRadius * 0.4f, palette.propSecond, {{0, kMound.seedRadius * 0.3f}});
    drawn(seed, std::move(pebble), kHazardLayer, arenas::shade(palette.ground, kRimDarkening));
    auto& app = seed.addComponent<MontagneApp>();
    app.Montagne = &mound;
    app.MontagneCollision = &heave;
}

}  // namespace

// The base climbs out of the ground it was dropped in; the column above it, a body of its own so
// that its reach into platforms overhead does not lift the base, pushes along the base's own x.
GameObject& HazardPrefabs::thruster(Scene& scene, Transform* parent, const Thruster& t) {
    GameObject& base = scene.createObject("Propulseur", parent);
    // After this quarter turn local x points up, so in all the sizes and offsets below x is height
    // and y is width.
    base.transform().setLocalRotation(90);
    auto& body = base.addComponent<RigidBody>();
    body.setGravityScale(0);
    // The force follows the base's own x, so a base that tipped over would push sideways.
    body.setFreezeRotation(true);
    auto& foot = base.addComponent<BoxCollider>();
    foot.setSize({t.base, kThrusterWidth});
    // Puts the foot wholly behind the origin, from -base to 0 along x. The column starts at 0, so
    // the two meet without overlapping.
    foot.setOffset({-t.base / 2, 0});
    foot.setTrigger(true);
    base.addComponent<PropulseurPosition>().climb = t.climb;
    Sprite look;
    look.roundedBox({t.base + 0.3f, kThrusterWidth + 0.4f}, 0.1f, kThrusterMetal, {{-t.base / 2, 0}});
    look.roundedBox({0.25f, kThrusterWidth * 0.7f}, 0.08f, kThrusterJet, {{0.1f, 0}});
    drawn(base, std::move(look), kHazardLayer, arenas::shade(kThrusterMetal, kRimDarkening));

    GameObject& column = scene.createObject("Poussee", &base.transform());
    auto& columnBody = column.addComponent<RigidBody>();
    columnBody.setGravityScale(0);
    columnBody.setFreezeRotation(true);
    auto& area = column.addComponent<BoxCollider>();
    area.setSize({t.reach, kThrusterWidth});
    // Half the reach forward, so the column runs from the mouth at 0 to the full reach: for the
    // vent, from 0 to 2.4.
    area.setOffset({t.reach / 2, 0});
    area.setTrigger(true);
    auto& push = column.addComponent<AreaEffector>();
    push.forceMagnitude = t.force;
    push.colliderMask = kMovableMask;

    GameObject& jet = scene.createObject("Jet", &base.transform());
    jet.transform().setLocalPosition(Vec2{0.2f, 0});
    // Cancels the base's 90 degrees, so the particles start from an upright frame.
    jet.transform().setLocalRotation(-90);
    auto& air = jet.addComponent<Particles>();
    air.startColor = kThrusterJet;
    air.trailColor = {1, 1, 1, 0};
    air.rate = 45;
    // The lifetime grows with the reach so that the jet shows how far the push goes. For the vent
    // it is 0.15 + 0.24 = 0.39 seconds, which at speed 6 carries the air about 2.3 units.
    air.lifetime = 0.15f + 0.1f * t.reach;
    air.startSize = 0.45f;
    air.speed = 6;
    air.spread = 12;
    air.sortingLayer = kHazardLayer - 1;
    return base;
}

namespace {

// What a hazard's builder is given: the arena's "Hazards" object, the hazard's own entry and,
// for those standing at a point, an empty object named after the kind placed there.
struct Place {
    Scene& scene;
    Transform& hazards;
    const HazardAnchor& hazard;
    const ArenaDefinition& arena;
    // Null when the scene has no such line; of the builders here, the far layer's is the one that
    // uses it.
    Line* sky;
    // Stays null for kinds whose standsAtAPoint is false; their builders work from hazard.at and
    // must not read this.
    GameObject* at = nullptr;
};

// One row of the table below. The builder is a plain function pointer, so its lambda can capture
// nothing and takes what it needs from the Place.
struct Kind {
    HazardKind kind;
    bool standsAtAPoint;
    void (*build)(Place&);
};

// The travel is an offset, not a second position: a hazard at (2, 1) with travel (10, 0) puts the
// other portal at (12, 1).
void portals(Place& p) {
    PortalPrefab::arenaPair(p.scene, &p.hazards, p.hazard.at, p.hazard.at + p.hazard.travel);
}

// A row whose builder uses p.at must say true, or it would dereference null. A kind without a row
// is reported as unknown even if HazardKinds can name it.
const Kind kKinds[] = {
    {HazardKind::Crumbling, false, [](Place& p) { buildCrumbling(p.scene, p.hazards, p.hazard, p.arena.palette); }},
    {HazardKind::Bumper, false, [](Place& p) { buildBumper(p.scene, p.hazards, p.hazard, p.arena.palette); }},
    {HazardKind::Breakable, false, [](Place& p) { buildBreakable(p.scene, p.hazards, p.hazard, p.arena.palette); }},
    {HazardKind::Shuttle, false, [](Place& p) { buildShuttle(p.scene, p.hazards, p.hazard, p.arena.palette); }},
    {HazardKind::Portal, false, portals},
    {HazardKind::FallingBlocks, true, [](Place& p) { buildFallingBlocks(*p.at, p.arena.palette); }},
    {HazardKind::Meteors, true, [](Place& p) { buildMeteors(*p.at); }},
    {HazardKind::Mine, true, [](Place& p) { buildMine(p.scene, *p.at); }},
    {HazardKind::CountdownBomb, true, [](Place& p) { buildCountdownBomb(p.scene, *p.at); }},
    {HazardKind::Peel, true, [](Place& p) { buildPeel(p.scene, *p.at); }},
    {HazardKind::FarLayer, true, [](Place& p) { buildFarLayer(*p.at, p.hazard, p.sky); }},
    {HazardKind::Water, true, [](Place& p) { buildWater(*p.at); }},
    {HazardKind::Vent, true, [](Place& p) { buildVent(p.scene, *p.at); }},
    {HazardKind::Mound, true, [](Place& p) { buildMound(p.scene, *p.at, p.arena.palette); }},
    {HazardKind::BurstPods, true, [](Place& p) { MachineHazards::burstPods(*p.at, p.arena.palette); }},
    {HazardKind::Station, true, [](Place& p) { MachineHazards::station(p.scene, p.hazards, *p.at, p.arena.palette); }},
    {HazardKind::Coil, true, [](Place& p) { MachineHazards::coil(p.scene, *p.at); }},
};

const Kind* kindNamed(std::string_view name) {
    std::optional<HazardKind> named = HazardKinds::named(name);
    for (const Kind& k : kKinds) {
        // An empty optional equals no kind, so an unknown name runs through the table and ends at
        // nullptr without a check of its own.
        if (named == k.kind) return &k;
    }
    return nullptr;
}

}  // namespace

GameObject& HazardPrefabs::fallingMeteor(Scene& scene, const Pose& pose) { return meteor(scene, pose); }

// Adds a new renderer, so it is meant for objects that have none yet; the block-based hazards
// change the one buildBlock gave them. The sprite is taken by value and moved into shared const
// storage.
SpriteRenderer& HazardPrefabs::drawn(GameObject& o, Sprite look, int sortingLayer, Color rim) {
    auto& r = o.addComponent<SpriteRenderer>();
    r.sprite = std::make_shared<const Sprite>(std::move(look));
    r.setOutline(kRim, rim);
    r.sortingLayer = sortingLayer;
    return r;
}

void HazardPrefabs::build(Scene& scene, Transform& hazards, const ArenaDefinition& arena) {
    Line* sky = nullptr;
    // Searched once for all hazards, inactive objects included. The sky must already be in the
    // scene by now, or the far layer goes untinted.
    if (GameObject* o = scene.findIncludingInactive("SwordCharge")) sky = o->getComponent<Line>();
    for (const HazardAnchor& h : arena.hazards) {
        const Kind* kind = kindNamed(h.name);
        if (!kind) {
            // A name with no kind costs that one hazard: it is logged with the arena's name and
            // the rest are still built.
            Log::warning("arena " + arena.name + ": unknown hazard " + h.name);
            continue;
        }
        // Lives for this one iteration, so a builder must not keep a reference to it in anything
        // that runs later.
        Place place{scene, hazards, h, arena, sky};
        if (kind->standsAtAPoint) {
            place.at = &scene.createObject(h.name, &hazards);
            // The position is set before the builder runs because buildFallingBlocks reads it to
            // work out its range.
            place.at->transform().setLocalPosition(h.at);
        }
        kind->build(place);
    }
}

}  // namespace ka
