/*
 * Covers three small view components, each with a harness of its own: a pulsing scale, a pose that
 * is restored on switch-off, and a label that shows a language or region. They take their starting
 * values from the object or the services at start or switch-on, so each test prepares those first.
 */
#include <algorithm>
#include <gtest/gtest.h>
#include "Harness.h"
#include "fighter/DistanceCorrection.h"
#include "fighter/framePers.h"
#include "fighter/makeview.h"
#include "platform/render/Camera.h"
#include "platform/services/SilentServices.h"
#include "platform/ui/UiText.h"

namespace ka {
namespace {

TEST(ViewComponentsTest, makeviewPulsesBetweenItsBoundsAndFlipsOnTheFirstStepPast) {
    test::Harness h;
    makeview* pulse = nullptr;
    h.build([&](Scene& s) { pulse = &s.createObject("Button").addComponent<makeview>(); });
    h.steps(1);
    EXPECT_FLOAT_EQ(pulse->Maxtaille, 1.1f);
    EXPECT_FLOAT_EQ(pulse->Mintaille, 1 / 1.1f);

    // The scale changes by this much per step. The bounds lie about 0.191 apart, or 28.6 steps, so
    // 400 steps hold about 14 flips.
    const float step = 1.0f / 150;
    float smallest = 1;
    float largest = 1;
    int flips = 0;
    bool wasGrowing = pulse->grow;
    for (int i = 0; i < 400; ++i) {
        h.steps(1);
        float shown = pulse->transform().localScale().x;
        smallest = std::min(smallest, shown);
        largest = std::max(largest, shown);
        if (pulse->grow != wasGrowing) {
            ++flips;
            // The flip comes on the step that first crosses the bound.
            if (pulse->grow) {
                EXPECT_LT(pulse->taille, pulse->Mintaille);
                // Undoing one step brings the value back inside the bound, so the flip did not
                // come a step late.
                EXPECT_GE(pulse->taille + step, pulse->Mintaille);
            } else {
                EXPECT_GT(pulse->taille, pulse->Maxtaille);
                EXPECT_LE(pulse->taille - step, pulse->Maxtaille);
            }
            wasGrowing = pulse->grow;
        }
    }
    // The shown scale may pass a bound by up to one step, because the turn comes only after the
    // crossing.
    EXPECT_NEAR(smallest, 1 / 1.1f, step);
    EXPECT_NEAR(largest, 1.1f, step);
    // A full pulse is about 57 steps.
    EXPECT_GE(flips, 13);
    EXPECT_LE(flips, 15);
}

TEST(ViewComponentsTest, makeviewScalesFromTheStartScaleAndCanFlattenTheHeight) {
    test::Harness h;
    makeview* pulse = nullptr;
    h.build([&](Scene& s) {
        GameObject& button = s.createObject("Wide button");
        button.transform().setLocalScale(Vec3{2, 2, 2});
        pulse = &button.addComponent<makeview>();
        pulse->newButtonGrwo = true;
    });
    h.steps(1);
    EXPECT_EQ(pulse->transform().localScale(), (Vec3{2, 1.1f, 2}));
    EXPECT_FLOAT_EQ(pulse->Maxtaille, 2.2f);
    // The change per step grows with the start scale, 2 / 150 here. The shown width is still 2, so
    // the scale is written before the value moves on.
    EXPECT_FLOAT_EQ(pulse->taille, 2 - 2.0f / 150);
}

TEST(ViewComponentsTest, DistanceCorrectionReturnsToThePoseOfTheLastSwitchOn) {
    test::Harness h;
    GameObject* marker = nullptr;
    h.build([&](Scene& s) {
        marker = &s.createObject("Marker");
        marker->transform().setPosition(Vec3{1, 2, 3});
        marker->transform().setRotation(30);
        marker->addComponent<DistanceCorrection>();
    });
    h.steps(1);
    marker->transform().setPosition(Vec3{9, 9, 9});
    marker->transform().setRotation(-80);
    // Switching off restores the pose at once, without a step. The depth is not restored: it was 3
    // and becomes 0.
    marker->setActive(false);
    EXPECT_EQ(marker->transform().position(), (Vec3{1, 2, 0})) << "back in place, at depth 0";
    EXPECT_FLOAT_EQ(marker->transform().rotation(), 30);

    // Moved while switched off, so the next switch-on stores this as the new pose to return to.
    marker->transform().setPosition(Vec2{-5, 4});
    marker->transform().setRotation(10);
    marker->setActive(true);
    marker->transform().setPosition(Vec2{7, 7});
    marker->setActive(false);
    EXPECT_EQ(marker->transform().position(), (Vec3{-5, 4, 0}));
    EXPECT_FLOAT_EQ(marker->transform().rotation(), 10);
}

TEST(ViewComponentsTest, framePersShowsTheLanguageOrARegionFormAtStart) {
    struct Case {
        int numAffichage;
        const char* language;
        const char* region;
        const char* shown;
    };
    // Mode 0 names the language and modes 2 to 4 give the region as a short code, a name and a
    // longer code. An unknown language reads "Unknown", while an unknown region falls back to its
    // own code.
    const Case cases[] = {
        {0, "fr", "CA", "French"},  {0, "xx", "US", "Unknown"}, {1, "fr", "FR", "English"},
        {2, "es", "MX", "MX"},      {3, "es", "MX", "Mexico"},   {4, "es", "MX", "MEX"},
        {3, "en", "ZZ", "ZZ"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.numAffichage);
        test::Harness h;
        auto services = std::make_unique<SilentServices>();
        services->language = c.language;
        services->region = c.region;
        // The services must be in place before the first frame, when the label's text is chosen.
        h.engine().setServices(std::move(services));
        UiText* label = nullptr;
        h.build([&](Scene& s) {
            GameObject& o = s.createObject("Fps");
            label = &o.addComponent<UiText>();
            o.addComponent<framePers>().numAffichage = c.numAffichage;
        });
        h.frame();
        EXPECT_EQ(label->text, c.shown);
    }
}

}  // namespace
}  // namespace ka
