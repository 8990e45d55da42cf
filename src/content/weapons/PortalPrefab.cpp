#include "content/weapons/PortalPrefab.h"

#include <limits>
#include <memory>
#include "content/GameLayers.h"
#include "content/weapons/MechanicsSounds.h"
#include "platform/GameObject.h"
#include "platform/Scene.h"
#include "platform/audio/Synth.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CircleCollider.h"
#include "platform/physics/RigidBody.h"
#include "platform/render/SpriteRenderer.h"
#include "weapons/mechanics/Portal.h"
#include "weapons/mechanics/PortalGun.h"

namespace ka {
namespace {

constexpr float kHalfHeight = 1.8f;
constexpr float kHalfWidth = 0.65f;
constexpr int kRingPoints = 40;
// In front of the fighters, so that one passing looks swallowed.
constexpr int kPortalOrder = 20;
// A shot portal loses its speed over about half a second, about a dozen units out.
constexpr float kGlideDrag = 2.5f;
constexpr Color kClosedTint{0.22f, 0.22f, 0.26f, 0.85f};
constexpr Color kClosedBar{0.55f, 0.55f, 0.60f};

// The gun's portals stay open twelve seconds; a shot leaves at about 28 units a second (pool
// portals weigh 0.5), along the barrel, which is the gun's +x: hence the negative speed.
constexpr int kShotPortalLife = 600;
constexpr float kShotSpeed = -14;
// The gun is pushed ahead along the aim at about eight times its weight.
constexpr float kGunHandlingPerKilogram = 8 * 9.81f;

// Arena portals: violet and green, the colours of neither fighter.
constexpr Color kArenaA{0.62f, 0.30f, 0.95f};
constexpr Color kArenaALight{0.85f, 0.70f, 1.0f};
constexpr Color kArenaB{0.20f, 0.85f, 0.45f};
constexpr Color kArenaBLight{0.70f, 1.0f, 0.80f};

std::vector<Vec2> oval(float halfWidth, float halfHeight) {
    std::vector<Vec2> points;
    for (int i = 0; i <= kRingPoints; ++i) {
        Vec2 unit = rotate({1, 0}, 360.0f * static_cast<float>(i) / kRingPoints);
        points.push_back({unit.x * halfWidth, unit.y * halfHeight});
    }
    return points;
}

Sprite closedLook() {
    Sprite s;
    s.polygon(oval(kHalfWidth * 0.9f, kHalfHeight * 0.92f), kClosedTint);
    for (float y : {-0.9f, 0.0f, 0.9f}) s.capsule({-kHalfWidth * 0.45f, y}, {kHalfWidth * 0.45f, y}, 0.07f, kClosedBar);
    return s;
}

GameObject& closedCover(Scene& scene, GameObject& portal) {
    GameObject& cover = scene.createObject("PortalFermer", &portal.transform());
    cover.transform().setLocalPosition(Vec3{0, 0, -0.01f});
    auto& r = cover.addComponent<SpriteRenderer>();
    r.sprite = std::make_shared<const Sprite>(closedLook());
    r.sortingOrder = kPortalOrder + 1;
    return cover;
}

void clearanceRing(Scene& scene, GameObject& portal) {
    GameObject& ring = scene.createObject("Bord", &portal.transform());
    // The ghost layer meets the arena and nothing of the fighters.
    ring.setLayer(layer::kGhost);
    ring.addComponent<CircleCollider>().setRadius(PortalPrefab::kClearance);
}

GameObject& arenaPortal(Scene& scene, Transform* parent, const char* name, Vec2 at, Color rim, Color core) {
    GameObject& o = scene.createObject(name, parent);
    o.transform().setLocalPosition(Vec3{at, 0});
    auto& trigger = o.addComponent<BoxCollider>();
    trigger.setSize(PortalPrefab::kTriggerSize);
    trigger.setTrigger(true);
    WeaponPalette palette;
    palette.side = rim;
    palette.sideLight = core;
    auto& r = o.addComponent<SpriteRenderer>();
    r.sprite = std::make_shared<const Sprite>(PortalPrefab::look(palette));
    r.sortingOrder = kPortalOrder;
    PortalPrefab::fit(o, std::numeric_limits<int>::max(), false);
    return o;
}

}  // namespace

Sprite PortalPrefab::look(const WeaponPalette& c) {
    Sprite s;
    s.polygon(oval(kHalfWidth, kHalfHeight), c.side.withAlpha(0.55f));
    s.polygon(oval(kHalfWidth * 0.78f, kHalfHeight * 0.88f), c.sideLight);
    s.polygon(oval(kHalfWidth * 0.5f, kHalfHeight * 0.7f), c.white.withAlpha(0.85f));
    s.stroke(oval(kHalfWidth, kHalfHeight), 0.08f, c.side);
    return s;
}

Portal& PortalPrefab::fit(GameObject& portal, int life, bool flies) {
    Scene& scene = portal.scene();
    // The default layer meets both fighters: either may walk through any portal.
    portal.setLayer(layer::kDefault);
    if (auto* r = portal.getComponent<SpriteRenderer>()) r->sortingOrder = kPortalOrder;
    auto& p = portal.addComponent<Portal>();
    p.timeToDesactive = life;
    p.PortalFermer = &closedCover(scene, portal);
    p.PowerAbility1 = Synth::buildShared(MechanicsSounds::portalPassage());
    if (flies) {
        auto& body = *portal.getComponent<RigidBody>();
        body.setGravityScale(0);
        body.setLinearDrag(kGlideDrag);
        body.setFreezeRotation(true);
        clearanceRing(scene, portal);
    }
    return p;
}

void PortalPrefab::link(Portal& a, Portal& b) {
    a.AutrePortal = &b.gameObject();
    b.AutrePortal = &a.gameObject();
}

void PortalPrefab::armGun(PortalGun& gun, const std::vector<GameObject*>& portals) {
    Portal& first = fit(*portals.at(0), kShotPortalLife, true);
    Portal& second = fit(*portals.at(1), kShotPortalLife, true);
    link(first, second);
    gun.SuperBullet1 = &first.gameObject();
    gun.SuperBullet2 = &second.gameObject();
    gun.Speed = kShotSpeed;
    gun.PowerAbility1 = Synth::buildShared(MechanicsSounds::portalShot(0));
    gun.PowerAbility2 = Synth::buildShared(MechanicsSounds::portalShot(1));
    if (const RigidBody* body = gun.gameObject().getComponent<RigidBody>()) {
        gun.control.maniment = body->mass() * kGunHandlingPerKilogram;
    }
}

std::array<GameObject*, 2> PortalPrefab::arenaPair(Scene& scene, Transform* parent, Vec2 a, Vec2 b) {
    GameObject& first = arenaPortal(scene, parent, "Portail A", a, kArenaA, kArenaALight);
    GameObject& second = arenaPortal(scene, parent, "Portail B", b, kArenaB, kArenaBLight);
    link(*first.getComponent<Portal>(), *second.getComponent<Portal>());
    return {&first, &second};
}

}  // namespace ka
