/*
 * Puts each launcher into a full fight and watches its pooled objects being switched on and off,
 * which is how shots leave and return. A held stick drives ordinary fire, and a lifted one
 * releases the ability. Further tests check that hits lower red's health, that pools are reused,
 * that an empty pool restarts the interval, that the fight start removes the objects of launchers
 * nobody chose, and that a computer player fires at blue. Objects are found by the start of their
 * names.
 */
#include "weapons/projectile/ProjectileLauncher.h"

#include <gtest/gtest.h>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>
#include "LauncherFight.h"
#include "fighter/CollisionWeapon.h"
#include "fighter/LeftJoystick.h"
#include "weapons/WeaponBehaviour.h"
#include "platform/GameObject.h"
#include "platform/physics/HingeJoint.h"
#include "platform/render/SpriteRenderer.h"
#include "state/barre.h"
#include "weapons/projectile/Arc.h"
#include "weapons/projectile/Bazouka.h"
#include "weapons/projectile/Boomerang.h"
#include "weapons/projectile/Gun.h"
#include "weapons/projectile/Shuriken.h"
#include "weapons/projectile/Sniper.h"
#include "weapons/projectile/bomb.h"

namespace ka {
namespace {

using test::FightScene;
using test::LauncherFight;

struct FireCase {
    const char* name;
    int weapon;
    // Matched from the first letter of the object's name, so "BalleBleu" finds neither
    // "SuperBalleBleu" nor "BalleSniperBleu".
    const char* pool;
    // Steps between ordinary shots while the stick is held out toward red.
    std::vector<int> gaps;
};
// GoogleTest picks this overload up by argument lookup and prints the case's name instead of its
// raw bytes.
void PrintTo(const FireCase& c, std::ostream* out) { *out << c.name; }

class OrdinaryFire : public testing::TestWithParam<FireCase> {};

// Works on the steps in which a pooled object goes from off to on. The differences between those
// steps must equal the expected list exactly, so a missing or an extra shot fails as well as a
// late one.
TEST_P(OrdinaryFire, ShotsLeaveAtTheWeaponsIntervalAndOnlyWhileTheStickIsHeldOut) {
    const FireCase& c = GetParam();
    LauncherFight fight(c.weapon);
    std::vector<GameObject*> shots = fight.pool(c.pool);
    ASSERT_FALSE(shots.empty());
    // At rest past the warm-up, nothing leaves.
    EXPECT_TRUE(fight.launches(shots, 150).empty());
    FightScene::hold(*fight.stick, Vec2{1, 0.1f} * TouchJoystick::kMaxInput);
    // The listed gaps plus a few steps for the first shot to leave. For the gun this is 6 * 40 + 2
    // * 110 + 5 = 465: a first shot in step 2 puts the ninth in step 462, and a tenth at least 40
    // steps later falls outside the span.
    int span = 5;
    for (int gap : c.gaps) span += gap;
    std::vector<int> at = fight.launches(shots, span);
    ASSERT_FALSE(at.empty());
    EXPECT_LE(at.front(), 2) << "the first shot leaves at once: the interval has long run";
    EXPECT_EQ(LauncherFight::gaps(at), c.gaps);
}

// The gun's gaps repeat after every four shots: three of 40, then a longer one of 110.
INSTANTIATE_TEST_SUITE_P(Launchers, OrdinaryFire,
                         testing::Values(FireCase{"Gun", 4, "BalleBleu", {40, 40, 40, 110, 40, 40, 40, 110}},
                                         FireCase{"Bow", 7, "FlecheBleu", {50, 50, 50, 50}},
                                         FireCase{"Sniper", 21, "BalleSniperBleu", {55, 55, 55, 55, 55}},
                                         FireCase{"Bazooka", 26, "RoquetteBleu", {60, 60, 60, 60}}),
                         [](const testing::TestParamInfo<FireCase>& info) { return std::string(info.param.name); });

struct AbilityCase {
    const char* name;
    int weapon;
    // The objects the release switches on, and how many of them.
    const char* released;
    // Compared for equality, so a release that switches on too many objects fails too.
    int count;
};
void PrintTo(const AbilityCase& c, std::ostream* out) { *out << c.name; }

class AbilityRelease : public testing::TestWithParam<AbilityCase> {};

TEST_P(AbilityRelease, ALiftedStickReleasesWhatTheWeaponThrows) {
    const AbilityCase& c = GetParam();
    LauncherFight fight(c.weapon);
    std::vector<GameObject*> released = fight.pool(c.released);
    ASSERT_FALSE(released.empty());
    fight.pushAndLift(*fight.stick, {1, 0.3f});
    // Lifting the stick switches nothing on by itself; the weapon answers in the step that
    // follows.
    EXPECT_EQ(LauncherFight::active(released), 0);
    fight.h.steps(1);
    EXPECT_EQ(LauncherFight::active(released), c.count);
}

INSTANTIATE_TEST_SUITE_P(Launchers, AbilityRelease,
                         testing::Values(AbilityCase{"GunSpread", 4, "SuperBalleBleu", 3},
                                         AbilityCase{"SniperHeavyShot", 21, "SuperBalleSniperBleu", 1},
                                         AbilityCase{"BazookaHeavyRocket", 26, "SuperRoquetteBleu", 1},
                                         AbilityCase{"BazookaFlash", 26, "SuperShootParticle", 1},
                                         AbilityCase{"BombThrow", 15, "BombBleu", 1},
                                         AbilityCase{"ShurikenStar", 28, "EtoileBleu", 1}),
                         [](const testing::TestParamInfo<AbilityCase>& info) { return std::string(info.param.name); });

struct HitCase {
    const char* name;
    int weapon;
    const char* pool;
    Vec2 aim;
};
void PrintTo(const HitCase& c, std::ostream* out) { *out << c.name; }

class ShotAtRed : public testing::TestWithParam<HitCase> {};

TEST_P(ShotAtRed, LowersRedsHealthThroughTheWeaponsHitPath) {
    const HitCase& c = GetParam();
    LauncherFight fight(c.weapon);
    std::vector<GameObject*> shots = fight.pool(c.pool);
    ASSERT_FALSE(shots.empty());
    // The first shot of the pool serves only to reach red's health bar, which the hit component
    // refers to as the other player.
    auto* hit = shots.front()->getComponent<CollisionWeapon>();
    ASSERT_NE(hit, nullptr);
    barre* red = hit->AutreJoueur.get();
    ASSERT_NE(red, nullptr);
    fight.h.steps(FightScene::kWarmedUp);
    FightScene::hold(*fight.stick, c.aim * TouchJoystick::kMaxInput);
    // Long enough for several shots even from the slowest launcher here, which fires every 60
    // steps, so the result does not hang on a single one hitting.
    fight.h.steps(200);
    EXPECT_LT(red->Hp, 1.0f);
}

INSTANTIATE_TEST_SUITE_P(Launchers, ShotAtRed,
                         testing::Values(HitCase{"Gun", 4, "BalleBleu", {1, 0.05f}},
                                         HitCase{"Sniper", 21, "BalleSniperBleu", {1, 0.05f}},
                                         HitCase{"Bazooka", 26, "RoquetteBleu", {1, 0.05f}},
                                         HitCase{"Bow", 7, "FlecheBleu", {1, 0.25f}}),
                         [](const testing::TestParamInfo<HitCase>& info) { return std::string(info.param.name); });

TEST(LauncherPool, ShotsIntoTheSkyComeBackToThePoolAndAreFiredAgain) {
    LauncherFight fight(4);
    std::vector<GameObject*> shots = fight.pool("BalleBleu");
    fight.h.steps(FightScene::kWarmedUp);
    // Straight up, so that the bullets do not fly at red.
    FightScene::hold(*fight.stick, Vec2{0, 1} * TouchJoystick::kMaxInput);
    // Three clips: more shots than the pool holds.
    std::vector<int> at = fight.launches(shots, 3 * (3 * Gun::kInterval + Gun::kReload) + 5);
    // A launch is counted each time an object is switched on. More launches than objects means
    // that at least one object came back and was fired again.
    EXPECT_GT(at.size(), shots.size());
    // A lift can release the gun's spread as well, but those objects are named "SuperBalleBleu"
    // and are not among the ones counted below.
    FightScene::lift(*fight.stick);
    fight.h.steps(150);
    EXPECT_EQ(LauncherFight::active(shots), 0) << "every bullet is back in its pool";
}

TEST(LauncherPool, AnEmptyPoolFiresNothingAndRestartsTheInterval) {
    LauncherFight fight(21);
    std::vector<GameObject*> shots = fight.pool("BalleSniperBleu");
    // Uses the pool up by hand, without a shot being fired.
    for (GameObject* o : shots) o->setActive(true);
    auto* rifle = fight.scene().findComponent<Sniper>();
    fight.h.steps(FightScene::kWarmedUp);
    FightScene::hold(*fight.stick, Vec2{1, 0} * TouchJoystick::kMaxInput);
    fight.h.steps(1);
    // Zero right after a step in which the stick asked for a shot shows that the counter was
    // started again, although there was no bullet to send.
    EXPECT_EQ(rifle->shots.CoolDownShoot, 0);
}

struct KeptCase {
    const char* name;
    int weaponB;
    int weaponR;
    // Objects of the launchers that stay in the scene after the fight start, and those that go.
    std::vector<const char*> kept;
    // Name beginnings, like the kept ones. A short entry such as "Balle" covers both sides and the
    // sniper's bullets too, so a case in which one side keeps its gun has to name the other side's
    // objects in full.
    std::vector<const char*> gone;
};
void PrintTo(const KeptCase& c, std::ostream* out) { *out << c.name; }

class LauncherObjects : public testing::TestWithParam<KeptCase> {};

// The lookup skips objects already marked for destruction, so a name counts as gone once its
// objects are marked, even if they are still in the scene's list.
TEST_P(LauncherObjects, OnlyTheChosenLaunchersKeepTheirPoolsAndEffects) {
    const KeptCase& c = GetParam();
    LauncherFight fight(c.weaponB, c.weaponR);
    fight.h.steps(1);
    for (const char* name : c.kept) EXPECT_FALSE(fight.pool(name).empty()) << name;
    for (const char* name : c.gone) EXPECT_TRUE(fight.pool(name).empty()) << name;
}

INSTANTIATE_TEST_SUITE_P(
    FightStart, LauncherObjects,
    testing::Values(KeptCase{"SwordAgainstSword", 1, 1, {},
                             {"Balle", "SuperBalle", "Roquette", "SuperRoquette", "Etoile", "Impact Balle",
                              "Impact Sniper", "Impact Fleche", "Impact Boomerang", "Explosion Roquette",
                              "Explosion SuperRoquette", "Explosion Bombe", "SuperShootParticle"}},
                    KeptCase{"GunAgainstBazooka", 4, 26,
                             {"BalleBleu", "SuperBalleBleu", "Impact Balle Bleu", "RoquetteRouge", "SuperRoquetteRouge",
                              "Explosion Roquette Rouge", "Explosion SuperRoquette Rouge", "SuperShootParticle"},
                             {"BalleRouge", "SuperBalleRouge", "RoquetteBleu", "Explosion Roquette Bleu", "BalleSniper",
                              "Etoile", "Impact Balle Rouge", "Impact Fleche"}},
                    KeptCase{"ShurikenAgainstBomb", 28, 15, {"EtoileBleu", "BombRouge", "Explosion Bombe Rouge"},
                             {"EtoileRouge", "BombBleu", "Explosion Bombe Bleu", "Balle", "Roquette"}}),
    [](const testing::TestParamInfo<KeptCase>& info) { return std::string(info.param.name); });

struct ComputerCase {
    const char* name;
    int weapon;
    const char* pool;
};
void PrintTo(const ComputerCase& c, std::ostream* out) { *out << c.name; }

class ComputerLauncher : public testing::TestWithParam<ComputerCase> {};

// Red is the computer at the top level, holding the launcher; blue stands with a sword.
TEST_P(ComputerLauncher, TheComputerFiresAtBlueThroughTheSharedModel) {
    const ComputerCase& c = GetParam();
    LauncherFight fight(1, c.weapon, [](GameManager& state) {
        state.ComputerR = true;
        state.AiLevelR = 9;
    });
    std::vector<GameObject*> shots = fight.pool(c.pool);
    ASSERT_FALSE(shots.empty());
    RigidBody& blue = fight.torso(FighterSide::blue());
    int towardBlue = 0;
    std::vector<bool> was(shots.size());
    for (int step = 0; step < 900; ++step) {
        // The state before the step is kept so that a shot counts only in the step that switches
        // it on, not again in every step of its flight.
        for (size_t i = 0; i < shots.size(); ++i) was[i] = shots[i]->activeInHierarchy();
        fight.h.steps(1);
        for (size_t i = 0; i < shots.size(); ++i) {
            if (was[i] || !shots[i]->activeInHierarchy()) continue;
            const Vec2 v = shots[i]->getComponent<RigidBody>()->velocity();
            const Vec2 toBlue = blue.position() - shots[i]->transform().position().xy();
            // A positive dot product means the shot flies less than 90 degrees off the line to
            // blue: velocity (-10, 1) with blue at (-8, 0) from the shot gives 80 and adds one. A
            // shot flying away adds nothing, but does not fail the test either.
            towardBlue += dot(v, toBlue) > 0;
        }
    }
    EXPECT_GE(towardBlue, 2) << "shots leave toward blue";
}

// The same four launchers as in the ordinary fire cases, but with the pools of red's side.
INSTANTIATE_TEST_SUITE_P(Launchers, ComputerLauncher,
                         testing::Values(ComputerCase{"Gun", 4, "BalleRouge"}, ComputerCase{"Bow", 7, "FlecheRouge"},
                                         ComputerCase{"Sniper", 21, "BalleSniperRouge"},
                                         ComputerCase{"Bazooka", 26, "RoquetteRouge"}),
                         [](const testing::TestParamInfo<ComputerCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace ka
