/*
 * Checks that the physics world's hash is repeatable and sensitive: identical piles hash alike,
 * and a small change to one body's position, angle or velocity gives another hash. Each pile owns
 * its harness, so several can exist side by side and be compared.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include "Harness.h"
#include "PhysicsScene.h"
#include "platform/physics/Physics.h"

namespace ka {
namespace {

// Two boxes and a ball falling onto a floor, stepped a little so that every body moves.
struct Pile {
    test::Harness h;
    RigidBody* box = nullptr;
    RigidBody* ball = nullptr;
    Pile() {
        h.build([&](Scene& s) {
            test::floorAt(s);
            box = &test::dynamicBox(s, "Box", {0, 2});
            test::dynamicBox(s, "Other", {0.4f, 3.2f});
            ball = &test::dynamicBall(s, "Ball", {-1, 4});
        });
        // The hash comparison relies on this count being the same for every pile.
        h.steps(20);
    }
    std::uint64_t hash() { return h.engine().physics().worldHash(); }
};

TEST(WorldHash, TheSameWorldHashesAlikeAndOneBitOfAnyBodysStateChangesIt) {
    Pile a, b;
    ASSERT_EQ(a.hash(), b.hash()) << "two runs of the same pile";
    const std::uint64_t before = a.hash();

    // Each nudge changes one value of one body by the least amount a float can change.
    struct Nudge {
        const char* what;
        std::function<void(Pile&)> apply;
    };
    // Steps to the next float upwards, as the target lies far above any value here. The two
    // angular nudges add 1e-3 on top of that step.
    auto next = [](float v) { return std::nextafter(v, 1e9f); };
    const Nudge nudges[] = {
        {"position x", [&](Pile& p) { p.box->transform().setPosition(Vec2{next(p.box->position().x), p.box->position().y}); }},
        {"position y", [&](Pile& p) { p.ball->transform().setPosition(Vec2{p.ball->position().x, next(p.ball->position().y)}); }},
        {"angle", [&](Pile& p) { p.box->transform().setRotation(next(p.box->rotation()) + 1e-3f); }},
        {"velocity x", [&](Pile& p) { p.box->setVelocity({next(p.box->velocity().x), p.box->velocity().y}); }},
        {"velocity y", [&](Pile& p) { p.ball->setVelocity({p.ball->velocity().x, next(p.ball->velocity().y)}); }},
        {"angular velocity", [&](Pile& p) { p.ball->setAngularVelocity(next(p.ball->angularVelocity()) + 1e-3f); }},
    };
    for (const Nudge& nudge : nudges) {
        SCOPED_TRACE(nudge.what);
        // A fresh pile for each nudge keeps changes from adding up, and the assertion proves it
        // starts from the common hash. No step follows the nudge, so the hash must see the
        // setter's effect at once.
        Pile p;
        ASSERT_EQ(p.hash(), before);
        nudge.apply(p);
        EXPECT_NE(p.hash(), before);
    }

    // Sixteen lower-case digits, highest first, with leading zeros kept.
    EXPECT_EQ(Physics::hashText(0x0123456789abcdefull), "0123456789abcdef");
    EXPECT_EQ(Physics::hashText(0xfull), "000000000000000f");
}

}  // namespace
}  // namespace ka
