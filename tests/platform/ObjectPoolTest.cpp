/*
 * Fills a pool with three copies from a template function and follows which one is handed out as
 * they are switched on and off. An inactive copy counts as free, so switching a copy off is enough
 * to give it back.
 */
#include <gtest/gtest.h>

#include "Harness.h"
#include "platform/Behaviour.h"
#include "platform/ObjectPool.h"

namespace ka {
namespace {

class Woken : public Behaviour {
public:
    int awakes = 0;
    void awake() override { ++awakes; }
};

TEST(ObjectPool, CopiesWaitInactiveAndTheFirstFreeOneIsTaken) {
    test::Harness h;
    ObjectPool pool;
    Template bullet = [](Scene& s, const Pose& at) -> GameObject& {
        GameObject& o = s.createObject("Bullet");
        o.transform().setPosition(at.position);
        o.addComponent<Woken>();
        return o;
    };
    pool.fill(h.scene(), bullet, 3, {{1, 2, 0}, 0});
    ASSERT_EQ(pool.size(), 3u);
    EXPECT_EQ(pool.at(0)->getComponent<Woken>()->awakes, 0) << "pooled copies sleep until used";
    EXPECT_EQ(pool.at(2)->transform().position(), (Vec3{1, 2, 0}));

    GameObject* first = pool.firstInactive();
    ASSERT_EQ(first, pool.at(0));
    first->setActive(true);
    EXPECT_EQ(first->getComponent<Woken>()->awakes, 1);
    EXPECT_EQ(pool.firstInactive(), pool.at(1));
    pool.at(1)->setActive(true);
    pool.at(2)->setActive(true);
    EXPECT_EQ(pool.firstInactive(), nullptr);
    // With the whole pool in use, switching the first copy off makes it the next one taken.
    first->setActive(false);
    EXPECT_EQ(pool.firstInactive(), pool.at(0));
}

}  // namespace
}  // namespace ka
