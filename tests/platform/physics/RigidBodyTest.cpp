/*
 * Checks how a rigid body answers moves, frozen axes, deactivation, transform writes and
 * non-finite values. Most tests build a small scene, give the body a velocity or a request, run a
 * fixed number of steps and compare the pose with a value worked out by hand. The expected numbers
 * rest on a step of 0.02 s and on gravity being added to the velocity before the position
 * advances. Several tables of cases feed parameterised tests, whose names come from the case
 * itself.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <ostream>
#include <string>
#include <vector>
#include "Harness.h"
#include "PhysicsScene.h"
#include "platform/Behaviour.h"
#include "platform/Log.h"
#include "platform/physics/Contact.h"
#include "platform/physics/HingeJoint.h"

namespace ka {
namespace {

// Counts contacts as they begin, so a test can tell that a collision took place even after the
// bodies have parted.
class Touches : public Behaviour {
public:
    int begins = 0;
    void contactBegin(const Contact&) override { ++begins; }
};

// A ball hanging on a hinge under the body.
RigidBody& hangBallUnder(Scene& s, RigidBody& from, float drop) {
    // The ball starts `drop` below the body's centre, and the hinge keeps its default anchor.
    // Tests can therefore expect the distance between the two bodies to stay equal to `drop`.
    Vec2 at = from.transform().position().xy();
    RigidBody& ball = test::dynamicBall(s, "Hanging", {at.x, at.y - drop}, 0.2f);
    auto& hinge = from.gameObject().addComponent<HingeJoint>();
    hinge.connectedBody = &ball;
    return ball;
}

// Covering 0.1 m in one 0.02 s step takes 5 m/s to the right, against a velocity of -1. The
// velocity must still read -1 afterwards, so the drive lasts for the step and is not left in the
// body.
TEST(RigidBodyMove, ABodyReachesItsTargetSidewaysInOneStepAndOnlyTheLastMoveCounts) {
    test::Harness h;
    RigidBody* body = nullptr;
    h.build([&](Scene& s) { body = &test::dynamicBox(s, "Mover", {0, 5}, {0.2f, 0.2f}); });
    body->setVelocity({-1, 0});
    body->movePosition({4, 5});
    body->movePosition({0.1f, 5});
    body->moveRotation(30);
    h.steps(1);
    EXPECT_NEAR(body->position().x, 0.1f, 1e-3f) << "only the last move counts";
    EXPECT_NEAR(body->rotation(), 30, 0.1f);
    EXPECT_NEAR(body->transform().position().x, 0.1f, 1e-3f);
    EXPECT_NEAR(body->velocity().x, -1, 1e-3f) << "a move does not launch the body along what it drove";
}

// A move never holds a body up: vertically it drives the body only faster than the body already
// goes that way, and otherwise gravity acts and the body keeps the fall speed it gains.
struct VerticalMove {
    const char* name;
    float fallingAt;  // the body's vertical speed before the move
    float askedUp;    // the move's vertical speed
    float expectedY;  // after one step from y = 5
    // Equal to `fallingAt` where the move drives the vertical, since neither the drive nor gravity
    // is then kept; otherwise one step of gravity is added.
    float expectedVy;
};

// LevelWhileFalling, worked through: gravity takes -2 to -2.1962 m/s, and one step at that speed
// ends at y = 4.9561. SinkingFasterThanItFalls asks for -4, which beats the body's own -1.1962, so
// it ends at 4.92 and still reads -1.
constexpr float kStep = 0.02f, kG = 9.81f;
constexpr VerticalMove kVerticalMoves[] = {
    {"LevelFromRest", 0, 0, 5 - kG * kStep * kStep, -kG * kStep},
    {"LevelWhileFalling", -2, 0, 5 + (-2 - kG * kStep) * kStep, -2 - kG * kStep},
    {"SinkingSlowerThanItFalls", -6, -3, 5 + (-6 - kG * kStep) * kStep, -6 - kG * kStep},
    {"SinkingFasterThanItFalls", -1, -4, 5 - 4 * kStep, -1},
    {"Rising", -2, 3, 5 + 3 * kStep, -2},
    {"RisingSlowerThanItRises", 8, 3, 5 + (8 - kG * kStep) * kStep, 8 - kG * kStep},
};

class RigidBodyVerticalMove : public ::testing::TestWithParam<VerticalMove> {};

TEST_P(RigidBodyVerticalMove, DrivesTheVerticalOnlyBeyondTheBodysOwnMotion) {
    const VerticalMove& m = GetParam();
    test::Harness h;
    RigidBody* body = nullptr;
    h.build([&](Scene& s) { body = &test::dynamicBox(s, "Mover", {0, 5}, {0.2f, 0.2f}); });
    body->setVelocity({0, m.fallingAt});
    // Turns the asked speed into a target one step away: 3 m/s up becomes y = 5.06.
    body->movePosition({0.1f, 5 + m.askedUp * kStep});
    h.steps(1);
    EXPECT_NEAR(body->position().x, 0.1f, 1e-3f) << "sideways the move is exact";
    // The tolerance of 2 mm is below the 3.9 mm that gravity adds in one step, so LevelFromRest
    // would fail if the move held the body up.
    EXPECT_NEAR(body->position().y, m.expectedY, 2e-3f);
    EXPECT_NEAR(body->velocity().y, m.expectedVy, 0.02f);
    EXPECT_NEAR(body->velocity().x, 0, 1e-3f);
}

INSTANTIATE_TEST_SUITE_P(Cases, RigidBodyVerticalMove, ::testing::ValuesIn(kVerticalMoves),
                         [](const auto& info) { return std::string(info.param.name); });

// Falling freely at -2 the body would end at 4.96. With a gravity scale of 0 the level target is
// met vertically too, unlike LevelWhileFalling.
TEST(RigidBodyMove, WithoutGravityAMoveIsExactOnBothAxes) {
    test::Harness h;
    RigidBody* body = nullptr;
    h.build([&](Scene& s) { body = &test::dynamicBox(s, "Mover", {0, 5}, {0.2f, 0.2f}); });
    body->setGravityScale(0);
    body->setVelocity({0, -2});
    body->movePosition({0.1f, 5});
    h.steps(1);
    EXPECT_NEAR(body->position().y, 5, 1e-3f);
    EXPECT_NEAR(body->velocity().y, -2, 1e-3f) << "a move does not launch the body";
}

TEST(RigidBodyMove, ALevelMoveWithDragStillReachesItsTargetSideways) {
    test::Harness h;
    RigidBody* body = nullptr;
    h.build([&](Scene& s) { body = &test::dynamicBox(s, "Mover", {0, 5}, {0.2f, 0.2f}); });
    body->setLinearDrag(5);
    // Each target starts from where the body is now, so its height follows the fall, and any
    // sideways shortfall would add up over the ten moves of 0.1 m.
    for (int i = 1; i <= 10; ++i) {
        body->movePosition(body->position() + Vec2{0.1f, 0});
        h.steps(1);
    }
    EXPECT_NEAR(body->position().x, 1, 1e-3f);
    // Without drag, ten steps would drop it about 0.22 m; the bound only asks for a clear part of
    // that.
    EXPECT_LT(body->position().y, 5 - 0.05f) << "and falls meanwhile, slowed by its drag";
}

TEST(RigidBodyMove, AMovedBodyDragsWhatIsJointedToItInProportionToTheirMasses) {
    test::Harness h;
    RigidBody *handle = nullptr, *hanging = nullptr;
    h.build([&](Scene& s) {
        handle = &test::dynamicBox(s, "Handle", {0, 5}, {0.2f, 0.2f});
        // Forty times the hanging ball's mass, so the ball's pull on the handle stays within the
        // 0.03 m allowed at each step.
        handle->setMass(20);
        hanging = &hangBallUnder(s, *handle, 1);
        hanging->setMass(0.5f);
    });
    for (int i = 1; i <= 20; ++i) {
        // Targets are absolute, so a lag in one step is made up in the next instead of being
        // carried along to the last target at x = 2.
        handle->movePosition({0.1f * static_cast<float>(i), 5});
        h.steps(1);
        ASSERT_NEAR(handle->position().x, 0.1f * static_cast<float>(i), 0.03f) << "step " << i;
    }
    EXPECT_GT(hanging->position().x, 0.8f) << "the joint drags the hanging ball along";
    EXPECT_NEAR(distance(hanging->position(), handle->position()), 1, 0.05f);
}

TEST(RigidBodyMove, ABodyFrozenOnEveryAxisIgnoresMoves) {
    test::Harness h;
    RigidBody* body = nullptr;
    h.build([&](Scene& s) {
        body = &test::dynamicBox(s, "Frozen", {0, 5}, {0.2f, 0.2f});
        body->setFreezeX(true);
        body->setFreezeY(true);
        body->setFreezeRotation(true);
    });
    // Asks again from the current pose at each step, so even a small leak through the freeze would
    // build up over ten moves.
    for (int i = 0; i < 10; ++i) {
        body->movePosition(body->position() + Vec2{0.2f, 0});
        body->moveRotation(body->rotation() + 5);
        h.steps(1);
    }
    EXPECT_NEAR(body->position().x, 0, 1e-4f);
    EXPECT_NEAR(body->rotation(), 0, 1e-3f);
}

struct Freeze {
    bool x, y, rotation;
};

class RigidBodyFreeze : public ::testing::TestWithParam<Freeze> {};

// The target starts with a spin and gravity on it, and is then struck by the ball, so an axis that
// is not really frozen would show movement.
TEST_P(RigidBodyFreeze, HoldsTheFrozenAxesWhileStillCollidingAndHoldingJoints) {
    Freeze f = GetParam();
    test::Harness h;
    RigidBody *target = nullptr, *ball = nullptr, *hanging = nullptr;
    h.build([&](Scene& s) {
        target = &test::dynamicBox(s, "Target", {0, 6});
        target->setFreezeX(f.x);
        target->setFreezeY(f.y);
        target->setFreezeRotation(f.rotation);
        hanging = &hangBallUnder(s, *target, 1.5f);
        // Flies at 0.3 above the target's centre, within its half height of 0.5, so the blow also
        // tries to turn it. The gap of 2.25 m takes about 12 of the 40 steps at 10 m/s.
        ball = &test::dynamicBall(s, "Ball", {-3, 6.3f}, 0.25f);
        ball->setGravityScale(0);
        ball->setVelocity({10, 0});
    });
    // Added before the first step, so the first contact is counted.
    auto& touches = ball->gameObject().addComponent<Touches>();
    target->setAngularVelocity(200);
    h.steps(40);

    EXPECT_GE(touches.begins, 1) << "a frozen body still collides";
    EXPECT_LT(ball->velocity().x, 9) << "and pushes back";
    Vec2 p = target->position();
    if (f.x) EXPECT_NEAR(p.x, 0, 0.02f);
    if (f.y) EXPECT_NEAR(p.y, 6, 0.02f);
    if (f.rotation) EXPECT_NEAR(target->rotation(), 0, 0.5f);
    if (f.x && f.y) EXPECT_NEAR(distance(hanging->position(), p), 1.5f, 0.05f) << "the joint still holds";
}

INSTANTIATE_TEST_SUITE_P(Axes, RigidBodyFreeze,
                         ::testing::Values(Freeze{true, false, false}, Freeze{false, true, false}, Freeze{false, false, true},
                                           Freeze{true, true, false}, Freeze{true, true, true}),
                         [](const auto& info) {
                             // GoogleTest needs unique, non-empty names: {true, true, false} gives
                             // "XY", while a case with nothing frozen would give an empty one.
                             const Freeze& f = info.param;
                             return std::string(f.x ? "X" : "") + (f.y ? "Y" : "") + (f.rotation ? "Rotation" : "");
                         });

TEST(RigidBodyActivation, AnInactiveObjectsBodyStopsAndComesBackWhereTheTransformPutIt) {
    test::Harness h;
    RigidBody* box = nullptr;
    RigidBody* ball = nullptr;
    h.build([&](Scene& s) {
        test::floorAt(s);
        box = &test::dynamicBox(s, "Box", {0, 3});
        // Directly above the box, so it would land on it if the inactive box still collided. It
        // comes to rest at its radius, 0.25, on the floor instead.
        ball = &test::dynamicBall(s, "Ball", {0, 6}, 0.25f);
    });
    h.steps(5);
    box->gameObject().setActive(false);
    float stoppedAt = box->position().y;
    h.steps(80);
    EXPECT_FLOAT_EQ(box->position().y, stoppedAt);
    EXPECT_NEAR(ball->position().y, 0.25f, 0.02f) << "the ball falls through where the box is";

    // Written while the object is inactive; the body must show the new place as soon as it is
    // activated, before a step has run.
    box->transform().setPosition(Vec2{3, 2});
    box->gameObject().setActive(true);
    EXPECT_NEAR(box->position().x, 3, 1e-4f);
    // The fall from y = 2 to rest at 0.5 takes about 28 steps, which leaves the rest for settling.
    h.steps(60);
    EXPECT_NEAR(box->position().x, 3, 0.01f);
    EXPECT_NEAR(box->position().y, 0.5f, 0.02f) << "it falls again and lands on the floor";
}

TEST(RigidBodyPose, TheBodyWritesItsObjectsPoseAndWritingTheTransformTeleportsIt) {
    test::Harness h;
    RigidBody *parent = nullptr, *child = nullptr;
    h.build([&](Scene& s) {
        parent = &test::dynamicBox(s, "Parent", {0, 10});
        parent->setGravityScale(0);
        child = &test::dynamicBall(s, "Child", {2, 10}, 0.25f);
        // Parented after both are placed; the checks below rely on the child staying at world x =
        // 2.
        child->transform().setParent(&parent->transform());
    });
    parent->setVelocity({1, 0});
    child->setVelocity({0, -1});
    h.steps(50);
    EXPECT_NEAR(parent->transform().position().x, 1, 1e-3f);
    EXPECT_NEAR(child->transform().position().x, 2, 1e-3f) << "a child body keeps its own world pose";
    EXPECT_NEAR(child->transform().position().y, child->position().y, 1e-4f);

    // The parent has reached x = 1 and the child is at 2, an offset of 1, so moving the parent to
    // -5 takes the child to -4. Both are read without another step.
    parent->transform().setPosition(Vec2{-5, 0});
    EXPECT_NEAR(parent->position().x, -5, 1e-4f);
    EXPECT_NEAR(child->position().x, -4, 1e-3f) << "moving a parent teleports its children's bodies";
}

// The parent both travels and turns while the children go their own ways, so a parent's pose
// carried over into a child's transform would part that transform from its body.
TEST(RigidBodyPose, SiblingBodiesUnderATurningMovingParentEachKeepTheirOwnWorldPose) {
    test::Harness h;
    RigidBody* parent = nullptr;
    std::vector<RigidBody*> children;
    h.build([&](Scene& s) {
        parent = &test::dynamicBox(s, "Parent", {0, 10});
        parent->setGravityScale(0);
        for (float x : {2.0f, -3.0f}) {
            RigidBody& child = test::dynamicBall(s, "Child", {x, 10}, 0.25f);
            child.setGravityScale(0);
            child.transform().setParent(&parent->transform());
            children.push_back(&child);
        }
    });
    parent->setVelocity({1, 0.5f});
    parent->setAngularVelocity(40);
    children[0]->setVelocity({0, -1});
    children[1]->setVelocity({0.5f, 0});
    for (int i = 0; i < 3; ++i) {
        h.steps(20);
        for (RigidBody* body : {parent, children[0], children[1]}) {
            EXPECT_NEAR(body->transform().position().x, body->position().x, 1e-4f);
            EXPECT_NEAR(body->transform().position().y, body->position().y, 1e-4f);
            EXPECT_NEAR(body->transform().rotation(), body->rotation(), 1e-3f);
        }
    }
}

struct NonFiniteCase {
    const char* name;
    std::function<void(RigidBody&)> give;
};

// GoogleTest finds this by argument lookup and prints the case's name; a struct holding a
// std::function has no readable form of its own.
void PrintTo(const NonFiniteCase& c, std::ostream* out) { *out << c.name; }

class RigidBodyNonFinite : public ::testing::TestWithParam<NonFiniteCase> {};

// Box2D cannot take an infinite or undefined value: the body refuses it, says so once, and goes on
// moving as before.
TEST_P(RigidBodyNonFinite, IsRefusedWithAWarningAndTheBodyGoesOn) {
    test::Harness h;
    RigidBody* body = nullptr;
    h.build([&](Scene& s) { body = &test::dynamicBall(s, "Ball", {0, 5}, 0.25f); });
    body->setGravityScale(0);
    body->setVelocity({1, 0});
    // Drops lines logged while the scene was built, so the count below covers this case alone.
    Log::clear();
    // Given twice while one line is expected: the second refusal must stay silent.
    GetParam().give(*body);
    GetParam().give(*body);
    h.steps(10);
    // Ten steps of 0.02 s at 1 m/s come to 0.2 m, so a refused value that altered the speed would
    // show here.
    EXPECT_NEAR(body->position().x, 10 * Engine::fixedDeltaTime(), 1e-3f);
    EXPECT_NEAR(body->position().y, 5, 1e-3f);
    EXPECT_TRUE(std::isfinite(body->rotation()));
    const auto& lines = Log::lines();
    // rfind with position 0 matches only at the start of the text, so it serves as a prefix test.
    EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                            [](const Log::Line& l) { return l.text.rfind("RigidBody 'Ball': refused a non-finite", 0) == 0; }),
              1);
}

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
constexpr float kInfinity = std::numeric_limits<float>::infinity();

// Velocity and Position mix a finite part with a bad one, and the value must be refused whole:
// taking just the 0 from {0, -infinity} would stop the ball sideways.
INSTANTIATE_TEST_SUITE_P(Values, RigidBodyNonFinite,
                         ::testing::Values(NonFiniteCase{"MoveTarget", [](RigidBody& b) { b.movePosition({kNaN, 5}); }},
                                           NonFiniteCase{"Velocity", [](RigidBody& b) { b.setVelocity({0, -kInfinity}); }},
                                           NonFiniteCase{"Force", [](RigidBody& b) { b.addForce({kNaN, kNaN}); }},
                                           NonFiniteCase{"Impulse", [](RigidBody& b) { b.addImpulse({kInfinity, 0}); }},
                                           NonFiniteCase{"Torque", [](RigidBody& b) { b.addTorque(kNaN); }},
                                           NonFiniteCase{"Mass", [](RigidBody& b) { b.setMass(kNaN); }},
                                           NonFiniteCase{"Drag", [](RigidBody& b) { b.setLinearDrag(kInfinity); }},
                                           NonFiniteCase{"AngularDrag", [](RigidBody& b) { b.setAngularDrag(kNaN); }},
                                           NonFiniteCase{"GravityScale", [](RigidBody& b) { b.setGravityScale(kNaN); }},
                                           NonFiniteCase{"Position", [](RigidBody& b) { b.transform().setPosition(Vec2{kNaN, 5}); }},
                                           NonFiniteCase{"Rotation", [](RigidBody& b) { b.transform().setRotation(kInfinity); }}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace ka
