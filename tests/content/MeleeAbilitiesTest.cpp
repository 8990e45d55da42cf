#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include "Harness.h"
#include "app/Launcher.h"
#include "content/GameScenes.h"
#include "content/report/FightersReport.h"
#include "platform/Behaviour.h"
#include "platform/GameFieldRegistry.h"
#include "platform/GameObject.h"
#include "platform/ReportSections.h"
#include "platform/Scene.h"
#include "platform/SceneRegistry.h"
#include "state/GameManagerFields.h"
#include "weapons/WeaponBehaviour.h"
#include "weapons/WeaponCatalogue.h"
#include "weapons/WeaponTally.h"
#include "weapons/randompower/Baguette.h"
#include "weapons/randompower/Guitarre.h"
#include "weapons/randompower/InfinityGauntlet.h"
#include "weapons/randompower/IronHand.h"

namespace ka {
namespace {

// Blue walks up to a red that stands still, pushes its weapon stick toward red, and then either
// lifts the thumb (the release) or slides back to the centre with the thumb down (no release);
// either way it then swings at red the same way.
struct MeleeCase {
    int index;
    int releaseStep;  // the sword and hammer wait for their gauge to fill
    // The power a weapon that draws one fires (its other powers do not aim at red), or -1.
    int power = -1;
    // What red holds. Weapons clash: a dagger held out parries the gauntlet's rush, which then
    // throws its fists over red's head; a sniper held low leaves the rush its way in.
    int redWeapon = 12;
    // Steps blue walks toward red before it stops. The lightsaber's two single sabres already
    // reach red from the usual stand; its release joins them into one, which is longer but
    // alone: it closes in a little further to show what the joined blade does.
    int walkSteps = 118;
};

void PrintTo(const MeleeCase& c, std::ostream* out) { *out << WeaponCatalogue::find(c.index)->displayName; }

constexpr MeleeCase kMelee[] = {
    {1, 240}, {2, 230}, {9, 150, -1, 21}, {10, 150}, {14, 150}, {17, 150}, {18, 150}, {19, 150}, {24, 150},
    // Weapons that draw a power, and the lance.
    {20, 150}, {22, 150}, {25, 150, -1, 12, 122}, {27, 150}, {29, 150, IronHand::kLaser},
    {5, 150, Baguette::kCrate}, {13, 150, Guitarre::kLaser}, {23, 150, InfinityGauntlet::kRay},
    // The flail family.
    {6, 150}, {11, 150}, {12, 150}, {30, 150},
};
constexpr int kArmSteps = 20;
constexpr int kWatchAfter = 150;
constexpr int kSwingEvery = 12;

std::string script(const MeleeCase& c, bool release) {
    std::ostringstream s;
    s << "0 blue-move 0.25 0\n" << c.walkSteps << " blue-move up\n";
    s << c.releaseStep - kArmSteps << " blue-weapon 0.24 0.05\n";
    s << c.releaseStep << (release ? " blue-weapon up\n" : " blue-weapon 0 0\n");
    bool forward = true;
    for (int step = c.releaseStep + 5; step < c.releaseStep + kWatchAfter; step += kSwingEvery) {
        s << step << (forward ? " blue-weapon 0.24 0.05\n" : " blue-weapon -0.24 0.05\n");
        forward = !forward;
    }
    return s.str();
}

struct Outcome {
    float healthTaken = 0;
    float redTorsoX = 0;
    int released = 0;
};

// Holds blue's drawn power at the case's while the weapon is ready.
class PowerPick : public Behaviour {
public:
    int power = 0;
    void physicsStep() override {
        for (WeaponBehaviour* w : scene().findAll<WeaponBehaviour>()) {
            if (!w->control.PlayerOneOrTwo && w->control.Cooldown <= 0) w->control.StatePower = power;
        }
    }
};

// The fight scene, with blue's draws held at the case's power when it names one.
void registerScenes(SceneRegistry& scenes, const MeleeCase& c) {
    registerGameScenes(scenes);
    if (c.power < 0) return;
    const SceneRegistry::Entry& fight = *scenes.byName("GamePlay");
    scenes.add(fight.name, fight.buildIndex, [build = fight.build, power = c.power](Scene& s) {
        build(s);
        s.createObject("PowerPick").addComponent<PowerPick>().power = power;
    });
}

Outcome play(const MeleeCase& c, bool release) {
    test::Harness scratch;
    std::filesystem::path file = scratch.dataDir() / "melee.input";
    std::ofstream(file) << script(c, release);
    SceneRegistry scenes;
    registerScenes(scenes, c);
    GameFieldRegistry fields;
    GameManagerFields::registerAll(fields);
    ReportSections sections;
    registerFightersReport(sections);
    WeaponTally::registerReport(sections);
    std::vector<std::string> args{"--headless", "--scene", "GamePlay", "--data-dir", scratch.dataDir().string(),
                                  "--input", file.string(), "--steps", std::to_string(c.releaseStep + kWatchAfter),
                                  "--set", "map=14", "--set", "weaponB=" + std::to_string(c.index), "--set",
                                  "weaponR=" + std::to_string(c.redWeapon), "--set", "HealthBar=true", "--report", "-"};
    std::ostringstream out, err;
    EXPECT_EQ(Launcher(scenes, fields, sections).run(args, out, err), 0) << err.str();
    nlohmann::json report = nlohmann::json::parse(out.str());
    Outcome o;
    o.healthTaken = report["weapons"][0]["health_taken"];
    o.released = report["weapons"][0]["abilities_released"];
    for (const nlohmann::json& f : report["fighters"]) {
        if (f["side"] == "red") o.redTorsoX = f["torso"]["x"];
    }
    return o;
}

class MeleeAbility : public testing::TestWithParam<MeleeCase> {};

// The release lands: red loses clearly more health, or is thrown clearly further, than when blue
// holds the same weapon the same way and does not let go.
TEST_P(MeleeAbility, TheReleaseLandsOnAStandingRed) {
    const MeleeCase& c = GetParam();
    Outcome held = play(c, false);
    Outcome released = play(c, true);
    EXPECT_EQ(held.released, 0);
    // A dash re-arms while it holds its direction, so the sword and hammer may release again.
    EXPECT_GE(released.released, 1);
    float moreHealth = released.healthTaken - held.healthTaken;
    float furtherAway = std::abs(released.redTorsoX - held.redTorsoX);
    // A release that repels (the hammer's, the flail's ...) throws red out of reach of the blows
    // that follow: it lands by the distance rather than by the health.
    EXPECT_TRUE(moreHealth >= 0.1f || furtherAway >= 1.25f)
            << "health taken " << held.healthTaken << " -> " << released.healthTaken << ", red torso x "
            << held.redTorsoX << " -> " << released.redTorsoX;
}

INSTANTIATE_TEST_SUITE_P(Weapons, MeleeAbility, testing::ValuesIn(kMelee),
                         [](const testing::TestParamInfo<MeleeCase>& info) {
                             return std::string(WeaponCatalogue::find(info.param.index)->behaviour);
                         });

}  // namespace
}  // namespace ka
