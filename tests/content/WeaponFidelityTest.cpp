#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include "ArmedFight.h"
#include "app/InputScript.h"
#include "app/InputScriptFeeder.h"
#include "content/weapons/WeaponBuilder.h"
#include "fighter/EpeDoublePlayer.h"
#include "fighter/Jambe.h"
#include "fighter/TouchJoystick.h"
#include "platform/Behaviour.h"
#include "fighter/CollisionWeapon.h"
#include "fighter/LeftJoystick.h"
#include "platform/GameObject.h"
#include "platform/physics/Contact.h"
#include "platform/audio/AudioClip.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/Collider.h"
#include "platform/physics/HingeJoint.h"
#include "platform/physics/RigidBody.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/audio/AudioSource.h"
#include "weapons/WeaponCatalogue.h"
#include "state/barre.h"
#include "weapons/flail/Lance.h"
#include "weapons/mechanics/grappin.h"
#include "weapons/projectile/Arc.h"
#include "weapons/projectile/Bazouka.h"
#include "weapons/projectile/Boomerang.h"
#include "weapons/projectile/BoomerangPiece.h"
#include "weapons/projectile/Shuriken.h"
#include "weapons/melee/Hache.h"
#include "weapons/melee/Lancier.h"
#include "weapons/melee/Sword.h"
#include "weapons/melee/katana.h"
#include "weapons/randompower/Bouclier.h"
#include "weapons/randompower/Guitarre.h"
#include "weapons/randompower/InfinityGauntlet.h"
#include "weapons/randompower/IronHand.h"
#include "weapons/randompower/Pioche.h"
#include "weapons/randompower/lightsab.h"

