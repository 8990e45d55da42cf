/*
 * Stands a fighter on a floor, puts an object beside it that pulls it, and follows the pull by
 * step count: colliders off, bodies moved beyond the object, then colliders back on with a set
 * velocity. One parameterised test covers both kinds of pull through their common base, with the
 * timings in its table. Two more check that switching a slash off early gives the colliders back,
 * and that a live electric area freezes the fighter's rotation and lets it sink through the floor.
 */
#include "weapons/mechanics/TeleportPull.h"

#include <gtest/gtest.h>
#include <ostream>
#include <string>
#include "Harness.h"
#include "content/FighterPrefab.h"
#include "content/GameLayers.h"
#include "content/GameManagerPrefab.h"
#include "content/SceneBasics.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/RigidBody.h"
#include "weapons/mechanics/electricity.h"
#include "weapons/mechanics/teleport.h"
#include "weapons/mechanics/teleportKnife.h"

namespace ka {
namespace {

// The real fighter standing on a floor, and an object that pulls it, placed out to its right.
class PullRig {
public:
    PullRig() {
        h.build([&](Scene& s) {
            s.engine().physics().setLayers(gameLayerMatrix());
            GameManagerPrefab::build(s);
            // Centred half a unit down and one unit thick, so its top is at y = 0, the line the
            // last test uses to see the fighter sink.
            scene_basics::block(s, "Sol", "sol", {0, -0.5f}, {60, 1}, {0.4f, 0.6f, 0.4f});
            fighter = buildFighter(s, FighterSide::blue(), {0, 0});
        });
        h.steps(30);
    }

    template <class Pull>
    Pull& pull(const char* name, Vec2 fromTorso, Vec2 velocity) {
        Pull* p = nullptr;
        h.build([&](Scene& s) {
            GameObject& o = s.createObject(name);
            o.transform().setPosition(Vec3{fighter.upperTorso->position() + fromTorso, 0});
            o.addComponent<BoxCollider>().setTrigger(true);
            p = &o.addComponent<Pull>();
            p->Corps = &fighter.upperTorso->gameObject();
            p->PointToChange = fighter.root;
            p->xVeloce = velocity.x;
            p->yVeloce = velocity.y;
        });
        return *p;
    }

    int enabledColliders() {
        int n = 0;
        for (Collider* c : fighter.root->getComponentsInChildren<Collider>()) n += c->enabled();
        return n;
    }

