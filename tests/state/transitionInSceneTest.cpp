/*
 * Checks two sprite fades, the flash of transitionInScene and the black fade of TransisionScene,
 * by recording the sprite's alpha after each step and comparing it with a list. Both depend on
 * activation: switching the object off and on again starts another run, which need not go the same
 * way as the first.
 */
#include "state/transitionInScene.h"

#include <gtest/gtest.h>
#include <vector>
#include "Harness.h"
#include "platform/GameObject.h"
#include "platform/render/SpriteRenderer.h"
#include "state/TransisionScene.h"

namespace ka {
namespace {

// The first value is taken after one step, so the alpha before stepping is never in the list.
std::vector<float> alphas(test::Harness& h, const SpriteRenderer& sprite, int steps) {
    std::vector<float> seen;
    for (int i = 0; i < steps; ++i) {
        h.steps(1);
        seen.push_back(sprite.color.a);
    }
    return seen;
}

// The sizes are checked first because the loop indexes both lists. The tolerance absorbs the
// rounding of repeated additions such as 0.1.
void expectNear(const std::vector<float>& seen, const std::vector<float>& expected) {
    ASSERT_EQ(seen.size(), expected.size());
    for (size_t i = 0; i < seen.size(); ++i) EXPECT_NEAR(seen[i], expected[i], 1e-5f) << "step " << i + 1;
}

TEST(TransitionsTest, ReactivatedFlashRisesUnder09AndFallsBack) {
    test::Harness h;
    transitionInScene* flash = nullptr;
    SpriteRenderer* sprite = nullptr;
    h.build([&](Scene& s) {
        GameObject& o = s.createObject("Flash");
        sprite = &o.addComponent<SpriteRenderer>();
        sprite->color = {1, 1, 1, 0};
        flash = &o.addComponent<transitionInScene>();
        flash->SpeedTrans = 0.1f;
    });
    h.steps(3);
    EXPECT_EQ(sprite->color.a, 0) << "its start leaves it clear";
    flash->gameObject().setActive(false);
    // Reactivation is what sets the flash off. It climbs by 0.1 a step to 0.8, turns before
    // reaching 0.9, and comes back to stay at 0.
    flash->gameObject().setActive(true);
    expectNear(alphas(h, *sprite, 17),
               {0.1f, 0.2f, 0.3f, 0.4f, 0.5f, 0.6f, 0.7f, 0.8f, 0.7f, 0.6f, 0.5f, 0.4f, 0.3f, 0.2f, 0.1f, 0, 0});
    EXPECT_EQ(sprite->color.r, 1) << "keeps its colour";
}

TEST(TransitionsTest, OneTimeRisesToOpaqueAndStays) {
    test::Harness h;
    SpriteRenderer* sprite = nullptr;
    h.build([&](Scene& s) {
        GameObject& o = s.createObject("Flash");
        sprite = &o.addComponent<SpriteRenderer>();
        auto& flash = o.addComponent<transitionInScene>();
        flash.SpeedTrans = 0.3f;
        flash.OneTime = true;
    });
    // The fourth step would give 1.2, so the alpha is held at 1.
    expectNear(alphas(h, *sprite, 5), {0.3f, 0.6f, 0.9f, 1, 1});
}

TEST(TransitionsTest, BlackFadeClearsFirstAndDarkensWhenReactivated) {
    test::Harness h;
    SpriteRenderer* sprite = nullptr;
    h.build([&](Scene& s) {
        GameObject& o = s.createObject("Fade");
        sprite = &o.addComponent<SpriteRenderer>();
        auto& fade = o.addComponent<TransisionScene>();
        fade.Transparent = 1;
        fade.SpeedTrans = 0.5f;
    });
    // The first run starts from opaque and clears by 0.5 a step; the run after reactivation goes
    // back up to 1.
    expectNear(alphas(h, *sprite, 3), {0.5f, 0, 0});
    EXPECT_EQ(sprite->color, (Color{0, 0, 0, 0}));
    sprite->gameObject().setActive(false);
    sprite->gameObject().setActive(true);
    expectNear(alphas(h, *sprite, 3), {0.5f, 1, 1});
}

}  // namespace
}  // namespace ka
