#include "content/weapons/PowerFittings.h"

#include <cmath>
#include <string>
#include "arena/DestroyInTime.h"
#include "arena/MeteoreApparition.h"
#include "content/arenas/HazardPrefabs.h"
#include "content/FighterPrefab.h"
#include "content/GameLayers.h"
#include "content/weapons/AbilitySounds.h"
#include "content/weapons/WeaponArt.h"
#include "content/weapons/WeaponBuilder.h"
#include "content/weapons/WeaponTables.h"
#include "fighter/CollisionWeapon.h"
#include "fighter/Jambe.h"
#include "fighter/PlayerDirection.h"
#include "platform/GameObject.h"
#include "platform/Scene.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/CircleCollider.h"
#include "platform/physics/HingeJoint.h"
#include "platform/physics/PointEffector.h"
#include "platform/physics/RigidBody.h"
#include "platform/render/Line.h"
#include "platform/render/Particles.h"
#include "platform/render/SpriteRenderer.h"
#include "state/endgame.h"
#include "weapons/flail/Boot.h"
#include "weapons/flail/Knife.h"
#include "weapons/flail/Lance.h"
#include "weapons/flail/Yoyo.h"
#include "weapons/mechanics/teleport.h"
#include "weapons/mechanics/rebondLaser.h"
#include "weapons/mechanics/teleportKnife.h"
#include "weapons/randompower/Baguette.h"
#include "weapons/randompower/Bouclier.h"
#include "weapons/randompower/Guitarre.h"
#include "weapons/randompower/InfinityGauntlet.h"
#include "weapons/randompower/IronHand.h"
#include "weapons/randompower/Pioche.h"
#include "weapons/randompower/lightsab.h"

