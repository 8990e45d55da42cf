/*
 * Assembles the survival creature as one scene object: a round physics body with a drawn look, two
 * child objects for its open and knocked-out eyes, a PlayerDirection that flies it, and an Ai_HP
 * that is handed the flight, both eye objects and the players' bars. The look helpers scale their
 * shapes by kRadius, which also sizes the collider, so drawing and physics stay in step. build()
 * assembles a creature at once, while creature() keeps the two bars for a Template that does so
 * when it is run.
 */
#include "content/SurvivalCreature.h"

#include <climits>
#include <memory>
#include "content/GameLayers.h"
#include "fighter/Ai_HP.h"
#include "fighter/PlayerDirection.h"
#include "platform/GameObject.h"
#include "platform/physics/CircleCollider.h"
#include "platform/physics/RigidBody.h"
#include "platform/render/SpriteRenderer.h"
#include "state/barre.h"

namespace ka {
namespace {

// --- the look: drawn facing +x, mirror-symmetric about its travel so that it may turn freely ---
constexpr Color kBody{0.32f, 0.16f, 0.42f};
constexpr Color kWing{0.22f, 0.10f, 0.30f};
constexpr Color kRim{0.10f, 0.05f, 0.14f};
constexpr Color kEyeWhite{1, 1, 1};
constexpr Color kPupil{0.9f, 0.15f, 0.2f};
constexpr Color kDeadMark{0.95f, 0.95f, 0.95f};
constexpr int kCreatureLayer = 2;
constexpr float kRimWidth = 0.07f;
constexpr float kMass = 1.2f;
constexpr float kDrag = 1;

// The wings go in before the disc so that the disc hides their roots: (-0.2r, 0.4r) lies about
// 0.45r from the centre. Their tips, at (-1.125, ±1.05) for r = 0.75, reach past the circle
// collider and so touch nothing.
SpritePtr bodyLook() {
    float r = SurvivalCreature::kRadius;
    Sprite look;
    for (float side : {1.0f, -1.0f}) {
        look.polygon({{-0.2f * r, 0.4f * r * side}, {-1.5f * r, 1.4f * r * side}, {-1.1f * r, 0.7f * r * side},
                      {-1.6f * r, 0.5f * r * side}, {-0.7f * r, 0.1f * r * side}},
                     kWing);
    }
    look.circle(r, kBody);
    return std::make_shared<const Sprite>(std::move(look));
}

SpritePtr eyesLook() {
    float r = SurvivalCreature::kRadius;
    Sprite look;
    for (float side : {1.0f, -1.0f}) {
        look.circle(0.28f * r, kEyeWhite, {{0.35f * r, 0.3f * r * side}});
        look.circle(0.13f * r, kPupil, {{0.45f * r, 0.3f * r * side}});
    }
    return std::make_shared<const Sprite>(std::move(look));
}

// A cross for each eye; with r = 0.75 its arms reach s = 0.12 either way from (0.3, ±0.225).
SpritePtr deadEyesLook() {
    float r = SurvivalCreature::kRadius;
    float s = 0.16f * r;
    Sprite look;
    for (float side : {1.0f, -1.0f}) {
        Vec2 c{0.4f * r, 0.3f * r * side};
        look.capsule(c + Vec2{-s, -s}, c + Vec2{s, s}, 0.05f, kDeadMark);
        look.capsule(c + Vec2{-s, s}, c + Vec2{s, -s}, 0.05f, kDeadMark);
    }
    return std::make_shared<const Sprite>(std::move(look));
}

// Parented to the creature so that the eyes travel and turn with it, and sorted one layer above
// the body, which would otherwise cover them.
GameObject& eyes(Scene& scene, GameObject& creature, const char* name, SpritePtr look) {
    GameObject& o = scene.createObject(name, &creature.transform());
    auto& r = o.addComponent<SpriteRenderer>();
    r.sprite = std::move(look);
    r.sortingLayer = kCreatureLayer + 1;
    return o;
}

}  // namespace

GameObject& SurvivalCreature::build(Scene& scene, const Pose& pose, Ref<barre> player, Ref<barre> partner) {
    GameObject& o = scene.createObject("Creature");
    o.setLayer(layer::kRedBody);
    o.transform().setPosition(pose.position);
    auto& body = o.addComponent<RigidBody>();
    body.setMass(kMass);
    // Without gravity the creature holds its height when nothing drives it, and the drag wears off
    // leftover speed.
    body.setGravityScale(0);
    body.setLinearDrag(kDrag);
    o.addComponent<CircleCollider>().setRadius(kRadius);
    auto& look = o.addComponent<SpriteRenderer>();
    look.sprite = bodyLook();
    look.setOutline(kRimWidth, kRim);
    look.sortingLayer = kCreatureLayer;
    GameObject& open = eyes(scene, o, "yeuxNormal", eyesLook());
    GameObject& dead = eyes(scene, o, "yeuxMort", deadEyesLook());
    dead.setActive(false);

    auto& flight = o.addComponent<PlayerDirection>();
    flight.rb = &body;
    flight.AiMaster = true;
    flight.PlayerOneOrTwo = true;
    flight.speed = kStartSpeed;
    // A flier is never on the ground, yet it climbs as freely as it dives.
    flight.ColTime = INT_MAX / 2;

    auto& life = o.addComponent<Ai_HP>();
    life.MouvementAi = &flight;
    life.yeuxNormal = &open;
    life.yeuxMort = &dead;
    life.JoueurVIe = player;
    life.JoueurVIe2 = partner;
    return o;
}

// The lambda copies both Refs, so the Template may outlive this call; running it again builds
// another creature tied to the same bars.
Template SurvivalCreature::creature(Ref<barre> player, Ref<barre> partner) {
    return [player, partner](Scene& scene, const Pose& pose) -> GameObject& { return build(scene, pose, player, partner); };
}

}  // namespace ka
