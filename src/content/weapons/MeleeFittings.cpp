#include "content/weapons/MeleeFittings.h"

#include <cmath>
#include <memory>
#include "arena/DestroyInTime.h"
#include "arena/Effacable.h"
#include "arena/Montagne.h"
#include "content/FighterPrefab.h"
#include "content/GameLayers.h"
#include "content/weapons/WeaponArt.h"
#include "content/weapons/WeaponBuilder.h"
#include "fighter/CollisionWeapon.h"
#include "fighter/EpeDoublePlayer.h"
#include "fighter/Jambe.h"
#include "fighter/PlayerDirection.h"
#include "platform/GameObject.h"
#include "platform/Scene.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/CircleCollider.h"
#include "platform/physics/HingeJoint.h"
#include "platform/physics/PointEffector.h"
#include "platform/physics/PolygonCollider.h"
#include "platform/physics/RigidBody.h"
#include "platform/render/Line.h"
#include "platform/render/Particles.h"
#include "platform/render/SpriteRenderer.h"
#include "weapons/melee/Faux.h"
#include "weapons/melee/Gauntlet.h"
#include "weapons/melee/Hache.h"
#include "weapons/melee/Hammer.h"
#include "weapons/melee/IceCream.h"
#include "weapons/melee/Lancier.h"
#include "weapons/melee/SCi.h"
#include "weapons/melee/Sword.h"
#include "weapons/melee/katana.h"

