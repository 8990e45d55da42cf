#include "content/FighterPrefab.h"

#include <memory>
#include <vector>
#include "arena/DestroyInTime.h"
#include "content/ComputerStyles.h"
#include "content/DrawingScale.h"
#include "content/FighterSounds.h"
#include "content/HitSounds.h"
#include "content/report/FighterProbe.h"
#include "fighter/Articulation.h"
#include "fighter/BouclierAbility.h"
#include "fighter/Equilibre.h"
#include "fighter/Jambe.h"
#include "fighter/Pied.h"
#include "fighter/PlayerDirection.h"
#include "fighter/RagdollMend.h"
#include "fighter/SkinOrientation.h"
#include "fighter/skinad.h"
#include "platform/Scene.h"
#include "platform/audio/Synth.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/CircleCollider.h"
#include "platform/physics/HingeJoint.h"
#include "platform/physics/RigidBody.h"
#include "platform/render/SpriteRenderer.h"

namespace ka {
namespace {

// --- the rag doll, standing, facing right, feet at the origin ---
constexpr Vec2 scaled(Vec2 v) { return v * kDrawingScale; }
constexpr float scaled(float length) { return length * kDrawingScale; }

struct PartSpec {
    const char* name;  // empty: the side's own name for that part
    Vec2 from, to;     // the limb's bone; a head is a circle at `to`
    float radius;
    float mass;
    const char* tag;
    float depth;  // behind (+) or in front of (-) the torso
    bool circle = false;
};

enum Part { kHead, kUpperTorso, kLowerTorso, kUpperArmBack, kForearmBack, kUpperArmFront, kForearmFront,
            kThighBack, kShinBack, kThighFront, kShinFront, kPartCount };

constexpr PartSpec kParts[kPartCount] = {
    {"", {0, 1.98f}, {0, 1.98f}, 0.27f, 1.0f, "tete", -0.02f, true},
    {"", {0, 1.34f}, {0, 1.66f}, 0.15f, 4.5f, "membre", 0},
    {"", {0, 0.98f}, {0, 1.28f}, 0.14f, 1.5f, "pointfaible", 0.01f},
    {"BrasHaut 2", {0, 1.60f}, {0, 1.30f}, 0.07f, 0.7f, "membre", 0.06f},
    {"BrasBas 2", {0, 1.30f}, {0, 1.00f}, 0.065f, 0.6f, "membre", 0.06f},
    {"BrasHaut", {0, 1.60f}, {0, 1.30f}, 0.07f, 0.7f, "membre", -0.06f},
    {"BrasBas", {0, 1.30f}, {0, 1.00f}, 0.065f, 0.6f, "membre", -0.06f},
    {"Jambe 2", {0, 0.95f}, {0, 0.52f}, 0.085f, 1.5f, "membre", 0.04f},
    {"Pied 2", {0, 0.52f}, {0, 0.09f}, 0.08f, 1.2f, "membre", 0.04f},
    {"Jambe", {0, 0.95f}, {0, 0.52f}, 0.085f, 1.5f, "membre", -0.04f},
    {"Pied", {0, 0.52f}, {0, 0.09f}, 0.08f, 1.2f, "membre", -0.04f},
};

struct JointSpec {
    Part child;
    Part parent;
    Vec2 at;
    bool limited;
    float lower, upper;  // degrees
};

constexpr JointSpec kJoints[] = {
    {kHead, kUpperTorso, {0, 1.70f}, true, -35, 35},
    {kUpperTorso, kLowerTorso, {0, 1.31f}, true, -25, 25},
    {kUpperArmBack, kUpperTorso, {0, 1.60f}, false, 0, 0},
    {kForearmBack, kUpperArmBack, {0, 1.30f}, true, -150, 0},
    {kUpperArmFront, kUpperTorso, {0, 1.60f}, false, 0, 0},
    {kForearmFront, kUpperArmFront, {0, 1.30f}, true, -150, 0},
    {kThighBack, kLowerTorso, {0, 0.95f}, true, -60, 60},
    {kShinBack, kThighBack, {0, 0.52f}, true, -40, 0},
    {kThighFront, kLowerTorso, {0, 0.95f}, true, -60, 60},
    {kShinFront, kThighFront, {0, 0.52f}, true, 0, 40},
};

constexpr float kHeight = scaled(2.25f);
constexpr Vec2 kControlPointAt{0, 1.15f};
// The control point is moved every step and drags the fighter: its mass is how firmly.
constexpr float kControlPointMass = 5.0f;
// Drawn this large, a rag doll under the world's gravity falls like a slow-motion one; twice the
// pull makes it drop, jump and land like a body of its size.
constexpr float kGravityScale = 2.0f;

// Locomotion and abilities.
constexpr float kSpeed = 10.0f;             // control point, units per second
constexpr float kFootLift = 2.0f;           // Pied.puissanceJump, added to the standard lift
// The feet lift the head: hung from above, the fighter stands tall, and the lift does not
// brake the torso's stride.
constexpr Part kLiftedPart = kHead;
constexpr float kFootSideways = 0.0f;       // x of Pied.jump
constexpr float kLegTurnSpeed = 320.0f;     // Jambe.revSpeed, degrees per second
constexpr int kFrontLegState = 1, kBackLegState = 2;

// A joint whose ends are this far apart, this many steps in a row, has a part wedged somewhere:
// the fighter is put back together. A limb flung hard opens its joint for a few steps only; a
// fighter left torn can run the physics solver away until its numbers overflow.
constexpr float kTornDistance = 1.0f;
constexpr int kTornSteps = 25;

// Shield bubble: a disc whose scale is its size.
constexpr float kShieldRadiusAtScale1 = scaled(0.36f);
constexpr float kShieldGrowth = 0.45f;      // size per step
constexpr float kShieldMaxSize = 6.0f;
constexpr int kShieldLife = 140;            // steps
constexpr float kShieldFillAlpha = 0.2f;
constexpr float kShieldRimAlpha = 0.9f;
constexpr float kShieldRimWidth = 0.03f;  // at scale 1
constexpr int kShieldRimPoints = 48;

// Charge bar above the head; its scale is set while an ability charges.
constexpr Vec2 kBarAt{0, 1.02f};            // from the upper torso
constexpr float kBarCorner = 0.35f;
constexpr float kLimbFriction = 0.6f;
constexpr float kOutlineMargin = 0.045f;
constexpr Color kOutlineColor{0.08f, 0.08f, 0.10f};
constexpr Color kEyeWhite{1, 1, 1};
constexpr Color kPupil{0.08f, 0.08f, 0.12f};

std::string partName(const FighterSide& side, Part p) {
    switch (p) {
        case kHead: return side.head;
        case kUpperTorso: return side.upperTorso;
        case kLowerTorso: return side.lowerTorso;
        default: return kParts[p].name;
    }
}

Vec2 centreOf(const PartSpec& p) { return scaled((p.from + p.to) * 0.5f); }

// Limbs and head are drawn white and tinted with the skin colour, which the game changes.
Sprite limbSprite(const PartSpec& p) {
    Vec2 c = centreOf(p);
    if (p.circle) return Sprite().circle(scaled(p.radius), Color{1, 1, 1});
    return Sprite().capsule(scaled(p.from) - c, scaled(p.to) - c, scaled(p.radius), Color{1, 1, 1});
}

// The eyes look to the right; they are mirrored when the fighter faces left.
Sprite faceSprite(const PartSpec& p) {
    float r = scaled(p.radius);
    return Sprite()
        .circle(r * 0.22f, kEyeWhite, {{r * 0.38f, r * 0.18f}})
        .circle(r * 0.11f, kPupil, {{r * 0.46f, r * 0.18f}})
        .circle(r * 0.2f, kEyeWhite, {{r * 0.02f, r * 0.2f}})
        .circle(r * 0.1f, kPupil, {{r * 0.1f, r * 0.2f}});
}

SpriteRenderer& addSprites(GameObject& o, const PartSpec& p, Color skin, int order) {
    Sprite s = limbSprite(p);
    auto& r = o.addComponent<SpriteRenderer>();
    r.color = skin;
    r.sortingOrder = order;
    GameObject& outline = o.scene().createObject("Outline", &o.transform());
    outline.addComponent<Articulation>();
    auto& ro = outline.addComponent<SpriteRenderer>();
    // Drawn white and tinted dark, so that the outline colour can be changed by its tint.
    ro.sprite = std::make_shared<const Sprite>(s.grown(scaled(kOutlineMargin), Color{1, 1, 1}));
    ro.color = kOutlineColor;
    ro.sortingOrder = order - 1;
    r.sprite = std::make_shared<const Sprite>(std::move(s));
    return r;
}

GameObject& buildShield(Scene& scene, const FighterSide& side, GameObject& root) {
    GameObject& shield = scene.createObject("Bouclier", &root.transform());
    shield.setLayer(side.weaponLayer);
    shield.transform().setLocalPosition(Vec3{0, 0, -0.2f});
    auto& body = shield.addComponent<RigidBody>();
    body.setType(BodyType::Kinematic);
    shield.addComponent<CircleCollider>().setRadius(kShieldRadiusAtScale1);
    auto& look = shield.addComponent<SpriteRenderer>();
    std::vector<Vec2> rim;
    for (int i = 0; i <= kShieldRimPoints; ++i) {
        rim.push_back(rotate({kShieldRadiusAtScale1, 0}, 360.0f * static_cast<float>(i) / kShieldRimPoints));
    }
    look.sprite = std::make_shared<const Sprite>(
        Sprite()
            .circle(kShieldRadiusAtScale1, side.accent.withAlpha(kShieldFillAlpha))
            .stroke(rim, kShieldRimWidth, side.accent.withAlpha(kShieldRimAlpha))
            .circle(kShieldRadiusAtScale1 * 0.22f, Color{1, 1, 1, 0.4f},
                    {{-kShieldRadiusAtScale1 * 0.45f, kShieldRadiusAtScale1 * 0.45f}}));
    look.sortingOrder = 30;
    auto& bubble = shield.addComponent<BouclierAbility>();
    bubble.sizeMax = kShieldMaxSize;
    bubble.growFactor = kShieldGrowth;
    shield.addComponent<DestroyInTime>().timeToDesactive = kShieldLife;
    shield.setActive(false);
    return shield;
}

SpriteRenderer& buildChargeBar(Scene& scene, const FighterSide& side, GameObject& torso) {
    GameObject& bar = scene.createObject("AbilityBarre", &torso.transform());
    bar.transform().setLocalPosition(Vec3{scaled(kBarAt), -0.3f});
    bar.transform().setLocalScale(Vec3{0, 0, 0});
    auto& r = bar.addComponent<SpriteRenderer>();
    r.sprite = std::make_shared<const Sprite>(Sprite().roundedBox({1, 1}, kBarCorner, side.accent));
    r.sortingOrder = 40;
    return r;
}

void attachLocomotion(const FighterSide& side, RigidBody* const* bodies, FighterParts& parts) {
    PlayerDirection& pd = *parts.playerDirection;
    for (Part torso : {kUpperTorso, kLowerTorso}) {
        bodies[torso]->gameObject().addComponent<Equilibre>();
    }
    const Part thighs[2] = {kThighFront, kThighBack};
    const Part shins[2] = {kShinFront, kShinBack};
    const int states[2] = {kFrontLegState, kBackLegState};
    for (int i = 0; i < 2; ++i) {
        auto& leg = bodies[thighs[i]]->gameObject().addComponent<Jambe>();
        leg.jambe2 = &bodies[thighs[1 - i]]->gameObject();
        leg.rb = bodies[thighs[i]];
        leg.DirectionBras = &pd.gameObject();
        leg.revSpeed = kLegTurnSpeed;
        leg.pied = &bodies[shins[i]]->gameObject();
        leg.state = states[i];
        auto& foot = bodies[shins[i]]->gameObject().addComponent<Pied>();
        foot.rg = bodies[kLiftedPart];
        foot.puissanceJump = kFootLift;
        foot.jump = {kFootSideways * side.facing, 0};
        foot.DirectionJoueur = &pd;
    }
    GameObject& head = bodies[kHead]->gameObject();
    GameObject& face = head.scene().createObject("Visage", &head.transform());
    auto& eyes = face.addComponent<SpriteRenderer>();
    eyes.sprite = std::make_shared<const Sprite>(faceSprite(kParts[kHead]));
    eyes.sortingOrder = head.getComponent<SpriteRenderer>()->sortingOrder + 1;
    auto& facing = face.addComponent<SkinOrientation>();
    facing.dir = &pd;
    facing.orientation = 1;
}

}  // namespace

FighterSide FighterSide::blue() {
    return {false, "Perso", "Corps", "Corps 2", "Tete", "bout", 8, 9, {0.16f, 0.44f, 0.96f}, {0.45f, 0.75f, 1.0f}, 1};
}

FighterSide FighterSide::redSide() {
    return {true, "Perso 2", "Corps d", "Corps 2 d", "Tete (3)", "bout2", 11, 12, {0.93f, 0.20f, 0.20f},
            {1.0f, 0.55f, 0.45f}, -1};
}

// Names of its own, so that nothing looking for a fighter by name finds a creature; on the red
// layers, the fighters' opponent.
FighterSide FighterSide::survivalCreature() {
    FighterSide side{true, "AiStick", "Corps Ai", "Corps 2 Ai", "Tete Ai", "boutAi", 11, 12, {0, 0, 0}, {0.6f, 0.1f, 0.1f}, 1};
    side.creature = true;
    return side;
}

float fighterHeight() { return kHeight; }

FighterParts buildFighter(Scene& scene, const FighterSide& side, Vec2 feetAt) {
    FighterParts parts;
    GameObject& root = scene.createObject(side.root);
    root.tag = side.red ? "red" : "blue";
    root.transform().setPosition(Vec3{feetAt, 0});
    parts.root = &root;
    auto mirror = [&](Vec2 v) { return Vec2{v.x * side.facing, v.y}; };

    RigidBody* bodies[kPartCount] = {};
    for (int i = 0; i < kPartCount; ++i) {
        const PartSpec& p = kParts[i];
        GameObject& o = scene.createObject(partName(side, static_cast<Part>(i)), &root.transform());
        o.tag = p.tag;
        o.setLayer(side.layer);
        o.transform().setLocalPosition(Vec3{mirror(centreOf(p)), p.depth});
        auto& body = o.addComponent<RigidBody>();
        body.setMass(p.mass);
        body.setGravityScale(kGravityScale);
        if (p.circle) {
            o.addComponent<CircleCollider>().setRadius(scaled(p.radius));
        } else {
            auto& capsule = o.addComponent<CapsuleCollider>();
            capsule.setSize(scaled(Vec2{p.radius * 2, (p.to - p.from).length() + p.radius * 2}));
            capsule.setFriction(kLimbFriction);
        }
        SpriteRenderer& look = addSprites(o, p, side.skin, 10 - static_cast<int>(p.depth * 100));
        auto& hurt = o.addComponent<skinad>();
        hurt.Player1 = side.red;
        const HitSounds::Clips& clips = HitSounds::clips();
        hurt.CoupCorps = clips.body[0];
        hurt.CoupCorps2 = clips.body[1];
        hurt.CoupCorps3 = clips.body[2];
        if (i == kHead) parts.headSprite = &look;
        bodies[i] = &body;
    }
    for (const JointSpec& j : kJoints) {
        GameObject& child = bodies[j.child]->gameObject();
        auto& hinge = child.addComponent<HingeJoint>();
        hinge.connectedBody = bodies[j.parent];
        hinge.anchor = child.transform().inverseTransformPoint(feetAt + mirror(scaled(j.at)));
        hinge.setUseLimits(j.limited);
        // A fighter facing left bends the other way.
        if (side.facing < 0) {
            hinge.setLimits(-j.upper, -j.lower);
        } else {
            hinge.setLimits(j.lower, j.upper);
        }
    }

    GameObject& cp = scene.createObject(side.controlPoint, &root.transform());
    cp.setLayer(side.layer);
    cp.transform().setLocalPosition(Vec3{mirror(scaled(kControlPointAt)), 0});
    auto& cpBody = cp.addComponent<RigidBody>();
    cpBody.setMass(kControlPointMass);
    cpBody.setGravityScale(kGravityScale);
    auto& hold = cp.addComponent<HingeJoint>();
    hold.connectedBody = bodies[kLowerTorso];

    auto& pd = cp.addComponent<PlayerDirection>();
    pd.speed = kSpeed;
    pd.rb = &cpBody;
    pd.PlayerOneOrTwo = side.red;
    pd.IsHuman = true;
    pd.weaponStyles = computerStyles();
    pd.RelativeCorpsPoint = bodies[kUpperTorso];
    pd.PowerJump = Synth::buildShared(FighterSounds::powerJump());
    pd.PowerBlock = Synth::buildShared(FighterSounds::shield());
    parts.playerDirection = &pd;
    if (!side.creature) {
        parts.shield = &buildShield(scene, side, root);
        pd.Shield = parts.shield;
        pd.AbilityBarre = &buildChargeBar(scene, side, bodies[kUpperTorso]->gameObject());
    }
    attachLocomotion(side, bodies, parts);

    parts.head = bodies[kHead];
    parts.upperTorso = bodies[kUpperTorso];
    parts.lowerTorso = bodies[kLowerTorso];
    parts.controlPoint = &cpBody;
    parts.frontHand = bodies[kForearmFront];
    parts.feet[0] = bodies[kShinFront];
    parts.feet[1] = bodies[kShinBack];

    auto& mend = root.addComponent<RagdollMend>();
    for (RigidBody* part : bodies) {
        if (auto* hinge = part->gameObject().getComponent<HingeJoint>()) mend.joints.emplace_back(hinge);
    }
    mend.joints.emplace_back(&hold);
    mend.tornDistance = kTornDistance;
    mend.tornSteps = kTornSteps;
    if (side.creature) return parts;

    auto& probe = root.addComponent<FighterProbe>();
    probe.side = side.red ? "red" : "blue";
    probe.head = parts.head;
    probe.upperTorso = parts.upperTorso;
    probe.lowerTorso = parts.lowerTorso;
    probe.feet[0] = parts.feet[0];
    probe.feet[1] = parts.feet[1];
    return parts;
}

}  // namespace ka
