/*
 * Checks the contact and trigger callbacks that physics sends to behaviours: who receives them,
 * what data they carry and what handlers may change while they run. ContactLog stores its
 * callbacks so that tests can compare both sides after stepping; Crusher changes the scene from
 * inside a callback, while BeginTally counts what still reaches the balls. Tests build a scene,
 * step up to or past the event, then read the logs.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>
#include "Harness.h"
#include "PhysicsScene.h"
#include "platform/Behaviour.h"
#include "platform/physics/Contact.h"
#include "platform/physics/DistanceJoint.h"
#include "platform/physics/Physics.h"

namespace ka {
namespace {

// Keeps the other object's name as its own string, since the pointers in the copied Contact may
// outlive what they point to.
struct SeenContact {
    std::string other;
    Contact contact;
};

class ContactLog : public Behaviour {
public:
    std::vector<SeenContact> begins, ends;
    std::vector<std::string> triggers;  // "enter:other", "stay:other", "exit:other"

    void contactBegin(const Contact& c) override { begins.push_back({c.otherObject->name, c}); }
    void contactEnd(const Contact& c) override { ends.push_back({c.otherObject->name, c}); }
    void triggerEnter(Collider& o) override { triggers.push_back("enter:" + o.gameObject().name); }
    void triggerStay(Collider& o) override { triggers.push_back("stay:" + o.gameObject().name); }
    void triggerExit(Collider& o) override { triggers.push_back("exit:" + o.gameObject().name); }
};

class ContactEventsTest : public ::testing::Test {
protected:
    test::Harness h;

    // Steps one at a time so a test sees the state right after the event. Reaching the limit of
    // 400 steps, 8 s, is not reported here, so callers must check the condition afterwards.
    template <class Done>
    void stepUntil(Done done, int limit = 400) {
        for (int i = 0; i < limit && !done(); ++i) h.steps(1);
    }
};

TEST_F(ContactEventsTest, BothSidesGetTheImpactWithPointsNormalAndTheSpeedOfTheFall) {
    const float height = 3, radius = 0.25f;
    ContactLog *ballLog = nullptr, *floorLog = nullptr;
    h.build([&](Scene& s) {
        floorLog = &test::floorAt(s).addComponent<ContactLog>();
        ballLog = &test::dynamicBall(s, "Ball", {0.5f, height + radius}, radius).gameObject().addComponent<ContactLog>();
    });
    stepUntil([&] { return !ballLog->begins.empty(); });

    ASSERT_EQ(ballLog->begins.size(), 1u);
    ASSERT_EQ(floorLog->begins.size(), 1u);
    const Contact& ball = ballLog->begins[0].contact;
    const Contact& floor = floorLog->begins[0].contact;
    EXPECT_EQ(ballLog->begins[0].other, "Floor");
    EXPECT_EQ(floorLog->begins[0].other, "Ball");
    EXPECT_EQ(floor.otherBody, ballLog->gameObject().getComponent<RigidBody>());
    EXPECT_EQ(ball.otherBody, nullptr) << "the floor has no body of its own";

    // The ball's bottom starts 3 above the floor, so the speed is sqrt(2 * 9.81 * 3), about 7.67.
    // Each side gets its own velocity relative to the other, hence the opposite signs, and a
    // normal that points towards itself.
    float impactSpeed = std::sqrt(2 * 9.81f * height);
    EXPECT_NEAR(ball.relativeVelocity.y, -impactSpeed, 0.05f * impactSpeed);
    EXPECT_NEAR(floor.relativeVelocity.y, impactSpeed, 0.05f * impactSpeed);
    EXPECT_NEAR(ball.normal.y, 1, 1e-3f) << "the ball is pushed up";
    EXPECT_NEAR(floor.normal.y, -1, 1e-3f);
    ASSERT_GE(ball.pointCount, 1);
    EXPECT_NEAR(ball.points[0].x, 0.5f, 0.02f);
    EXPECT_NEAR(ball.points[0].y, 0, 0.02f);
}

TEST_F(ContactEventsTest, ChangingTheLayerStopsARestingContactAtOnce) {
    ContactLog* log = nullptr;
    RigidBody* box = nullptr;
    h.build([&](Scene& s) {
        test::floorAt(s);
        box = &test::dynamicBox(s, "Box", {0, 0.5f});
        log = &box->gameObject().addComponent<ContactLog>();
    });
    LayerMatrix layers;
    // Box and floor start on layer 0, so they collide until the box moves to layer 5.
    layers.setCollides(0, 5, false);
    h.engine().physics().setLayers(layers);
    h.steps(60);
    ASSERT_EQ(log->begins.size(), 1u);
    ASSERT_FALSE(box->isAwake()) << "at rest, as the game's piles are";
    float resting = box->position().y;
    EXPECT_NEAR(resting, 0.5f, 0.02f);

    // A sleeping box is the hard case: the layer change itself has to end the contact of a body
    // the solver is no longer moving.
    box->gameObject().setLayer(5);
    h.steps(1);
    EXPECT_EQ(log->ends.size(), 1u);
    EXPECT_EQ(log->ends[0].contact.pointCount, 0);
    // One step from rest drops g * dt * dt = 9.81 * 0.0004, about 0.0039, so a fall of more than
    // 0.003 means no support was left.
    EXPECT_LT(box->position().y, resting - 0.003f) << "no support in the very next step";
    h.steps(20);
    EXPECT_LT(box->position().y, 0);
}

// On its first contact, removes what landed on it, takes the other falling balls out of the
// world at once, and drops a fresh ball.
class Crusher : public Behaviour {
public:
    int begins = 0;
    void contactBegin(const Contact& c) override {
        ++begins;
        // The fresh ball's landing is counted but must not set off another round of destroying and
        // creating.
        if (begins > 1) return;
        c.otherObject->destroy();
        for (GameObject* ball : scene().findAllWithTag("Ball")) {
            if (ball != c.otherObject) ball->getComponent<Collider>()->setEnabled(false);
        }
        scene().instantiate([](Scene& s, const Pose&) -> GameObject& {
            return test::dynamicBall(s, "Fresh", {0, 2}).gameObject();
        });
    }
};

// Counts into a tally that outlives the balls.
class BeginTally : public Behaviour {
public:
    int* tally = nullptr;
    void contactBegin(const Contact&) override { ++*tally; }
};

TEST_F(ContactEventsTest, HandlersMayDestroyDisableAndCreateBodiesDuringDispatch) {
    Crusher* crusher = nullptr;
    int ballBegins = 0;
    std::vector<DistanceJoint*> ropes;
    h.build([&](Scene& s) {
        crusher = &test::floorAt(s).addComponent<Crusher>();
        GameObject& hook = s.createObject("Hook");
        hook.transform().setPosition(Vec2{0, 10});
        hook.addComponent<RigidBody>().setType(BodyType::Static);
        // All three start at the same height and so reach the floor in the same step, which puts
        // several contacts into one dispatch.
        for (float x : {-2.0f, 0.0f, 2.0f}) {
            RigidBody& b = test::dynamicBall(s, "Ball", {x, 1});
            b.gameObject().tag = "Ball";
            b.gameObject().addComponent<BeginTally>().tally = &ballBegins;
            // Slack ropes: Box2D destroys the one of the ball that goes.
            auto& rope = hook.addComponent<DistanceJoint>();
            rope.connectedBody = &b;
            rope.autoConfigureDistance = false;
            // The farthest ball starts sqrt(4 + 81), about 9.2, from the hook, so a limit of 20
            // leaves the ropes slack while the balls drop to the floor.
            rope.setDistance(20);
            rope.setMaxDistanceOnly(true);
            ropes.push_back(&rope);
        }
    });
    stepUntil([&] { return crusher->begins > 0; });
    EXPECT_EQ(crusher->begins, 1) << "balls taken out earlier in the dispatch must not be reported";
    EXPECT_EQ(ballBegins, 1);
    h.steps(1);
    EXPECT_EQ(std::count_if(ropes.begin(), ropes.end(), [](DistanceJoint* r) { return r->connected(); }), 2);

    h.steps(60);
    EXPECT_EQ(crusher->begins, 2) << "the fresh ball lands";
    EXPECT_EQ(h.scene().findAllWithTag("Ball").size(), 2u);
}

TEST_F(ContactEventsTest, ATriggerReportsEnterStayEveryStepAndExitToBothSides) {
    ContactLog *zone = nullptr, *ball = nullptr;
    h.build([&](Scene& s) {
        GameObject& z = s.createObject("Zone");
        z.transform().setPosition(Vec2{0, 5});
        auto& box = z.addComponent<BoxCollider>();
        box.setSize({4, 1});
        box.setTrigger(true);
        zone = &z.addComponent<ContactLog>();
        ball = &test::dynamicBall(s, "Ball", {0, 8}, 0.1f).gameObject().addComponent<ContactLog>();
    });
    // The zone spans y 4.5 to 5.5. With radius 0.1 the ball touches it after falling 2.4 and
    // leaves after 3.6, roughly 0.70 s to 0.86 s, well within these 80 steps.
    h.steps(80);
    ASSERT_FALSE(zone->triggers.empty());
    EXPECT_EQ(zone->triggers.front(), "enter:Ball");
    EXPECT_EQ(zone->triggers.back(), "exit:Ball");
    size_t stays = zone->triggers.size() - 2;
    EXPECT_GE(stays, 2u);
    // Everything between the first and last entry must be a stay, which rules out repeated enters
    // and exits.
    EXPECT_EQ(std::count(zone->triggers.begin(), zone->triggers.end(), "stay:Ball"), static_cast<long>(stays));
    EXPECT_EQ(ball->triggers.front(), "enter:Zone");
    EXPECT_EQ(ball->triggers.size(), zone->triggers.size());
    EXPECT_TRUE(zone->begins.empty() && ball->begins.empty()) << "a trigger never makes solid contacts";
}

}  // namespace
}  // namespace ka
