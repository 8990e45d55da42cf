#include <gtest/gtest.h>
#include <ostream>
#include "content/FighterPrefab.h"
#include "platform/GameObject.h"
#include "weapons/mechanics/FightScene.h"
#include "weapons/melee/ThrownEffect.h"
#include "weapons/randompower/Baguette.h"

namespace ka {
namespace {

// The scepter's teleport gate thrown hard from the fighter's torso: wherever it is thrown, it
// stops on the arena, so that the fighter it pulls lands on the arena and never under it.
struct GateThrow {
    const char* name;
    Vec2 direction;
};
void PrintTo(const GateThrow& c, std::ostream* out) { *out << c.name; }

class ScepterGate : public testing::TestWithParam<GateThrow> {};

TEST_P(ScepterGate, StopsOnTheFloorAndTakesItsFighterOnlyThere) {
    test::FightScene fight(/*weaponB=*/5, /*weaponR=*/1);  // arena 14: its floor's top is at y = 0
    fight.h.steps(test::FightScene::kWarmedUp);
    GameObject* gate = fight.scene().findIncludingInactive("Teleportation Bleu");
    ASSERT_NE(gate, nullptr);
    float speed = 0;
    for (Baguette* scepter : fight.scene().findAll<Baguette>()) {
        if (!scepter->control.PlayerOneOrTwo) speed = scepter->speed;
    }
    ASSERT_GT(speed, 0);
    RigidBody& torso = fight.torso(FighterSide::blue());
    ThrownEffect::throwFrom(*gate, torso.gameObject().transform(),
                            GetParam().direction * (speed / Baguette::kTeleporterSlowdown), false);

    constexpr float kFloorTop = 0, kSink = 0.5f;
    for (int step = 0; step < 45; ++step) {
        fight.h.steps(1);
        if (gate->activeInHierarchy()) EXPECT_GT(gate->transform().position().y, kFloorTop - kSink) << "step " << step;
    }
    EXPECT_GT(torso.position().y, kFloorTop - kSink);
}

INSTANTIATE_TEST_SUITE_P(Throws, ScepterGate,
                         testing::Values(GateThrow{"StraightDown", {0, -1}}, GateThrow{"DownAndAhead", {0.7f, -0.7f}}),
                         [](const testing::TestParamInfo<GateThrow>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace ka
