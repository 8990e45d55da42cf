#include "content/weapons/GrapnelRig.h"

#include <memory>
#include "content/FighterPrefab.h"
#include "content/weapons/MechanicsSounds.h"
#include "content/weapons/WeaponTables.h"
#include "fighter/PlayerDirection.h"
#include "platform/GameObject.h"
#include "platform/Scene.h"
#include "platform/audio/Synth.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/RigidBody.h"
#include "platform/render/Line.h"
#include "platform/render/SpriteRenderer.h"
#include "weapons/mechanics/grappin.h"

namespace ka {
namespace {

// Launch impulse gain: the hook leaves at about 32 units a second.
constexpr float kShoot = 8;
// Negative: a holding hook draws the arm toward it, fast enough to lift its fighter off the floor
// across the arena in about a second and a half (and steers a flying hook a little against the
// stick, too little to feel).
constexpr float kPull = -40;
constexpr Vec2 kHookShape{0.4f, 0.3f};
constexpr Vec2 kHookShapeCentre{0.17f, 0};
constexpr float kRopeWidth = 0.07f;
constexpr Color kRopeNearArm{0.55f, 0.42f, 0.26f};
constexpr Color kRopeNearHook{0.80f, 0.68f, 0.46f};
// Just under the weapons, so that the rope leaves from inside the launcher.
constexpr int kRopeOrder = 13;

GameObject& restingHook(Scene& scene, GameObject& launcher, const SpriteRenderer& flyingLook, bool red) {
    GameObject& rest = scene.createObject("GrabStatic", &launcher.transform());
    rest.setLayer(launcher.layer());
    // Swung like any weapon while it is home, and it hurts like one.
    rest.tag = "arme";
    // The launcher is turned, not reflected: on the red side its muzzle sits across the axis.
    rest.transform().setLocalPosition(Vec3{kGrapnelMuzzle.x, red ? -kGrapnelMuzzle.y : kGrapnelMuzzle.y, 0});
    auto& shape = rest.addComponent<CapsuleCollider>();
    shape.setDirection(CapsuleCollider::Direction::Horizontal);
    shape.setSize(kHookShape);
    shape.setOffset(kHookShapeCentre);
    auto& look = rest.addComponent<SpriteRenderer>();
    look.sprite = flyingLook.sprite;
    look.flipY = flyingLook.flipY;
    look.sortingOrder = flyingLook.sortingOrder;
    look.outline = flyingLook.outline;
    return rest;
}

Line& rope(Scene& scene, GameObject& launcher) {
    GameObject& o = scene.createObject("filDuGrappin", &launcher.transform());
    o.transform().setPosition(Vec3{launcher.transform().position().xy(), grappin::kRopeDepth});
    auto& line = o.addComponent<Line>();
    line.points = {{}, {}};
    line.startWidth = line.endWidth = kRopeWidth;
    line.startColor = kRopeNearHook;
    line.endColor = kRopeNearArm;
    line.sortingOrder = kRopeOrder;
    return line;
}

}  // namespace

void rigGrapnel(grappin& hook, const std::vector<GameObject*>& pieces, FighterParts& fighter) {
    Scene& scene = hook.scene();
    GameObject& launcher = *pieces.at(1);
    const bool red = fighter.playerDirection->PlayerOneOrTwo;
    hook.bras = &fighter.frontHand->gameObject();
    hook.GrabShoot = &hook.gameObject();
    hook.GrabStatic = &restingHook(scene, launcher, *hook.gameObject().getComponent<SpriteRenderer>(), red);
    hook.filDuGrappin = &rope(scene, launcher);
    hook.shoot = kShoot;
    hook.control.speed = kPull;
    hook.control.PowerAbility = Synth::buildShared(MechanicsSounds::grapnelShot());
}

}  // namespace ka
