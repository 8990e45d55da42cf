/*
 * Moves the parts of a small fighter through a one-shot pickup and checks who can take it and what
 * it does to the fighter. passThrough() puts one part into the trigger, lets physics report the
 * touch and parks it again. A take clears mutation, records the taker, hides the pickup and scales
 * the sibling parts too.
 */
#include "fighter/ColideResetJump.h"

#include <gtest/gtest.h>
#include "Harness.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/RigidBody.h"

namespace ka {
namespace {

// A pickup trigger at the origin and a fighter of two parts, parked to its right.
class ColideResetJumpTest : public ::testing::Test {
protected:
    void SetUp() override {
        h.build([&](Scene& s) {
            pickupObject = &s.createObject("Pickup");
            auto& area = pickupObject->addComponent<BoxCollider>();
            area.setSize({1, 1});
            area.setTrigger(true);
            pickup = &pickupObject->addComponent<ColideResetJump>();

            fighter = &s.createObject("Perso 2");
            head = &part(s, "Tete (3)", {5, 0});
            torso = &part(s, "Corps d", {7, 0});
        });
    }

    RigidBody& part(Scene& s, const char* name, Vec2 at) {
        GameObject& o = s.createObject(name, &fighter->transform());
        // Layer 11 is one the pickup accepts, so a part can take it unless a test changes its
        // layer.
        o.setLayer(11);
        o.transform().setPosition(at);
        o.addComponent<BoxCollider>().setSize({0.5f, 0.5f});
        auto& body = o.addComponent<RigidBody>();
        body.setGravityScale(0);
        return body;
    }

    // Sends a part through the pickup's area and parks it again.
    void passThrough(RigidBody& body) {
        Vec2 parked = body.position();
        // The position is set directly, so the steps that follow are what let the trigger notice
        // the overlap.
        body.transform().setPosition(Vec2{0, 0});
        h.steps(2);
        body.transform().setPosition(parked);
        // Without gravity, a part with no velocity stays parked and cannot drift back into the
        // area.
        body.setVelocity({});
        h.steps(2);
    }

    static float scaleOf(const RigidBody& body) { return body.transform().localScale().x; }

    test::Harness h;
    GameObject* pickupObject = nullptr;
    ColideResetJump* pickup = nullptr;
    GameObject* fighter = nullptr;
    RigidBody* head = nullptr;
    RigidBody* torso = nullptr;
};

TEST_F(ColideResetJumpTest, TheFirstTouchEnlargesEveryPartOfTheFighterOnce) {
    passThrough(*head);
    EXPECT_FALSE(pickup->mutation);
    EXPECT_FALSE(pickupObject->activeSelf());
    EXPECT_EQ(pickup->taker.get(), &head->gameObject());
    EXPECT_FLOAT_EQ(scaleOf(*head), 1.3f);
    EXPECT_FLOAT_EQ(scaleOf(*torso), 1.3f);
    EXPECT_FLOAT_EQ(torso->transform().localScale().z, 1);

    // Even put back, it never re-arms.
    pickupObject->setActive(true);
    // A second take would multiply the scale again, to 1.3 × 1.3 = 1.69, and would change the
    // taker.
    passThrough(*torso);
    EXPECT_FLOAT_EQ(scaleOf(*head), 1.3f);
    EXPECT_FLOAT_EQ(scaleOf(*torso), 1.3f);
    EXPECT_EQ(pickup->taker.get(), &head->gameObject());
}

TEST_F(ColideResetJumpTest, OnlyBlueWeaponsAndRedPartsCanTakeIt) {
    struct Case {
        int layer;
        bool takes;
    };
    // The accepted layer comes last because the cases share one pickup, and a take disarms it for
    // good.
    for (Case c : {Case{8, false}, Case{12, false}, Case{0, false}, Case{9, true}}) {
        SCOPED_TRACE(c.layer);
        head->gameObject().setLayer(c.layer);
        passThrough(*head);
        EXPECT_EQ(pickup->mutation, !c.takes);
    }
}

}  // namespace
}  // namespace ka