namespace ka {
namespace {

// --- looks shared by the effects ---
constexpr Color kFlameCore{1.0f, 0.95f, 0.55f};
constexpr Color kFlameMid{1.0f, 0.62f, 0.12f, 0.9f};
constexpr Color kFlameOuter{0.95f, 0.25f, 0.05f, 0.55f};
constexpr Color kSmoke{0.35f, 0.3f, 0.3f, 0};
constexpr int kEffectOrder = 18;
constexpr Color kOutline{0.08f, 0.08f, 0.10f};

// --- sword and hammer: the dash and the gauge drawn along the blade or haft ---
struct GaugeLook {
    float from, to;  // along the piece
    float width;
};
constexpr GaugeLook kSwordGauge{0.45f, 1.95f, 0.09f};
constexpr GaugeLook kHammerGauge{0.35f, 1.5f, 0.09f};
constexpr Color kGaugeEnd{1.0f, 0.88f, 0.25f};
constexpr Color kGroove{0.1f, 0.1f, 0.14f, 0.9f};
constexpr float kGrooveWidening = 1.6f;
constexpr int kGaugeOrder = 17;
constexpr float kSwordDash = 32;      // speed2: a full-stick dash runs about 16 m/s
constexpr float kHammerSpin = 9000;   // speed2: the spin force
constexpr Vec2 kSwordJetAt{0.1f, 0};  // the flame leaves from the guard, backwards
constexpr Vec2 kHammerJetAt{1.65f, 0};

// --- twin sword: a lighter blade in the back hand that shoves and does not cut ---
constexpr float kTwinMass = 0.5f;
constexpr float kTwinGripAngle = 40;
constexpr float kTwinLower = -45, kTwinUpper = 45;
constexpr float kTwinBladeFrom = 0.3f, kTwinBladeTo = 1.7f, kTwinBladeWidth = 0.18f;
constexpr GaugeLook kTwinGauge{0.38f, 1.4f, 0.08f};
constexpr float kTwinSpeed = 12;   // speed: units per second at a full stick
constexpr float kTwinDash = 28;    // speed2
constexpr float kTwinPush = 45;    // chocpower
constexpr int kTwinOrder = 13;     // behind the fighter's front arm and its sword

// --- katana ---
constexpr float kKatanaFlameFrom = 0.35f, kKatanaFlameTo = 2.2f;

// --- axe ---
constexpr Vec2 kAxeHead{1.5f, 0.3f};
constexpr float kAxeGroundSense = 0.45f;
constexpr float kMoundGrowth = 0.4f;      // Maxtaille
constexpr float kMoundDamping = 10;       // rationGrossi: it settles near 4
constexpr float kMoundSlimness = 1.3f;    // rationTaille
constexpr int kMoundSteps = 70;

// --- sickle ---
constexpr float kReapPull = -40;  // a pull toward the sickle on each part inside the circle
constexpr int kReapSteps = 100;
constexpr int kRingPoints = 48;
constexpr Color kRing{0.55f, 0.2f, 0.85f, 0.85f};
constexpr float kRingWidth = 0.14f;  // in the world, whatever the circle's radius

// --- saw ---
constexpr float kSawBarLength = 0.8f, kSawBarWidth = 0.16f;
// Light beside the motor arm, so that stretched five times it still swings in front of the hand
// instead of dragging the arm's balance out along it.
constexpr float kSawBarDensity = 0.15f;

// --- thrown spear and scoop ---
constexpr int kThrownSteps = 120;
constexpr float kSpearMass = 0.9f, kScoopMass = 5.5f;
// What the thrown and raised objects take per damaging contact.
constexpr float kSpearDamage = 0.18f, kScoopDamage = 0.2f, kFistDamage = 0.1f, kMoundDamage = 0.06f;

// --- gauntlet ---
constexpr float kGloveRush = 4;       // speed
constexpr float kFreeHandPunch = 60;   // speedMain
constexpr int kFistSteps = 40;
constexpr float kFistMass = 0.6f;

int weaponLayer(bool red) { return red ? layer::kRedWeapon : layer::kBlueWeapon; }

GameObject& effectObject(const MeleeContext& c, const char* name, Transform* parent) {
    GameObject& o = c.scene.createObject(name, parent ? parent : &c.fighter.root->transform());
    o.setLayer(weaponLayer(c.red));
    return o;
}

SpriteRenderer& look(GameObject& o, Sprite sprite, int order = kEffectOrder) {
    auto& r = o.addComponent<SpriteRenderer>();
    r.sprite = std::make_shared<const Sprite>(std::move(sprite));
    r.sortingOrder = order;
    return r;
}

void setDamage(GameObject& o, float damage) {
    if (auto* hit = o.getComponent<CollisionWeapon>()) hit->DAMAGE = damage;
}

void selfOff(GameObject& o, int steps) { o.addComponent<DestroyInTime>().timeToDesactive = steps; }

// A flame licking backwards along -x from its origin.
Sprite jetFlame(float length, float width) {
    Sprite s;
    s.polygon({{0, width}, {-length, 0}, {0, -width}}, kFlameOuter);
    s.polygon({{0, width * 0.7f}, {-length * 0.7f, 0}, {0, -width * 0.7f}}, kFlameMid);
    s.polygon({{0, width * 0.4f}, {-length * 0.4f, 0}, {0, -width * 0.4f}}, kFlameCore);
    return s;
}

Particles& flameParticles(GameObject& o, float rate) {
    auto& p = o.addComponent<Particles>();
    p.rate = rate;
    p.lifetime = 0.35f;
    p.startColor = kFlameMid;
    p.trailColor = kSmoke;
    p.startSize = 0.3f;
    p.endSize = 0.05f;
    p.speed = 4;
    p.spread = 25;
    p.sortingOrder = kEffectOrder;
    return p;
}

// A jet: the flame sprite and its sparks, pointing back along the piece from `at`.
GameObject& jet(const MeleeContext& c, GameObject& piece, Vec2 at, float length, float turn) {
    GameObject& o = effectObject(c, "Gaz", &piece.transform());
    o.transform().setLocalPosition(Vec3{at, -0.02f});
    o.transform().setLocalRotation(turn);
    look(o, jetFlame(length, length * 0.3f));
    GameObject& sparks = c.scene.createObject("GazSparks", &o.transform());
    // The emitter's up is the flame's back.
    sparks.transform().setLocalRotation(90);
    flameParticles(sparks, 60);
    o.setActive(false);
    return o;
}

// A line along the piece in the gauge's own frame: its -y runs along the piece, a full gauge
// covers it. The frame's scale would thin the line with it: its width is given on the piece.
Line& gaugeFrameLine(const MeleeContext& c, GameObject& piece, const GaugeLook& g, const char* name, float width) {
    GameObject& o = c.scene.createObject(name, &piece.transform());
    o.transform().setLocalPosition(Vec3{g.from, 0, -0.03f});
    o.transform().setLocalRotation(90);
    float scale = (g.to - g.from) / -ChargeGauge::kFull;
    o.transform().setLocalScale(Vec2{scale, scale});
    Line& line = o.addComponent<Line>();
    line.worldSpace = false;
    line.startWidth = line.endWidth = width / scale;
    return line;
}

// The gauge drawn bright over a dark groove the length of a full gauge, so that it reads on a
// pale blade and its empty part shows as well as its full one.
Line& gaugeLine(const MeleeContext& c, GameObject& piece, const GaugeLook& g) {
    Line& groove = gaugeFrameLine(c, piece, g, "SwordChargeGroove", g.width * kGrooveWidening);
    groove.points = {{0, 0}, {0, ChargeGauge::kFull}};
    groove.startColor = groove.endColor = kGroove;
    groove.sortingOrder = kGaugeOrder;
    Line& line = gaugeFrameLine(c, piece, g, "SwordCharge", g.width);
    line.points = {{0, 0}, {0, 0}};
    line.startColor = c.red ? FighterSide::redSide().accent : FighterSide::blue().accent;
    line.endColor = kGaugeEnd;
    line.sortingOrder = kGaugeOrder + 1;
    return line;
}

void fitGauge(Sword& s, const MeleeContext& c, const GaugeLook& g, float speed2, Vec2 jetAt) {
    GameObject& piece = *c.objects.front();
    s.rbSword = piece.getComponent<RigidBody>();
    s.speed2 = speed2;
    s.gauge.SwordCharge = &gaugeLine(c, piece, g);
    s.Gaz = &jet(c, *c.objects.back(), jetAt, 1.0f, 0);
    std::vector<Jambe*> legs = c.fighter.root->getComponentsInChildren<Jambe>(true);
    if (legs.size() >= 2) {
        s.Jambe1 = &legs[0]->gameObject();
        s.Jambe2 = &legs[1]->gameObject();
    }
}

Sprite twinBlade(bool red) {
    using namespace weapon_art;
    constexpr Color metal{0.82f, 0.85f, 0.9f}, edge{0.97f, 0.98f, 1}, leather{0.32f, 0.2f, 0.12f};
    const Color side = red ? Color{0.92f, 0.24f, 0.22f} : Color{0.18f, 0.5f, 0.98f};
    Sprite s;
    wrappedGrip(s, -0.12f, 0.22f, 0.12f, leather, side);
    s.roundedBox({0.09f, 0.44f}, 0.04f, side, {{0.26f, 0}});
    return blade(s, kTwinBladeFrom, kTwinBladeTo, kTwinBladeWidth, metal, edge);
}

// The twin blade hangs in the back hand, hidden with the sword it goes with; the sword shows it
// when two people play.
void fitTwinSword(Sword& sword, const MeleeContext& c) {
    RigidBody& hand = *c.fighter.root->findChild("BrasBas 2")->getComponent<RigidBody>();
    GameObject& o = effectObject(c, c.red ? "EpeDouble Rouge" : "EpeDouble Bleu", nullptr);
    // A weapon to the weapons it meets, so that they clash; it takes no health itself.
    o.tag = "arme";
    o.transform().setPosition(Vec3{handPoint(hand), -0.04f});
    o.transform().setRotation(c.red ? 180 - kTwinGripAngle : kTwinGripAngle);
    auto& body = o.addComponent<RigidBody>();
    body.setMass(kTwinMass);
    auto& shape = o.addComponent<CapsuleCollider>();
    shape.setDirection(CapsuleCollider::Direction::Horizontal);
    shape.setSize({kTwinBladeTo - kTwinBladeFrom + kTwinBladeWidth, kTwinBladeWidth});
    shape.setOffset({(kTwinBladeFrom + kTwinBladeTo) / 2, 0});
    look(o, twinBlade(c.red), kTwinOrder).setOutline(0.035f, kOutline);
    auto& grip = o.addComponent<HingeJoint>();
    grip.connectedBody = &hand;
    grip.setUseLimits(true);
    grip.setLimits(c.red ? -kTwinUpper : kTwinLower, c.red ? -kTwinLower : kTwinUpper);
    o.addComponent<Effacable>();

    auto& twin = o.addComponent<EpeDoublePlayer>();
    twin.active = true;
    twin.rb = &body;
    twin.speed = kTwinSpeed;
    twin.speed2 = kTwinDash;
    twin.chocpower = kTwinPush;
    twin.PlayerOneOrTwo = c.red;
    twin.leftJoystick = sword.control.leftJoystick;
    twin.rightJoystick = sword.control.rightJoystick;
    twin.gauge.SwordCharge = &gaugeLine(c, o, kTwinGauge);
    twin.Gaz = &jet(c, o, kSwordJetAt, 0.8f, 0);
    twin.collision = c.scene.findIncludingInactive(c.red ? "Impact Rouge" : "Impact Bleu");
    o.setActive(false);
    sword.twin = &twin;
}

void fitKatana(katana& k, const MeleeContext& c) {
    GameObject& blade = *c.objects.front();
    GameObject& fire = effectObject(c, "fire", &blade.transform());
    fire.transform().setLocalPosition(Vec3{0, 0, -0.02f});
    Sprite s;
    float length = kKatanaFlameTo - kKatanaFlameFrom;
    s.capsule({kKatanaFlameFrom, 0}, {kKatanaFlameTo, 0}, 0.2f, kFlameOuter);
    s.capsule({kKatanaFlameFrom, 0}, {kKatanaFlameTo - 0.1f, 0}, 0.12f, kFlameMid);
    s.capsule({kKatanaFlameFrom + 0.1f, 0}, {kKatanaFlameTo - length * 0.2f, 0}, 0.05f, kFlameCore);
    look(fire, std::move(s));
    for (float x : {0.7f, 1.3f, 1.9f}) {
        GameObject& lick = c.scene.createObject("fireSparks", &fire.transform());
        lick.transform().setLocalPosition(Vec2{x, 0});
        flameParticles(lick, 25).gravity = {0, 3};
    }
    fire.setActive(false);
    k.fire = &fire;
}

Sprite rockSpike() {
    constexpr Color rock{0.55f, 0.47f, 0.4f};
    constexpr Color rockLight{0.72f, 0.64f, 0.55f};
    Sprite s;
    s.polygon({{-0.6f, 0}, {-0.25f, 0.55f}, {-0.1f, 0.45f}, {0.05f, 1.0f}, {0.3f, 0.5f}, {0.6f, 0}}, rock);
    s.polygon({{-0.2f, 0.1f}, {0.05f, 0.9f}, {0.12f, 0.3f}}, rockLight);
    return s;
}

void fitAxe(Hache& axe, const MeleeContext& c) {
    GameObject& head = *c.objects.front();
    // The axe feels the ground with its head.
    auto& sense = head.addComponent<CircleCollider>();
    sense.setOffset({kAxeHead.x, c.red ? -kAxeHead.y : kAxeHead.y});
    sense.setRadius(kAxeGroundSense);
    sense.setTrigger(true);
    axe.MontagneOffset = {kAxeHead.x, c.red ? -kAxeHead.y : kAxeHead.y};
    axe.Corps = c.fighter.upperTorso;

    GameObject& mound = c.scene.createObject(c.red ? "Montagne Rouge" : "Montagne Bleu");
    mound.setLayer(weaponLayer(c.red));
    mound.tag = "arme";
    auto& body = mound.addComponent<RigidBody>();
    body.setType(BodyType::Kinematic);
    auto& shape = mound.addComponent<PolygonCollider>();
    shape.setPoints({{-0.6f, 0}, {0.05f, 1.0f}, {0.6f, 0}});
    SpriteRenderer& r = look(mound, rockSpike());
    r.setOutline(0.04f, kOutline);
    auto& grow = mound.addComponent<Montagne>();
    grow.Maxtaille = kMoundGrowth;
    grow.rationGrossi = kMoundDamping;
    grow.rationTaille = kMoundSlimness;
    selfOff(mound, kMoundSteps);
    c.hurts(mound);
    setDamage(mound, kMoundDamage);
    mound.transform().setLocalScale(Vec3{0, 0, 0});
    mound.setActive(false);
    axe.Montagne = &mound;
}

void fitSickle(Faux& sickle, const MeleeContext& c) {
    GameObject& circle = c.scene.createObject(c.red ? "ObjectEnvoi Rouge" : "ObjectEnvoi Bleu");
    circle.setLayer(weaponLayer(c.red));
    auto& area = circle.addComponent<CircleCollider>();
    area.setTrigger(true);
    auto& pull = circle.addComponent<PointEffector>();
    pull.forceMagnitude = kReapPull;
    pull.colliderMask = 1u << (c.red ? layer::kBlueBody : layer::kRedBody);
    selfOff(circle, kReapSteps);
    GameObject& ring = c.scene.createObject("Anneau", &circle.transform());
    Line& edge = ring.addComponent<Line>();
    edge.worldSpace = false;
    for (int i = 0; i <= kRingPoints; ++i) edge.points.push_back(rotate({1, 0}, 360.0f * static_cast<float>(i) / kRingPoints));
    edge.startWidth = edge.endWidth = kRingWidth;
    edge.startColor = edge.endColor = kRing;
    edge.sortingOrder = kEffectOrder;
    circle.setActive(false);
    sickle.ObjectEnvoi = &circle;
    sickle.Anneau = &ring.transform();
    sickle.PlayerParent = c.fighter.root;
}

void fitSaw(const MeleeContext& c) {
    GameObject& arm = *c.objects.front();
    GameObject& bar = effectObject(c, "BrasScie", &arm.transform());
    bar.tag = "arme";
    bar.transform().setLocalPosition(Vec3{0.3f, 0, 0.01f});
    // Its length is its own y, which the saw's release stretches.
    bar.transform().setLocalRotation(-90);
    auto& box = bar.addComponent<BoxCollider>();
    box.setSize({kSawBarWidth, kSawBarLength});
    box.setOffset({0, kSawBarLength / 2});
    box.setDensity(kSawBarDensity);
    Sprite s;
    s.roundedBox({kSawBarWidth, kSawBarLength}, 0.05f, Color{0.4f, 0.43f, 0.5f}, {{0, kSawBarLength / 2}});
    for (int i = 0; i < 8; ++i) {
        float y = kSawBarLength * (static_cast<float>(i) + 0.5f) / 8;
        s.polygon({{kSawBarWidth / 2, y - 0.04f}, {kSawBarWidth / 2 + 0.06f, y}, {kSawBarWidth / 2, y + 0.04f}},
                  Color{0.9f, 0.92f, 0.95f});
    }
    look(bar, std::move(s), 13).setOutline(0.03f, kOutline);
    c.hurts(bar);
}

// A thrown body: hurting, on the side's weapon layer, gone after a while.
GameObject& thrownBody(const MeleeContext& c, const char* name, float mass, Sprite sprite) {
    GameObject& o = effectObject(c, name, nullptr);
    o.tag = "arme";
    o.addComponent<RigidBody>().setMass(mass);
    look(o, std::move(sprite)).setOutline(0.035f, kOutline);
    selfOff(o, kThrownSteps);
    c.hurts(o);
    o.setActive(false);
    return o;
}

void fitSpear(Lancier& spear, const MeleeContext& c) {
    Sprite s;
    s.capsule({-1.2f, 0}, {0.9f, 0}, 0.06f, Color{0.62f, 0.4f, 0.2f});
    s.polygon({{0.8f, 0.12f}, {1.35f, 0}, {0.8f, -0.12f}, {0.7f, 0}}, Color{0.78f, 0.81f, 0.86f});
    GameObject& thrown = thrownBody(c, "SpearThrown", kSpearMass, std::move(s));
    auto& shaft = thrown.addComponent<CapsuleCollider>();
    shaft.setDirection(CapsuleCollider::Direction::Horizontal);
    shaft.setSize({2.5f, 0.14f});
    shaft.setOffset({0.05f, 0});
    setDamage(thrown, kSpearDamage);
    spear.Montagne = &thrown;
    spear.AutreBras = c.fighter.root->findChild("BrasBas 2")->getComponent<RigidBody>();
}

void fitIceCream(IceCream& cone, const MeleeContext& c) {
    Sprite s;
    s.circle(0.25f, Color{1.0f, 0.62f, 0.75f});
    s.circle(0.08f, Color{1, 1, 1, 0.6f}, {{0.08f, 0.08f}});
    GameObject& scoop = thrownBody(c, "Boule", kScoopMass, std::move(s));
    scoop.addComponent<CircleCollider>().setRadius(0.25f);
    setDamage(scoop, kScoopDamage);
    cone.Montagne = &scoop;
}

void fitGauntlet(Gauntlet& g, const MeleeContext& c) {
    g.speed = kGloveRush;
    g.speedMain = kFreeHandPunch;
    g.AutreGloves = c.objects.back();
    g.AutreMain = c.fighter.root->findChild("BrasBas 2")->getComponent<RigidBody>();
    g.Directionplayer = c.fighter.playerDirection;
    g.Propulse1 = &jet(c, *c.objects.front(), {-0.05f, 0}, 0.8f, 0);
    g.Propulse2 = &jet(c, *c.objects.back(), {-0.05f, 0}, 0.8f, 0);
    for (auto [slot, name] : {std::pair{&g.PunchJet1, "PunchJet1"}, std::pair{&g.PunchJet2, "PunchJet2"}}) {
        // A rocket fist flies along its own -y: knuckles first, the flame behind.
        Sprite s;
        s.polygon({{-0.15f, 0.3f}, {0, 0.75f}, {0.15f, 0.3f}}, kFlameMid);
        s.roundedBox({0.4f, 0.3f}, 0.08f, Color{1, 1, 1}, {{0, 0.2f}});
        s.circle(0.3f, c.red ? Color{0.92f, 0.24f, 0.22f} : Color{0.18f, 0.5f, 0.98f});
        GameObject& fist = thrownBody(c, name, kFistMass, std::move(s));
        fist.addComponent<CircleCollider>().setRadius(0.3f);
        fist.getComponent<DestroyInTime>()->timeToDesactive = kFistSteps;
        fist.getComponent<RigidBody>()->setGravityScale(0);
        setDamage(fist, kFistDamage);
        *slot = &fist;
    }
}

}  // namespace

void fitMeleeWeapon(int index, WeaponBehaviour& behaviour, const MeleeContext& c) {
    switch (index) {
        case 1:
            fitGauge(static_cast<Sword&>(behaviour), c, kSwordGauge, kSwordDash, kSwordJetAt);
            fitTwinSword(static_cast<Sword&>(behaviour), c);
            break;
        case 2: fitGauge(static_cast<Hammer&>(behaviour), c, kHammerGauge, kHammerSpin, kHammerJetAt); break;
        case 9: fitGauntlet(static_cast<Gauntlet&>(behaviour), c); break;
        case 10: fitIceCream(static_cast<IceCream&>(behaviour), c); break;
        case 14: fitKatana(static_cast<katana&>(behaviour), c); break;
        case 17: fitSickle(static_cast<Faux&>(behaviour), c); break;
        case 18: fitSaw(c); break;
        case 19: fitAxe(static_cast<Hache&>(behaviour), c); break;
        case 24: fitSpear(static_cast<Lancier&>(behaviour), c); break;
        default: break;
    }
}

}  // namespace ka