namespace ka {
namespace {

constexpr int kOrder = 18;
// The infinity gauntlet's glow, as wide as this many stones.
constexpr float kGlowGrowth = 2.2f;
constexpr Color kRim{0.08f, 0.08f, 0.10f};

// How one effect object looks, hurts and lasts.
struct EffectLook {
    Color colour;
    float size;  // a disc's radius, or a bar's length
    float width = 0;  // a bar's thickness; 0 for a disc
    float damage = 0.08f;
    int steps = 60;
};

// --- the random-power weapons ---
constexpr EffectLook kArrow{{0.75f, 0.35f, 1.0f}, 0.9f, 0.14f, 0.13f, 80};
constexpr EffectLook kCrate{{0.72f, 0.5f, 0.26f}, 0.7f, 0.7f, 0.17f, 150};
constexpr EffectLook kTeleporter{{0.95f, 0.3f, 0.95f, 0.9f}, 0.3f, 0, 0, 60};
constexpr EffectLook kGuitarLaser{{1.0f, 0.2f, 0.2f, 0.85f}, 7, 0.3f, 0.05f, 90};
constexpr EffectLook kUpBlast{{0.3f, 1.0f, 0.4f, 0.45f}, 2.4f, 0, 0.04f, 40};
constexpr EffectLook kNotes{{1.0f, 0.3f, 1.0f, 0.5f}, 2.0f, 0, 0.05f, 30};
constexpr Color kNoteColour{0.55f, 0.05f, 0.6f};
constexpr EffectLook kShockWave{{0.9f, 0.9f, 1.0f, 0.75f}, 1.6f, 0.35f, 0.08f, 40};
constexpr EffectLook kProtection{{1.0f, 0.2f, 0.2f, 0.35f}, 2.2f, 0, 0, 100};
constexpr EffectLook kBlackHole{{0.15f, 0.0f, 0.25f, 0.9f}, 0.5f, 0, 0.02f, 120};
constexpr EffectLook kSlowDown{{0.3f, 1.0f, 0.4f, 0.3f}, 3.5f, 0, 0, 120};
constexpr EffectLook kRay{{1.0f, 0.55f, 0.0f, 0.9f}, 1.6f, 0.25f, 0.16f, 40};
constexpr EffectLook kLightning{{0.6f, 0.85f, 1.0f, 0.85f}, 5, 0.4f, 0.3f, 15};
constexpr EffectLook kForcePush{{0.85f, 0.85f, 1.0f, 0.5f}, 3, 1.2f, 0.15f, 20};
constexpr EffectLook kTnt{{0.85f, 0.12f, 0.1f}, 0.55f, 0.3f, 0.16f, 90};
constexpr EffectLook kRock{{0.55f, 0.5f, 0.47f}, 0.6f, 0, 0.14f, 150};
constexpr EffectLook kPiston{{0.6f, 0.38f, 0.16f}, 1.6f, 0.45f, 0.1f, 50};
constexpr EffectLook kHandLaser{{1.0f, 0.2f, 1.0f, 0.9f}, 1.4f, 0.2f, 0.24f, 40};
constexpr EffectLook kFlame{{1.0f, 0.4f, 0.1f, 0.8f}, 2.4f, 0.5f, 0.021f, 200};
constexpr Color kFlameCore{1.0f, 0.9f, 0.3f, 0.9f};
constexpr EffectLook kPuff{{1.0f, 0.75f, 0.25f, 0.85f}, 0.35f, 0, 0.03f, 20};
constexpr EffectLook kJet{{0.4f, 0.8f, 1.0f, 0.8f}, 1.2f, 0.3f, 0, 200};
constexpr float kArrowMass = 0.2f, kCrateMass = 0.6f, kTeleporterMass = 0.2f, kShockMass = 0.5f;
constexpr float kRayMass = 6, kTntMass = 0.8f, kRockMass = 3, kHandLaserMass = 1, kPuffMass = 2;
constexpr float kBlackHoleMass = 1, kBlackHolePull = -400, kUpBlastPush = 700, kNotesPush = 500;
constexpr float kSlowDownPull = -60, kProtectionPush = 700, kForcePushPush = 2500;
constexpr int kArrows = 3, kCrates = 2;
// The gauntlet's own meteor shower: quicker than an arena's sky and from just above the view,
// over the middle of the fight, so that a shower called for three seconds lands in it.
struct MeteorShower {
    float halfRange = 12;
    float everySeconds = 0.45f;
    int pool = 6;
    float startHeight = 13;
};
constexpr MeteorShower kShower;
constexpr Color kConfusionStar{1.0f, 0.9f, 0.2f}, kConfusionSwirl{1.0f, 1.0f, 0.6f, 0.25f};
constexpr float kConfusionRadius = 0.55f;
constexpr float kScepterSpeed = 14;
// The pickaxe's logo frame, a little wider than the head it sits on.
constexpr float kLogoDiameter = 0.6f;
constexpr Color kLogoGround{0.95f, 0.92f, 0.82f}, kLogoSpark{1.0f, 0.85f, 0.2f}, kLogoMetal{0.42f, 0.45f, 0.52f};
// Where the double blade's second half leaves the hilt (behind the grip), and how long the front
// blade's glow is drawn.
constexpr Vec2 kBackBladeAt{-0.24f, 0};
constexpr float kFrontGlowLength = 1.9f;
// Joined, the blades reach this much further than one blade, out of the hilt's far end.
constexpr float kDoubleBladeLonger = 8.0871f / 5.011055f;
// The back hand swings the second sabre this much less hard, for its share of the weight, than
// the front hand swings the first.
constexpr float kOffHandSwing = 0.25f;
// What the second sabre's blows do: a single sabre's pushes, a little less health.
struct SecondSabreHits {
    float damage = 0.01f;
    float member = 15, smallMember = 20, weapon = 5;
};
constexpr SecondSabreHits kSecondSabre;

// --- the flail family ---
constexpr EffectLook kFlailBlast{{1.0f, 0.6f, 0.1f, 0.6f}, 1.4f, 0, 0.1f, 20};
// The kick swings the boot up and round: its blast reaches the opponent from wherever it goes off.
constexpr EffectLook kBootBlast{{1.0f, 0.45f, 0.1f, 0.6f}, 2.6f, 0, 0.26f, 20};
constexpr EffectLook kSlash{{0.9f, 0.95f, 1.0f, 0.9f}, 0.8f, 0.12f, 0.07f, 25};
constexpr float kBlastPush = 1200, kFlailBlastPush = 1900, kBootBlastPush = 2600;
// The slash's fighter follows it eight steps after the throw: heavy enough to fly a few metres.
constexpr float kSlashMass = 2.5f;
// The flail's chain, drawn under the weapon from the hand to the ball, and the flash of its blast.
constexpr Color kChainColour{0.30f, 0.32f, 0.38f};
constexpr float kChainWidth = 0.07f;
constexpr int kChainOrder = 13;
constexpr Color kFlashOuter{1.0f, 0.85f, 0.3f, 0.95f}, kFlashInner{1.0f, 1.0f, 0.9f};
constexpr float kFlashRadius = 0.95f;
constexpr int kFlashSteps = 10;
constexpr Color kTrailColour{0.9f, 0.95f, 1.0f, 0.8f};

int weaponLayer(bool red) { return red ? layer::kRedWeapon : layer::kBlueWeapon; }
int opponentBody(bool red) { return red ? layer::kBlueBody : layer::kRedBody; }

Sprite shapeOf(const EffectLook& e) {
    Sprite s;
    if (e.width <= 0) {
        s.circle(e.size, e.colour);
        s.circle(e.size * 0.6f, e.colour.withAlpha(e.colour.a * 0.8f));
    } else {
        s.roundedBox({e.size, e.width}, e.width * 0.4f, e.colour, {{e.size / 2, 0}});
    }
    return s;
}

// An effect object of the side: drawn, lasting a while, hurting the opponent when it does damage.
// Loose in the scene unless given a parent: what moves its fighter's rag doll (a portal, a
// teleport) must leave its shots and blasts where they are.
GameObject& effect(const MeleeContext& c, const std::string& name, const EffectLook& e, Transform* parent = nullptr) {
    GameObject& o = c.scene.createObject(name, parent);
    o.setLayer(weaponLayer(c.red));
    auto& r = o.addComponent<SpriteRenderer>();
    r.sprite = std::make_shared<const Sprite>(shapeOf(e));
    r.sortingOrder = kOrder;
    if (e.width > 0) r.setOutline(0.03f, kRim);
    o.addComponent<DestroyInTime>().timeToDesactive = e.steps;
    if (e.damage > 0) {
        o.tag = "arme";
        if (e.width <= 0) {
            o.addComponent<CircleCollider>().setRadius(e.size);
        } else {
            auto& box = o.addComponent<BoxCollider>();
            box.setSize({e.size, e.width});
            box.setOffset({e.size / 2, 0});
        }
        c.hurts(o);
        if (auto* hit = o.getComponent<CollisionWeapon>()) hit->DAMAGE = e.damage;
    }
    o.setActive(false);
    return o;
}

// A thrown effect: a free body with no gravity unless given some.
GameObject& thrown(const MeleeContext& c, const std::string& name, const EffectLook& e, float mass, float gravity = 0) {
    GameObject& o = effect(c, name, e);
    auto& body = o.addComponent<RigidBody>();
    body.setMass(mass);
    body.setGravityScale(gravity);
    // Swept, so that a quick one meets a thin limb instead of passing it between two steps.
    body.setFast(true);
    return o;
}

// A held effect: it stays where it is put, moved only by its weapon.
GameObject& standing(const MeleeContext& c, const std::string& name, const EffectLook& e) {
    GameObject& o = effect(c, name, e);
    o.addComponent<RigidBody>().setType(BodyType::Kinematic);
    return o;
}

// A push (or, negative, a pull) on the opponent's parts within the object's reach.
void pushes(GameObject& o, float radius, float force, bool red) {
    auto& area = o.addComponent<CircleCollider>();
    area.setTrigger(true);
    area.setRadius(radius);
    auto& push = o.addComponent<PointEffector>();
    push.forceMagnitude = force;
    push.colliderMask = 1u << opponentBody(red);
}

GameObject& blast(const MeleeContext& c, const std::string& name, const EffectLook& e, float force) {
    GameObject& o = standing(c, name, e);
    pushes(o, e.size * 1.4f, force, c.red);
    return o;
}

Particles& trail(GameObject& on, Vec2 at, Color colour) {
    GameObject& o = on.scene().createObject("Trail", &on.transform());
    o.transform().setLocalPosition(at);
    auto& p = o.addComponent<Particles>();
    p.rate = 30;
    p.lifetime = 0.3f;
    p.startColor = colour;
    p.startSize = 0.25f;
    p.speed = 0.5f;
    p.spread = 180;
    p.sortingOrder = kOrder - 1;
    return p;
}

Color sideColour(bool red) { return red ? ControlVariant::kSideRed : ControlVariant::kSideBlue; }
std::string sided(const char* name, bool red) { return std::string(name) + (red ? " Rouge" : " Bleu"); }

void fitScepter(Baguette& w, const MeleeContext& c) {
    w.speed = kScepterSpeed;
    for (int i = 0; i < kArrows; ++i) w.arrow.emplace_back(&thrown(c, sided("MagicArrow", c.red), kArrow, kArrowMass, 0.2f));
    for (int i = 0; i < kCrates; ++i) w.caisse.emplace_back(&thrown(c, sided("Caisse", c.red), kCrate, kCrateMass, 1));
    GameObject& gate = thrown(c, sided("Teleportation", c.red), kTeleporter, kTeleporterMass);
    // The gate stops on the arena's floors and walls: without a body of its own it flew through
    // them and took its fighter under the arena, past every fall-out zone.
    gate.addComponent<CircleCollider>().setRadius(kTeleporter.size);
    auto& pull = gate.addComponent<teleport>();
    pull.Corps = &c.fighter.upperTorso->gameObject();
    pull.PointToChange = c.fighter.root;
    w.Teleportation.emplace_back(&gate);
    w.TrailBaguette = &trail(*c.objects.back(), {0.2f, 0}, sideColour(c.red));
    // A bright zap for the arrow, a low thud for the crate, a rising chime for the teleporter.
    w.PowerAbilityAttack = AbilitySounds::clip("BaguetteAttack", AbilitySound::Zap, 760, 51);
    w.PowerAbilityShield = AbilitySounds::clip("BaguetteShield", AbilitySound::Slam, 120, 52);
    w.PowerAbilityTeleport = AbilitySounds::clip("BaguetteTeleport", AbilitySound::Chime, 990, 53);
}

// The note attack reads as notes: a ring of quavers in the burst's faint disc.
SpritePtr notesLook() {
    Sprite s;
    s.circle(kNotes.size, kNotes.colour.withAlpha(0.25f));
    constexpr int kCount = 6;
    for (int i = 0; i < kCount; ++i) {
        float a = static_cast<float>(i) * 6.2832f / kCount;
        Vec2 at = Vec2{portable::cos(a), portable::sin(a)} * (kNotes.size * 0.62f);
        s.circle(0.17f, kNoteColour, {at});
        s.stroke({at + Vec2{0.14f, 0}, at + Vec2{0.14f, 0.55f}}, 0.06f, kNoteColour);
        s.stroke({at + Vec2{0.14f, 0.55f}, at + Vec2{0.36f, 0.34f}}, 0.06f, kNoteColour);
    }
    return std::make_shared<const Sprite>(std::move(s));
}

void fitGuitar(Guitarre& w, const MeleeContext& c) {
    w.Laser = &standing(c, sided("Laser", c.red), kGuitarLaser);
    w.UpSouffle = &blast(c, sided("UpSouffle", c.red), kUpBlast, kUpBlastPush);
    GameObject& notes = blast(c, sided("RandomAttackNote", c.red), kNotes, kNotesPush);
    notes.getComponent<SpriteRenderer>()->sprite = notesLook();
    w.RandomAttackNote = &notes;
    w.PowerAbilityATTACK = AbilitySounds::clip("GuitarreLaser", AbilitySound::Zap, 330, 131);
    w.PowerAbilityMONTE = AbilitySounds::clip("GuitarreUpBlast", AbilitySound::Whoosh, 280, 132);
    w.PowerAbilitySTAGNE = AbilitySounds::clip("GuitarreNotes", AbilitySound::Chime, 660, 133);
}

void fitShield(Bouclier& w, const MeleeContext& c) {
    GameObject& wave = thrown(c, sided("Shockwave", c.red), kShockWave, kShockMass);
    // It leaves with the shield's turn, its front across the shield's x: a bar along y.
    const Vec2 front{kShockWave.width, kShockWave.size};
    Sprite look;
    look.roundedBox(front, kShockWave.width * 0.4f, kShockWave.colour);
    wave.getComponent<SpriteRenderer>()->sprite = std::make_shared<const Sprite>(std::move(look));
    auto& bound = *wave.getComponent<BoxCollider>();
    bound.setSize(front);
    bound.setOffset({});
    w.Shockwave = &wave;
    w.ShockWave = AbilitySounds::clip("BouclierShockWave", AbilitySound::Boom, 80, 221);
    w.carried = {c.fighter.frontHand, c.fighter.upperTorso};
}

// Three yellow stars round a faint swirl, turning over the confused fighter's head.
GameObject& confusionStars(const MeleeContext& c) {
    GameObject& o = c.scene.createObject(sided("Confusion", c.red));
    Sprite s;
    s.circle(kConfusionRadius, kConfusionSwirl);
    for (int i = 0; i < 3; ++i) {
        float a = static_cast<float>(i) * 2.0944f;
        weapon_art::star(s, Vec2{portable::cos(a), portable::sin(a) * 0.45f} * kConfusionRadius, 0.2f, 0.09f, 5, kConfusionStar);
    }
    auto& r = o.addComponent<SpriteRenderer>();
    r.sprite = std::make_shared<const Sprite>(std::move(s));
    r.sortingOrder = kOrder + 2;
    o.setActive(false);
    return o;
}

// A soft glow round the power stone, drawn under it; the gauntlet tints it while it is ready.
SpriteRenderer& stoneGlow(const SpriteRenderer& stone) {
    Transform& at = stone.gameObject().transform();
    GameObject& glow = stone.gameObject().scene().createObject("ImageReflet", at.parent());
    glow.transform().setLocalPosition(at.localPosition());
    glow.transform().setLocalScale(at.localScale() * kGlowGrowth);
    Sprite s;
    s.circle(0.5f, Color{1, 1, 1});
    auto& look = glow.addComponent<SpriteRenderer>();
    look.sprite = std::make_shared<const Sprite>(std::move(s));
    look.sortingOrder = stone.sortingOrder - 1;
    look.color = ControlVariant::kHidden;
    return look;
}

void fitInfinityGauntlet(InfinityGauntlet& w, const MeleeContext& c) {
    if (!w.control.readyIndicator.empty() && w.control.readyIndicator.front()) {
        w.ImageReflet = &stoneGlow(*w.control.readyIndicator.front());
    }
    GameObject& ring = standing(c, sided("Protection", c.red), kProtection);
    pushes(ring, kProtection.size, kProtectionPush, c.red);
    w.Protection = &ring;
    GameObject& hole = thrown(c, sided("TrouNoir", c.red), kBlackHole, kBlackHoleMass);
    pushes(hole, 3, kBlackHolePull, c.red);
    w.TrouNoir = &hole;
    GameObject& slow = standing(c, sided("Ralentissement", c.red), kSlowDown);
    pushes(slow, kSlowDown.size, kSlowDownPull, c.red);
    w.Ralentissement = &slow;
    w.Rayon = &thrown(c, sided("Rayon", c.red), kRay, kRayMass);
    w.DirCode = c.fighter.playerDirection;
    w.Confusion = &confusionStars(c);
    // Most arenas have no sky of meteors, and the two that have keep theirs running.
    GameObject& sky = c.scene.createObject(sided("MeteorLOL", c.red));
    auto& shower = sky.addComponent<MeteoreApparition>();
    shower.MinPosition = -kShower.halfRange;
    shower.MaxPosition = kShower.halfRange;
    shower.fireTime = kShower.everySeconds;
    shower.pooledAmount = kShower.pool;
    shower.startHeight = kShower.startHeight;
    shower.bloc = HazardPrefabs::fallingMeteor;
    sky.setActive(false);
    w.MeteorLOL = &shower;
}

// The joined blades' look: the blade's glow again out of the hilt's far end, as far as the joined
// blade's collider reaches there. The collider is the blade's own (the weapon's hits); this only shows it.
GameObject& secondBlade(const MeleeContext& c, GameObject& hilt, const GameObject& blade, const lightsab& w) {
    GameObject& o = c.scene.createObject(sided("doubleSabreApp", c.red), &hilt.transform());
    o.setLayer(weaponLayer(c.red));
    o.transform().setLocalPosition(kBackBladeAt);
    o.transform().setLocalRotation(180);
    const float bladeAt = hilt.transform().inverseTransformPoint(blade.transform().position().xy()).x;
    const float backEnd = bladeAt + w.doubleBlade.offset.x - w.doubleBlade.size.x / 2;
    o.transform().setLocalScale(Vec2{(kBackBladeAt.x - backEnd) / kFrontGlowLength, 1});
    auto& look = o.addComponent<SpriteRenderer>();
    const auto* front = blade.getComponent<SpriteRenderer>();
    look.sprite = front->sprite;
    look.sortingOrder = front->sortingOrder;
    o.setActive(false);
    return o;
}

// The second single sabre: the pooled one, held in the back hand as the first is in the front.
GameObject& secondSabre(const MeleeContext& c, lightsab& w) {
    GameObject& o = *c.pools.front();
    RigidBody& hand = *c.fighter.root->findChild("BrasBas 2")->getComponent<RigidBody>();
    const float grip = weaponDefinition(25).gripAngle;
    o.transform().setPose(handPoint(hand), c.red ? 180 - grip : grip);
    auto& hinge = o.addComponent<HingeJoint>();
    hinge.connectedBody = &hand;
    const HingeJoint& first = *c.objects.front()->getComponent<HingeJoint>();
    hinge.setUseLimits(true);
    hinge.setLimits(first.lowerAngle(), first.upperAngle());
    c.hurts(o);
    auto& hit = *o.getComponent<CollisionWeapon>();
    hit.DAMAGE = kSecondSabre.damage;
    hit.chocpowerMember = kSecondSabre.member;
    hit.chocpowerSmallMember = kSecondSabre.smallMember;
    hit.chocpowerWeapon = kSecondSabre.weapon;
    float held = 0;
    for (GameObject* piece : c.objects) held += piece->getComponent<RigidBody>()->mass();
    w.autreManiment = w.control.maniment * o.getComponent<RigidBody>()->mass() / held * kOffHandSwing;
    return o;
}

void fitLightsaber(lightsab& w, const MeleeContext& c) {
    GameObject& blade = *c.objects.back();
    auto& edge = *blade.getComponent<CapsuleCollider>();
    w.blade = &edge;
    w.singleBlade = {edge.offset(), edge.size()};
    // Joined, the blade reaches out of the hilt's far end: its tip stays where it was.
    const float joined = edge.size().x * kDoubleBladeLonger;
    w.doubleBlade = {{edge.offset().x + (edge.size().x - joined) / 2, edge.offset().y}, {joined, edge.size().y}};
    w.doubleSabreApp = &secondBlade(c, *c.objects.front(), blade, w);
    w.AutreSabre = &secondSabre(c, w);
    w.saberStat = blade.getComponent<CollisionWeapon>();
    w.forceEclair = &trail(blade, {1.0f, 0}, kLightning.colour).gameObject();
    w.forceEclair->setActive(false);
    w.forcePunch = &trail(blade, {1.0f, 0}, kForcePush.colour).gameObject();
    w.forcePunch->setActive(false);
    w.forceEclairPower = &standing(c, sided("forceEclairPower", c.red), kLightning);
    GameObject& punch = standing(c, sided("forcePunchPower", c.red), kForcePush);
    pushes(punch, kForcePush.size, kForcePushPush, c.red);
    w.forcePunchPower = &punch;
    w.PowerAbilityElectric = AbilitySounds::clip("lightsabElectric", AbilitySound::Zap, 520, 251);
    w.PowerAbilityForcePunch = AbilitySounds::clip("lightsabPush", AbilitySound::Boom, 140, 252);
}

// The pickaxe's logos, each drawn in a disc of diameter 1: a stick of dynamite with its fuse lit,
// a boulder, a piston driving its rod.
Sprite tntLogo() {
    Sprite s;
    s.roundedBox({0.62f, 0.3f}, 0.06f, kTnt.colour, {{-0.04f, -0.02f}});
    s.roundedBox({0.1f, 0.32f}, 0.02f, kRim, {{-0.04f, -0.02f}});
    s.stroke({{0.27f, 0}, {0.34f, 0.12f}, {0.3f, 0.22f}}, 0.04f, kRim);
    weapon_art::star(s, {0.31f, 0.27f}, 0.12f, 0.05f, 6, kLogoSpark);
    return s;
}

Sprite rockLogo() {
    Sprite s;
    s.polygon({{0.29f, -0.04f}, {0.19f, 0.21f}, {-0.05f, 0.27f}, {-0.26f, 0.14f}, {-0.3f, -0.08f}, {-0.13f, -0.26f},
               {0.16f, -0.24f}},
              kRock.colour);
    s.polygon({{0.16f, 0.18f}, {-0.04f, 0.22f}, {-0.19f, 0.11f}, {0.03f, 0.08f}}, lerp(kRock.colour, Color{1, 1, 1}, 0.25f));
    return s;
}

Sprite pistonLogo() {
    Sprite s;
    s.roundedBox({0.34f, 0.36f}, 0.04f, kPiston.colour, {{-0.18f, 0}});
    s.roundedBox({0.3f, 0.14f}, 0.03f, kLogoMetal, {{0.13f, 0}});
    s.roundedBox({0.1f, 0.42f}, 0.03f, kLogoMetal, {{0.3f, 0}});
    return s;
}

// The frame the logos sit in, where the ready symbol is: the symbol shows while cooling, the
// frame with the next power's logo while ready.
void fitPickaxeLogos(Pioche& w) {
    SpriteRenderer* symbol = w.control.readyIndicator.empty() ? nullptr : w.control.readyIndicator.front().get();
    if (!symbol) return;
    GameObject& gem = symbol->gameObject();
    w.symboleUlt = &gem;
    Scene& scene = gem.scene();
    GameObject& frame = scene.createObject("Logo", gem.transform().parent());
    frame.transform().setLocalPosition(gem.transform().localPosition());
    frame.transform().setLocalScale(Vec2{kLogoDiameter, kLogoDiameter});
    Sprite disc;
    disc.circle(0.5f, kRim);
    disc.circle(0.43f, kLogoGround);
    auto& look = frame.addComponent<SpriteRenderer>();
    look.sprite = std::make_shared<const Sprite>(std::move(disc));
    look.sortingOrder = symbol->sortingOrder;
    const std::pair<const char*, Sprite> logos[] = {{"TntLogo", tntLogo()}, {"RockLogo", rockLogo()}, {"PistonLogo", pistonLogo()}};
    Ref<GameObject>* slots[] = {&w.TntLogo, &w.RockLogo, &w.PistonLogo};
    for (size_t i = 0; i < std::size(logos); ++i) {
        GameObject& logo = scene.createObject(logos[i].first, &frame.transform());
        auto& r = logo.addComponent<SpriteRenderer>();
        r.sprite = std::make_shared<const Sprite>(logos[i].second);
        r.sortingOrder = symbol->sortingOrder + 1;
        logo.setActive(false);
        *slots[i] = &logo;
    }
    frame.setActive(false);
    w.Logo = &frame;
}

void fitPickaxe(Pioche& w, const MeleeContext& c) {
    w.Tnt = &thrown(c, sided("Tnt", c.red), kTnt, kTntMass, 1);
    w.Rock = &thrown(c, sided("Rock", c.red), kRock, kRockMass, 1);
    w.Piston = &blast(c, sided("Piston", c.red), kPiston, kBlastPush);
    fitPickaxeLogos(w);
}

// A jet of fire widening away from the hand: a red-orange tongue round a yellow core.
SpritePtr flameLook() {
    const float l = kFlame.size, w = kFlame.width;
    Sprite s;
    s.polygon({{0, -w * 0.2f}, {l * 0.55f, -w * 0.5f}, {l, -w * 0.25f}, {l * 1.05f, 0}, {l, w * 0.25f},
               {l * 0.55f, w * 0.5f}, {0, w * 0.2f}},
              kFlame.colour);
    s.polygon({{0, -w * 0.1f}, {l * 0.5f, -w * 0.28f}, {l * 0.8f, 0}, {l * 0.5f, w * 0.28f}, {0, w * 0.1f}},
              kFlameCore);
    return std::make_shared<const Sprite>(std::move(s));
}

void fitIronHand(IronHand& w, const MeleeContext& c) {
    GameObject& flame = standing(c, sided("Flamme", c.red), kFlame);
    flame.getComponent<SpriteRenderer>()->sprite = flameLook();
    flame.getComponent<SpriteRenderer>()->outline = nullptr;
    w.Flamme = &flame;
    w.FlammeEffect = &thrown(c, sided("FlammeEffect", c.red), kPuff, kPuffMass);
    w.Propulsion = &effect(c, "Propulsion", kJet, &c.objects.front()->transform());
    GameObject& laser = thrown(c, sided("LaserMain", c.red), kHandLaser, kHandLaserMass);
    // The laser rings where it strikes the arena.
    laser.addComponent<rebondLaser>().ColisionSound = AbilitySounds::clip("LaserMainImpact", AbilitySound::Zap, 1250, 293);
    w.Laser = &laser;
    w.Corps = c.fighter.upperTorso;
    w.PowerAbilityFire = AbilitySounds::clip("IronHandFire", AbilitySound::Flame, 140, 291);
    w.PowerAbilityFly = AbilitySounds::clip("IronHandFly", AbilitySound::Jet, 180, 292);
    w.PowerAbilityLaser = AbilitySounds::clip("IronHandLaser", AbilitySound::Zap, 900, 294);
}

// A bright star burst on the ball, over everything, gone after a few steps.
GameObject& flash(const MeleeContext& c, GameObject& on, Vec2 at) {
    GameObject& o = c.scene.createObject(sided("ExplosionFlash", c.red), &on.transform());
    o.transform().setLocalPosition(at);
    Sprite s;
    weapon_art::star(s, {}, kFlashRadius, kFlashRadius * 0.45f, 10, kFlashOuter);
    s.circle(kFlashRadius * 0.35f, kFlashInner);
    auto& r = o.addComponent<SpriteRenderer>();
    r.sprite = std::make_shared<const Sprite>(std::move(s));
    r.sortingOrder = kOrder + 2;
    o.addComponent<DestroyInTime>().timeToDesactive = kFlashSteps;
    o.setActive(false);
    return o;
}

Line& chainLine(const MeleeContext& c) {
    GameObject& o = c.scene.createObject(sided("filDuYoyo", c.red), &c.fighter.root->transform());
    Line& line = o.addComponent<Line>();
    line.points = {{0, 0}, {0, 0}};
    line.startWidth = line.endWidth = kChainWidth;
    line.startColor = line.endColor = kChainColour;
    // Under the flail's links (drawn at 14), so that the links sit on it.
    line.sortingOrder = kChainOrder;
    return line;
}

void fitFlail(Yoyo& w, const MeleeContext& c) {
    GameObject& chain = *c.objects.front();
    w.ball = {1.25f, 0};
    w.Bras = &c.fighter.frontHand->gameObject().transform();
    w.ExplosionYoyoCollider = &blast(c, sided("ExplosionYoyo", c.red), kFlailBlast, kFlailBlastPush);
    w.ExplosionYoyo = &flash(c, chain, w.ball);
    w.filDuYoyo = &chainLine(c);
    w.TrailYOYO = &trail(chain, w.ball, sideColour(c.red));
}

void fitBoot(Boot& w, const MeleeContext& c) {
    GameObject& boot = *c.objects.back();
    // On the side's second weapon layer, the fall-out zones tell whose boot left the playfield.
    boot.setLayer(c.red ? layer::kRedWeapon2 : layer::kBlueWeapon2);
    std::vector<Jambe*> legs = c.fighter.root->getComponentsInChildren<Jambe>(true);
    if (legs.size() >= 2) {
        w.vite = legs[0];
        w.vite2 = legs[1];
    }
    w.ExplosionYoyo = &blast(c, sided("ExplosionBoot", c.red), kBootBlast, kBootBlastPush);
    w.TrailYOYO = &trail(boot, {0.3f, 0}, sideColour(c.red));
    w.PowerAbilityExplosion = AbilitySounds::clip("BootExplosion", AbilitySound::Boom, 90, 111);
    endgame::carriesBoot = [](const GameObject& o) { return o.getComponent<Boot>() != nullptr; };
}

void fitDagger(Knife& w, const MeleeContext& c) {
    // Named as the pull knows it: it keeps flying and cutting while its fighter's own colliders
    // are off.
    GameObject& slash = thrown(c, "Slice Teleportation", kSlash, kSlashMass);
    auto& pull = slash.addComponent<teleportKnife>();
    pull.Corps = &c.fighter.upperTorso->gameObject();
    pull.PointToChange = c.fighter.root;
    w.SliceKnife = &slash;
    GameObject& trace = c.scene.createObject(sided("TraceKnife", c.red));
    Line& line = trace.addComponent<Line>();
    line.points = {{0, 0}, {0, 0}};
    line.startColor = kTrailColour;
    line.endColor = kTrailColour.withAlpha(0);
    line.sortingOrder = kOrder;
    trace.setActive(false);
    w.TraceKnife = &line;
}

}  // namespace

void fitPowerWeapon(int index, WeaponBehaviour& behaviour, const MeleeContext& c) {
    switch (index) {
        case 5: fitScepter(static_cast<Baguette&>(behaviour), c); break;
        case 6: fitFlail(static_cast<Yoyo&>(behaviour), c); break;
        case 11: fitBoot(static_cast<Boot&>(behaviour), c); break;
        case 12: fitDagger(static_cast<Knife&>(behaviour), c); break;
        case 13: fitGuitar(static_cast<Guitarre&>(behaviour), c); break;
        // The lance slides along its handle by moving its grip on the hand.
        case 20: static_cast<Lance&>(behaviour).JointManche = c.objects.front()->getComponent<HingeJoint>(); break;
        case 22: fitShield(static_cast<Bouclier&>(behaviour), c); break;
        case 23: fitInfinityGauntlet(static_cast<InfinityGauntlet&>(behaviour), c); break;
        case 25: fitLightsaber(static_cast<lightsab&>(behaviour), c); break;
        case 27: fitPickaxe(static_cast<Pioche&>(behaviour), c); break;
        case 29: fitIronHand(static_cast<IronHand&>(behaviour), c); break;
        default: break;
    }
}

}  // namespace ka