    test::Harness h;
    FighterParts fighter;
};

// The three counts are steps since the object was made, and must rise in this order because the
// test steps by their differences. The velocity is the value before division by kVelocityDivisor.
struct PullCase {
    const char* name;
    bool slash;
    int collidersOff, bodiesMoved, released;
    float beyond;
    Vec2 velocity;
};
void PrintTo(const PullCase& c, std::ostream* out) { *out << c.name; }

class Pulls : public testing::TestWithParam<PullCase> {};

TEST_P(Pulls, CollidersOffThenEveryBodyBeyondTheObjectThenBackWithTheSetVelocity) {
    const PullCase& c = GetParam();
    PullRig rig;
    const int colliders = rig.enabledColliders();
    const Vec2 out{6, 1};
    // Neither pull type converts to the other, so one branch is cast to the common base for the
    // conditional to compile.
    TeleportPull& p = c.slash ? static_cast<TeleportPull&>(rig.pull<teleportKnife>("Slice Teleportation", out, c.velocity))
                              : rig.pull<teleport>("Teleport", out, c.velocity);
    const Vec2 own = p.transform().position().xy();
    // This runs 0 steps for a slash and 32 for the weapon teleport, up to the last step with
    // colliders still on.
    rig.h.steps(c.collidersOff - 1);
    EXPECT_EQ(rig.enabledColliders(), colliders);
    rig.h.steps(1);
    EXPECT_EQ(rig.enabledColliders(), 0) << "the whole fighter passes through everything";
    rig.h.steps(c.bodiesMoved - c.collidersOff - 1);
    // Read just before the step that moves the bodies, since the target depends on where the torso
    // is then. With the object 6 right and 1 up of an unmoved torso and beyond at 0.5, the target
    // lies 3 right and 0.5 up past the object.
    const Vec2 torso = rig.fighter.upperTorso->position();
    rig.h.steps(1);
    // Brought together there; the joints spread the parts again within the step.
    const Vec2 target = own + (own - torso) * c.beyond;
    for (RigidBody* b : rig.fighter.root->getComponentsInChildren<RigidBody>()) {
        EXPECT_LT(distance(b->position(), target), fighterHeight() / 2) << b->gameObject().name;
    }
    rig.h.steps(c.released - c.bodiesMoved);
    EXPECT_FALSE(p.gameObject().activeSelf()) << "the pull switches itself off";
    EXPECT_EQ(rig.enabledColliders(), colliders) << "every collider it switched off comes back";
    // Given before the step: one step of gravity, joints and the held control point later, the
    // fighter as a whole still goes that way (or, given none, stays at rest).
    const Vec2 expected = c.velocity / TeleportPull::kVelocityDivisor;
    Vec2 mean;
    auto bodies = rig.fighter.root->getComponentsInChildren<RigidBody>();
    for (RigidBody* b : bodies) mean += b->velocity() / static_cast<float>(bodies.size());
    // With no velocity the comparison below would be 0 > 0 and fail, so rest gets its own bound.
    if (expected == Vec2{}) {
        EXPECT_LT(mean.length(), 0.3f);
    } else {
        // The mean's part along the expected velocity must exceed half of it: for (-1, 0)
        // expected, a mean of (-0.6, 0.3) gives 0.6 against 0.5 and passes.
        EXPECT_GT(dot(mean, expected), 0.5f * dot(expected, expected));
    }
}

INSTANTIATE_TEST_SUITE_P(Kinds, Pulls,
                         testing::Values(PullCase{"SlashAtRest", true, 1, 8, 15, 0.5f, {0, 0}},
                                         PullCase{"SlashFlungUp", true, 1, 8, 15, 0.5f, {2.2f, 11}},
                                         PullCase{"WeaponTeleport", false, 33, 34, 35, 0.1f, {-3.3f, 0}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(PullRules, ASlashSwitchedOffEarlyGivesTheCollidersBack) {
    PullRig rig;
    const int colliders = rig.enabledColliders();
    auto& slash = rig.pull<teleportKnife>("Slice Teleportation", {6, 1}, {});
    // Three steps fall between the colliders going off at step 1 and the move at step 8.
    rig.h.steps(3);
    ASSERT_EQ(rig.enabledColliders(), 0);
    slash.gameObject().setActive(false);
    EXPECT_EQ(rig.enabledColliders(), colliders);
}

TEST(Electricity, AFighterTouchingALiveAreaGoesLimpAndPassesThroughEverything) {
    PullRig rig;
    const int colliders = rig.enabledColliders();
    rig.h.build([&](Scene& s) {
        GameObject& area = s.createObject("Electricite");
        area.transform().setPosition(Vec3{rig.fighter.upperTorso->position(), 0});
        auto& box = area.addComponent<BoxCollider>();
        box.setSize({1, 1});
        box.setTrigger(true);
        area.addComponent<electricity>();
    });
    rig.h.steps(1);
    EXPECT_EQ(rig.enabledColliders(), 0);
    // One line is expected in the log for each collider that was on before the touch.
    EXPECT_EQ(Log::countOf("transparent"), static_cast<size_t>(colliders));
    for (RigidBody* b : rig.fighter.root->getComponentsInChildren<RigidBody>()) {
        EXPECT_TRUE(b->freezeRotation()) << b->gameObject().name;
    }
    rig.h.steps(50);
    EXPECT_LT(rig.fighter.lowerTorso->position().y, 0) << "it sinks through the floor";
}

}  // namespace
}  // namespace ka