namespace ka {
namespace {

int playsOf(const std::vector<SilentAudio::Play>& plays, size_t from, const AudioClip& clip) {
    return static_cast<int>(std::count_if(plays.begin() + static_cast<long>(from), plays.end(),
                                          [&](const SilentAudio::Play& p) { return p.clip == clip.name(); }));
}

// The lance thrusts along its handle: its grip on the hand slides toward the butt on each
// forward stroke, so the lance slides out past the hand, and back; each forward stroke sounds
// once and the release itself does not; at the end of the thrusts the grip is back at rest.
TEST(Lance, SlidesAlongItsHandleAndSoundsOncePerForwardStroke) {
    test::ArmedFight fight(20);
    auto& lance = dynamic_cast<Lance&>(*fight.blue);
    ASSERT_TRUE(lance.JointManche);
    HingeJoint& grip = *lance.JointManche;
    const Vec2 rest = grip.anchor;
    const AudioClip& sound = *lance.control.PowerAbility;
    size_t before = fight.plays().size();
    fight.release(lance.control);
    EXPECT_EQ(playsOf(fight.plays(), before, sound), 1) << "one sound in the release step";

    float furthest = 0;
    int forwardStrokes = 1;
    bool wasBack = false;
    while (lance.control.Cooldown > Lance::kThrustUntil) {
        fight.h.steps(1);
        furthest = std::max(furthest, rest.x - grip.anchor.x);
        EXPECT_FLOAT_EQ(grip.anchor.y, rest.y);
        if (wasBack && !lance.AvantArriere) forwardStrokes += 1;
        wasBack = lance.AvantArriere;
        // The hand holds the lance where the grip now is.
        EXPECT_LT(distance(grip.worldAnchor(), grip.connectedWorldAnchor()), 0.2f);
    }
    EXPECT_NEAR(furthest, Lance::kReach - Lance::kRetracted, lance.NewAnchorSpeed + 1e-4f);
    EXPECT_GE(forwardStrokes, 4) << "a stroke out and back every 17 steps or so, over 70";
    EXPECT_EQ(playsOf(fight.plays(), before, sound), forwardStrokes);
    EXPECT_EQ(grip.anchor, rest) << "back at rest when the thrusts end";
    EXPECT_FALSE(lance.control.rb->freezeRotation());
}

// The katana burns for 148 steps after its release: the flame counts down with the other step
// counters, before the release restarts it.
TEST(Katana, TheFlameEnds148StepsAfterTheRelease) {
    test::ArmedFight fight(14);
    auto& blade = dynamic_cast<katana&>(*fight.blue);
    ASSERT_TRUE(blade.fire);
    const float handling = blade.control.maniment;
    fight.release(blade.control);
    EXPECT_TRUE(blade.fire->activeSelf());
    EXPECT_FLOAT_EQ(blade.control.maniment, handling * katana::kFlameHandling);
    int burnt = 0;
    while (blade.fire->activeSelf() && burnt < 200) {
        fight.h.steps(1);
        burnt += 1;
    }
    EXPECT_EQ(burnt, 148);
    EXPECT_FLOAT_EQ(blade.control.maniment, handling);
}

// Weapons whose powers each have their own sound, and the one that sounds quietly: what a
// release with the drawn power plays, at what share of the source's volume.
struct PowerSound {
    int weapon;
    int power;
    // Empty: the weapon's own PowerAbility.
    const char* clip;
    float volume;
};

void PrintTo(const PowerSound& c, std::ostream* out) { *out << c.clip; }

constexpr PowerSound kPowerSounds[] = {
    {13, Guitarre::kLaser, "GuitarreLaser", 1},     {13, Guitarre::kUpBlast, "GuitarreUpBlast", 1},
    {13, Guitarre::kNotes, "GuitarreNotes", 1},     {29, IronHand::kFlame, "IronHandFire", 1},
    {29, IronHand::kFlight, "IronHandFly", 1},      {29, IronHand::kLaser, "IronHandLaser", 1},
    {22, Bouclier::kShockWave, "BouclierShockWave", 1}, {22, Bouclier::kRush, "", 1},
    {23, InfinityGauntlet::kRay, "", 0.4f},
};

class PowerSounds : public testing::TestWithParam<PowerSound> {};

TEST_P(PowerSounds, TheReleasePlaysThePowersOwnSoundOnce) {
    const PowerSound& c = GetParam();
    test::ArmedFight fight(c.weapon);
    WeaponControl& blue = fight.blue->control;
    blue.StatePower = c.power;
    std::string clip = *c.clip ? c.clip : std::string(blue.PowerAbility->name());
    size_t before = fight.plays().size();
    fight.release(blue);
    int plays = 0;
    for (size_t i = before; i < fight.plays().size(); ++i) {
        const SilentAudio::Play& p = fight.plays()[i];
        if (p.clip != clip) continue;
        plays += 1;
        EXPECT_FLOAT_EQ(p.volume, blue.source->volume() * c.volume);
    }
    EXPECT_EQ(plays, 1) << clip;
    if (*c.clip) {
        for (size_t i = before; i < fight.plays().size(); ++i) EXPECT_NE(fight.plays()[i].clip, blue.PowerAbility->name());
    }
}

INSTANTIATE_TEST_SUITE_P(Weapons, PowerSounds, testing::ValuesIn(kPowerSounds),
                         [](const testing::TestParamInfo<PowerSound>& info) {
                             return std::string(WeaponCatalogue::find(info.param.weapon)->behaviour) +
                                    std::to_string(info.param.power);
                         });


// The grapnel's resting hook is swung like any weapon, and it hurts like one: with the body of
// the launcher it sits on.
TEST(Grapnel, TheRestingHookHurtsWhatItStrikes) {
    test::ArmedFight fight(3);
    auto& hook = dynamic_cast<grappin&>(*fight.blue);
    ASSERT_TRUE(hook.GrabStatic);
    GameObject& rest = *hook.GrabStatic;
    EXPECT_TRUE(rest.compareTag("arme"));
    auto* hit = rest.getComponent<CollisionWeapon>();
    ASSERT_NE(hit, nullptr);
    EXPECT_NE(hit->Membre.get(), nullptr) << "strikes with the launcher's body";
    GameObject& head = *fight.h.scene().find("Tete (3)");
    Contact contact;
    contact.otherBody = head.getComponent<RigidBody>();
    contact.otherObject = &head;
    contact.points = {contact.otherBody->position(), {}};
    contact.pointCount = 1;
    const float before = hit->AutreJoueur->Hp;
    hit->contactBegin(contact);
    EXPECT_NEAR(hit->AutreJoueur->Hp, before - CollisionWeapon::damageFor("tete", hit->DAMAGE), 1e-6f);
}

// The pickaxe shows the next power's own logo in its frame while it is ready, and its symbol
// instead while it cools; over the seeded draws each of the three logos comes up.
TEST(Pickaxe, ShowsTheNextPowersLogoWhileReadyAndItsSymbolWhileCooling) {
    test::ArmedFight fight(27);
    auto& pickaxe = dynamic_cast<Pioche&>(*fight.blue);
    WeaponControl& c = pickaxe.control;
    ASSERT_TRUE(pickaxe.Logo && pickaxe.symboleUlt);
    std::set<const Sprite*> looks;
    for (int power = 0; power < Pioche::kPowerCount; ++power) {
        ASSERT_NE(pickaxe.logoOf(power), nullptr) << power;
        looks.insert(pickaxe.logoOf(power)->getComponent<SpriteRenderer>()->sprite.get());
    }
    EXPECT_EQ(looks.size(), 3u) << "each power has a logo of its own";
    std::set<int> shown;
    for (int release = 0; release < 12 && shown.size() < 3; ++release) {
        SCOPED_TRACE(release);
        EXPECT_TRUE(pickaxe.Logo->activeInHierarchy());
        EXPECT_FALSE(pickaxe.symboleUlt->activeInHierarchy());
        for (int power = 0; power < Pioche::kPowerCount; ++power) {
            EXPECT_EQ(pickaxe.logoOf(power)->activeInHierarchy(), power == c.StatePower) << power;
        }
        shown.insert(c.StatePower);
        fight.release(c);
        ASSERT_GT(c.Cooldown, 0);
        EXPECT_FALSE(pickaxe.Logo->activeInHierarchy());
        for (int power = 0; power < Pioche::kPowerCount; ++power) EXPECT_FALSE(pickaxe.logoOf(power)->activeSelf());
        EXPECT_TRUE(pickaxe.symboleUlt->activeInHierarchy());
        while (c.Cooldown > 0) fight.h.steps(1);
    }
    EXPECT_EQ(shown.size(), 3u);
}

// The sword and the hammer read the stick before their gauge: while a spent gauge refills, a
// pushed stick is read but does not become the dash vector, so the legs do not lean into it.
struct SpentGauge {
    int weapon;
    float propulsion;
};

void PrintTo(const SpentGauge& c, std::ostream* out) { *out << c.weapon; }

class GaugeWeapons : public testing::TestWithParam<SpentGauge> {};

TEST_P(GaugeWeapons, ASpentGaugeKeepsAPushedStickOffTheDash) {
    test::ArmedFight fight(GetParam().weapon);
    auto& sword = dynamic_cast<Sword&>(*fight.blue);
    TouchJoystick* stick = sword.control.stick();
    ASSERT_NE(stick, nullptr);
    ASSERT_TRUE(sword.Jambecode1);
    sword.gauge.zeroAtteintGaz = true;
    sword.gauge.Propulsion = GetParam().propulsion;
    stick->inputVector = Vec3{0.24f, 0.05f, 0};
    stick->IsTouching = true;
    fight.h.steps(1);
    EXPECT_NEAR(sword.control.direction.x, unitOrZero(Vec2{0.24f, 0.05f}).x, 1e-6f) << "the stick was read";
    EXPECT_EQ(sword.Powerhit(), Vec2{});
    fight.h.steps(1);
    EXPECT_EQ(sword.Jambecode1->WeaponMoove, Vec2{});
}

INSTANTIATE_TEST_SUITE_P(Weapons, GaugeWeapons,
                         testing::Values(SpentGauge{1, -2.0f}, SpentGauge{2, -3.3f}),
                         [](const testing::TestParamInfo<SpentGauge>& info) {
                             return std::string(WeaponCatalogue::find(info.param.weapon)->behaviour);
                         });

// Powers that leave by the weapon's own axes, whatever the stick last pointed at: released with
// the stick last up, what each throws goes (or turns) by the weapon as it lies.
struct OwnAxisThrow {
    int weapon;
    int power;
    const char* effect;
    // Where the effect heads, in the weapon's own axes; zero: along the release vector.
    Vec2 heading;
    // The effect's turn from the weapon.
    float turn;
};

void PrintTo(const OwnAxisThrow& c, std::ostream* out) { *out << c.effect; }

constexpr OwnAxisThrow kOwnAxisThrows[] = {
    {23, InfinityGauntlet::kBlackHole, "TrouNoir Bleu", {-1, 0}, 0},
    {24, -1, "SpearThrown", {}, 0},
};

class OwnAxisThrows : public testing::TestWithParam<OwnAxisThrow> {};

TEST_P(OwnAxisThrows, TheEffectLeavesByTheWeaponsOwnAxes) {
    const OwnAxisThrow& c = GetParam();
    test::ArmedFight fight(c.weapon);
    WeaponControl& w = fight.blue->control;
    GameObject* effect = fight.h.scene().findIncludingInactive(c.effect);
    ASSERT_NE(effect, nullptr);
    if (c.power >= 0) w.StatePower = c.power;
    const Vec2 up{0, 1};
    w.Power = up;
    const Transform& weapon = fight.blue->transform();
    fight.release(w);
    ASSERT_TRUE(effect->activeSelf());
    const Vec2 heading = c.heading == Vec2{} ? up : weapon.transformDirection(c.heading);
    const Vec2 v = effect->getComponent<RigidBody>()->velocity();
    ASSERT_GT(v.length(), 1);
    EXPECT_GT(dot(unitOrZero(v), heading), 0.98f) << "velocity " << v.x << ", " << v.y;
    EXPECT_NEAR(wrapDegrees(effect->transform().rotation() - weapon.rotation() - c.turn), 0, 3);
}

INSTANTIATE_TEST_SUITE_P(Weapons, OwnAxisThrows, testing::ValuesIn(kOwnAxisThrows),
                         [](const testing::TestParamInfo<OwnAxisThrow>& info) {
                             return std::string(WeaponCatalogue::find(info.param.weapon)->behaviour);
                         });

// The axe's mound rises where the slam bit the ground, standing back along the haft: upright
// when the axe struck straight down, leaning with it otherwise.
TEST(Axe, TheMoundStandsBackAlongTheHaftAsTheSlamMetTheGround) {
    test::ArmedFight fight(19);
    auto& axe = dynamic_cast<Hache&>(*fight.blue);
    ASSERT_TRUE(axe.Montagne);
    fight.release(axe.control);
    int steps = 0;
    while (!axe.Montagne->activeSelf() && steps < 120) {
        fight.h.steps(1);
        steps += 1;
    }
    ASSERT_TRUE(axe.Montagne->activeSelf()) << "the slam met the ground";
    EXPECT_NEAR(wrapDegrees(axe.Montagne->transform().rotation() - axe.transform().rotation() - Hache::kMoundTurn), 0, 0.01f);
}

// Sees, on a twin's own object, whether it met a weapon this step.
class ClashWitness : public Behaviour {
public:
    bool clashed = false;
    void contactBegin(const Contact& contact) override {
        if (contact.otherObject && contact.otherObject->compareTag("arme")) clashed = true;
    }
};

// Played from the sticks: two people's swords meet, each with its twin in the back hand; a twin
// stalls its own handling for a while when it strikes a weapon, and only then.
TEST(TwinSword, AClashInAPlayedDuelStallsTheTwinsHandling) {
    test::Harness h;
    registerGameScenes(h.registry());
    std::string error;
    InputScript input = InputScript::load(std::string(KA_TOOLS_DIR) + "/sword_clash.input", error);
    ASSERT_TRUE(error.empty()) << error;
    InputScriptFeeder feeder(input);
    ASSERT_TRUE(h.engine().loadSceneNow("GamePlay"));
    GameManager::instance->map = 14;
    GameManager::instance->weaponB = 1;
    GameManager::instance->weaponR = 1;
    h.engine().setFrontEnd(&feeder);
    h.steps(2);
    std::vector<EpeDoublePlayer*> twins = h.scene().findAll<EpeDoublePlayer>();
    ASSERT_EQ(twins.size(), 2u) << "two people play: both swords carry their twin";
    std::vector<ClashWitness*> witnesses;
    for (EpeDoublePlayer* twin : twins) witnesses.push_back(&twin->gameObject().addComponent<ClashWitness>());
    int stalls = 0;
    for (int step = 2; step < 600; ++step) {
        std::vector<int> before;
        for (EpeDoublePlayer* twin : twins) before.push_back(twin->choctime);
        for (ClashWitness* w : witnesses) w->clashed = false;
        h.steps(1);
        for (size_t i = 0; i < twins.size(); ++i) {
            if (twins[i]->choctime <= before[i] - 1 || twins[i]->choctime == 0) continue;
            stalls += 1;
            EXPECT_TRUE(witnesses[i]->clashed) << "a stall without a clash, step " << step;
        }
    }
    h.engine().setFrontEnd(nullptr);
    EXPECT_GT(stalls, 0);
}

// The shuriken shows the star's symbol while a star is next and the dash's flame when the dash
// is, never both.
TEST(Shuriken, ShowsOneIndicatorForWhatTheNextReleaseThrows) {
    test::ArmedFight fight(28);
    auto& shuriken = dynamic_cast<Shuriken&>(*fight.blue);
    WeaponControl& c = shuriken.control;
    ASSERT_TRUE(shuriken.FireCooldownIndic);
    auto symbolShown = [&] { return c.readyIndicator.front()->color.a > 0; };
    for (int star = 0; star < Shuriken::kStars; ++star) {
        EXPECT_TRUE(symbolShown()) << "star " << star;
        EXPECT_FALSE(shuriken.FireCooldownIndic->activeSelf()) << "star " << star;
        fight.release(c);
        while (c.Cooldown > 0) fight.h.steps(1);
        fight.h.steps(1);
    }
    EXPECT_EQ(shuriken.NumberShuriken, Shuriken::kStars);
    EXPECT_FALSE(symbolShown()) << "the dash is next";
    EXPECT_TRUE(shuriken.FireCooldownIndic->activeSelf());
}

// The infinity gauntlet's stone glows in its power's colour while ready, and not while cooling.
TEST(InfinityGauntlet, TheStoneGlowsWhileReady) {
    test::ArmedFight fight(23);
    auto& gauntlet = dynamic_cast<InfinityGauntlet&>(*fight.blue);
    ASSERT_TRUE(gauntlet.ImageReflet);
    fight.h.steps(1);
    EXPECT_EQ(gauntlet.ImageReflet->color, gauntlet.control.readyColour()->withAlpha(InfinityGauntlet::kGlowAlpha));
    fight.release(gauntlet.control);
    fight.h.steps(1);
    EXPECT_EQ(gauntlet.ImageReflet->color.a, 0);
}

// The bazooka's heavy rocket leaves at a fifth of an ordinary rocket's speed; fired level, the
// tube lunges after it while the recoil builds, and is thrown back once the lunge ends; fired
// steeply down it rises in a rocket jump.
struct HeavyRocketCase {
    const char* name;
    Vec2 aim;
    // Along the aim while the recoil phase lasts, then against it; or straight up.
    bool jumps;
};

void PrintTo(const HeavyRocketCase& c, std::ostream* out) { *out << c.name; }

class HeavyRocket : public testing::TestWithParam<HeavyRocketCase> {};

TEST_P(HeavyRocket, LeavesAtAFifthOfTheSpeedAndTheTubeRecoilsAsItWasFired) {
    const HeavyRocketCase& c = GetParam();
    test::ArmedFight fight(26);
    auto& bazooka = dynamic_cast<Bazouka&>(*fight.blue);
    ASSERT_TRUE(bazooka.SuperBullet);
    RigidBody& tube = *bazooka.control.rb;
    RigidBody& rocket = *bazooka.SuperBullet->getComponent<RigidBody>();
    // Held out along the aim, so that the tube turns there, then let go.
    TouchJoystick& stick = *bazooka.control.leftJoystick;
    stick.inputVector = Vec3{c.aim.normalized() * TouchJoystick::kMaxInput};
    stick.IsTouching = true;
    fight.h.steps(8);
    stick.inputVector = {};
    stick.IsTouching = false;
    const Vec2 before = tube.position();
    fight.h.steps(1);
    EXPECT_EQ(bazooka.PowerRecul, c.jumps ? Bazouka::kRocketJump : Bazouka::kRecoil);
    const float ordinary = bazooka.SpeedBull / rocket.mass();
    EXPECT_NEAR(rocket.velocity().length(), ordinary / Bazouka::kHeavySlowdown, 0.25f * ordinary / Bazouka::kHeavySlowdown);
    // To the last step of the recoil phase.
    const int lastPhaseStep = (c.jumps ? Bazouka::kJumpUntil : Bazouka::kRecoilUntil) + 1;
    while (bazooka.control.Cooldown > lastPhaseStep) fight.h.steps(1);
    const Vec2 lunge = tube.position() - before;
    if (c.jumps) {
        EXPECT_GT(lunge.y, 0.3f) << "lifted";
        return;
    }
    EXPECT_GT(dot(lunge, c.aim), 0.15f) << "after the rocket";
    const Vec2 end = tube.position();
    fight.h.steps(10);
    EXPECT_LT(dot(tube.position() - end, c.aim), -0.1f) << "then thrown back";
}

INSTANTIATE_TEST_SUITE_P(Bazooka, HeavyRocket,
                         testing::Values(HeavyRocketCase{"Level", {1, 0}, false},
                                         HeavyRocketCase{"SteeplyDown", {0.3f, -0.95f}, true}),
                         [](const testing::TestParamInfo<HeavyRocketCase>& info) { return std::string(info.param.name); });

// Drawing the bow, the back arm draws: its upper part is pulled back and up and its hand folds
// forward toward the string; the arm holding the bow is pushed out along the aim.
TEST(Bow, TheBackArmDrawsItsElbowBackAndItsHandForward) {
    test::ArmedFight fight(7);
    auto& bow = dynamic_cast<Arc&>(*fight.blue);
    ASSERT_TRUE(bow.AvantBras && bow.Bras && bow.AvantBras2);
    GameObject& root = *bow.PlayerParent;
    EXPECT_EQ(bow.AvantBras.get(), root.findChild("BrasHaut 2")->getComponent<RigidBody>());
    EXPECT_EQ(bow.Bras.get(), root.findChild("BrasBas 2")->getComponent<RigidBody>());
    EXPECT_EQ(bow.AvantBras2.get(), root.findChild("BrasHaut")->getComponent<RigidBody>());
    // Each part's bone, from its joint to its far end, as a direction.
    auto bone = [](const RigidBody& part) { return (handPoint(part) - part.position()).normalized(); };
    const Vec2 aim{1, 0};
    TouchJoystick& stick = *bow.control.leftJoystick;
    stick.inputVector = Vec3{aim * TouchJoystick::kMaxInput};
    stick.IsTouching = true;
    // The first arrow leaves at once; the bow draws again once its 30 steps have run.
    fight.h.steps(Arc::kInterval - 1);
    const Vec2 elbow = bone(*bow.AvantBras), hand = bone(*bow.Bras);
    EXPECT_LT(dot(elbow, aim), -0.5f) << "the drawing arm's upper part points back";
    EXPECT_GT(elbow.y, 0.3f) << "and up";
    EXPECT_GT(dot(hand, aim), 0.2f) << "its hand folds forward";
}

// The boomerangs are a pair, one in each hand, thrown together by one release; past its first
// 20 steps out, each is caught as soon as it comes within 5 of its own hand.
struct CatchCase {
    float fromHand;
    bool caught;
};

void PrintTo(const CatchCase& c, std::ostream* out) { *out << c.fromHand << (c.caught ? " caught" : " flies on"); }

class BoomerangCatch : public testing::TestWithParam<CatchCase> {};

TEST_P(BoomerangCatch, EachOfThePairIsCaughtWithinFiveOfItsOwnHand) {
    const CatchCase& c = GetParam();
    test::ArmedFight fight(8);
    auto& boomerang = dynamic_cast<Boomerang&>(*fight.blue);
    GameObject& root = *fight.h.scene().find("Perso");
    BoomerangPiece& front = *boomerang.pair[0];
    BoomerangPiece& back = *boomerang.pair[1];
    EXPECT_EQ(front.bras.get(), root.findChild("BrasBas")->getComponent<RigidBody>());
    EXPECT_EQ(back.bras.get(), root.findChild("BrasBas 2")->getComponent<RigidBody>());
    boomerang.control.Power = Vec2{0.2f, 1}.normalized();
    fight.release(boomerang.control);
    EXPECT_FALSE(front.held());
    EXPECT_FALSE(back.held());
    fight.h.steps(BoomerangPiece::kCatchAfter);
    for (BoomerangPiece* b : {&front, &back}) {
        ASSERT_FALSE(b->held());
        // Coming home from straight above its hand, this far out.
        b->Boom->gameObject().transform().setPosition(b->bras->position() + Vec2{0, c.fromHand + 0.2f});
        b->Boom->setVelocity({0, -10});
    }
    fight.h.steps(1);
    EXPECT_EQ(front.held(), c.caught);
    EXPECT_EQ(back.held(), c.caught);
}

INSTANTIATE_TEST_SUITE_P(Boomerang, BoomerangCatch, testing::Values(CatchCase{4.5f, true}, CatchCase{5.6f, false}),
                         [](const testing::TestParamInfo<CatchCase>& info) {
                             return std::string(info.param.caught ? "CaughtAt" : "FliesOnAt") +
                                    std::to_string(static_cast<int>(info.param.fromHand * 10)) + "Decimetres";
                         });

// The lightsaber starts on two single sabres, the second in the back hand; a release joins them
// into one double-bladed sabre (the second hidden, the blade's collider reaching out of the
// hilt's far end, the harder hits); the next parts them again, the second sabre set out from
// the first.
struct SaberMode {
    bool joined;
    float damage, weapon;
    float limit;
};

TEST(Lightsaber, ReleasesSwitchBetweenTwoSingleSabresAndOneDoubleBladedSabre) {
    test::ArmedFight fight(25);
    auto& saber = dynamic_cast<lightsab&>(*fight.blue);
    ASSERT_TRUE(saber.AutreSabre && saber.blade && saber.doubleSabreApp);
    GameObject& second = *saber.AutreSabre;
    const HingeJoint* secondGrip = second.getComponent<HingeJoint>();
    ASSERT_NE(secondGrip, nullptr);
    EXPECT_EQ(secondGrip->connectedBody.get(),
              fight.h.scene().find("Perso")->findChild("BrasBas 2")->getComponent<RigidBody>());
    auto* secondHits = second.getComponent<CollisionWeapon>();
    ASSERT_NE(secondHits, nullptr);
    const float singleLength = saber.blade->size().x;
    const float tip = saber.blade->offset().x + singleLength / 2;
    constexpr SaberMode kModes[] = {{true, 0.068f, 7, 180}, {false, 0.03f, 5, 90}, {true, 0.068f, 7, 180}};
    EXPECT_TRUE(second.activeInHierarchy()) << "two sabres at the start";
    EXPECT_GT(secondHits->DAMAGE, 0) << "it hurts";
    for (const SaberMode& m : kModes) {
        saber.control.Cooldown = 0;
        fight.release(saber.control);
        SCOPED_TRACE(m.joined ? "joined" : "parted");
        EXPECT_EQ(saber.DoubleActive, m.joined);
        EXPECT_EQ(second.activeInHierarchy(), !m.joined);
        EXPECT_EQ(saber.doubleSabreApp->activeInHierarchy(), m.joined);
        EXPECT_FLOAT_EQ(saber.saberStat->DAMAGE, m.damage);
        EXPECT_FLOAT_EQ(saber.saberStat->chocpowerWeapon, m.weapon);
        EXPECT_FLOAT_EQ(saber.mainHing->upperAngle(), m.limit);
        // The tip stays where it is; joined, the blade reaches 8.0871 / 5.011055 as far, out of the hilt's far end.
        const float length = saber.blade->size().x;
        EXPECT_NEAR(length, m.joined ? singleLength * 8.0871f / 5.011055f : singleLength, 1e-4f);
        EXPECT_NEAR(saber.blade->offset().x + length / 2, tip, 1e-4f);
        if (!m.joined) {
            EXPECT_LT(distance(second.transform().position().xy(), saber.transform().position().xy()), 0.5f)
                    << "set out from the first sabre";
        }
    }
}

// The lightning strike hurts until the cooldown reaches 1, 9 steps after the release that sent
// it; its flash stays on after that.
TEST(Lightsaber, TheLightningStopsStrikingAtCooldownOneAndItsFlashLastsOn) {
    test::ArmedFight fight(25);
    auto& saber = dynamic_cast<lightsab&>(*fight.blue);
    ASSERT_TRUE(saber.forceEclairPower);
    GameObject& bolt = *saber.forceEclairPower;
    Collider* edge = bolt.getComponent<BoxCollider>();
    ASSERT_NE(edge, nullptr);
    saber.power = lightsab::kLightning;
    saber.powerAcitavtion = true;
    fight.release(saber.control);
    ASSERT_TRUE(bolt.activeInHierarchy());
    int striking = 0;
    while (saber.control.Cooldown > lightsab::kStrikeEndsAt) {
        EXPECT_TRUE(edge->enabled());
        fight.h.steps(1);
        striking += 1;
    }
    EXPECT_EQ(striking, 9);
    EXPECT_FALSE(edge->enabled());
    EXPECT_TRUE(bolt.activeInHierarchy()) << "the flash lasts on";
    // The next strike hurts again.
    saber.powerAcitavtion = true;
    saber.control.Cooldown = 0;
    fight.release(saber.control);
    EXPECT_TRUE(edge->enabled());
}

// A portal gun frozen by whatever held it is free again on its next step.
TEST(PortalGun, ClearsItsOwnConstraintsEveryStep) {
    test::ArmedFight fight(16);
    RigidBody& gun = *fight.blue->control.rb;
    gun.setFreezeX(true);
    gun.setFreezeY(true);
    gun.setFreezeRotation(true);
    fight.h.steps(1);
    EXPECT_FALSE(gun.freezeX() || gun.freezeY() || gun.freezeRotation());
}

}  // namespace
}  // namespace ka
