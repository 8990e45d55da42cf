/*
 * Plays an online fight from the joiner's side over a real loopback link, with the test writing
 * the host's packets by hand. The LockstepMatch serves as both front end and step gate of the
 * engine; it gets red's stick from local fingers and blue's from the link. After 40 steps the
 * pads' vectors are checked, and then the scene is drawn with and without the pads to see which of
 * them show. Both engine hooks are cleared before the match is destroyed.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <unistd.h>
#include <vector>
#include "app/LockstepMatch.h"
#include "app/LockstepPacket.h"
#include "app/StickFingers.h"
#include "content/GameScenes.h"
#include "fighter/TouchJoystick.h"
#include "platform/GameFieldRegistry.h"
#include "platform/GameObject.h"
#include "platform/input/Input.h"
#include "platform/net/NetLink.h"
#include "platform/render/OffscreenTarget.h"
#include "platform/ui/RectTransform.h"
#include "state/GameManagerFields.h"
#include "Harness.h"

namespace ka {
namespace {

using S = InputScript::Stick;

TouchJoystick& padOf(Scene& scene, S stick) {
    GameObject* pad = StickFingers::findPad(scene, stick);
    EXPECT_NE(pad, nullptr) << InputScript::name(stick);
    return *pad->getComponent<TouchJoystick>();
}

// The straight-line distance between two colours, leaving alpha out. A change of 0.1 in a single
// channel gives 0.1, and black against white gives about 1.73.
float colourDistance(Color a, Color b) {
    return std::sqrt((a.r - b.r) * (a.r - b.r) + (a.g - b.g) * (a.g - b.g) + (a.b - b.b) * (a.b - b.b));
}

// The joiner's screen in a real online fight, the test playing the host over loopback: blue's
// pads are not drawn there, yet the host's stick still reaches blue through them, red's pads show
// and play red, and a finger where blue's pads lie plays nothing.
TEST(OnlinePadsTest, EachScreenShowsOnlyItsOwnColoursPadsAndTheOtherColourStillPlays) {
    test::Harness h;
    registerGameScenes(h.registry());
    GameFieldRegistry fields;
    GameManagerFields::registerAll(fields);
    // The fields are set before GamePlay is loaded, so the scene starts out as an online fight.
    for (auto [field, value] : {std::pair{"OnePlayer", "false"}, {"OnlineMatch", "true"}, {"map", "13"}}) {
        ASSERT_EQ(fields.set(h.engine(), field, value), "") << field;
    }
    ASSERT_TRUE(h.engine().loadSceneNow("GamePlay"));

    std::string error;
    std::unique_ptr<NetLink> host = NetLink::listen(0, {}, error);
    ASSERT_TRUE(host) << error;
    std::unique_ptr<NetLink> joiner = NetLink::connect("127.0.0.1", host->port(), {}, error);
    ASSERT_TRUE(joiner) << error;
    // Connecting takes answers from both ends, so both are serviced in turn until each reports
    // Connected or five seconds have passed.
    for (double until = NetLink::nowMs() + 5000;
         NetLink::nowMs() < until && (host->state() != NetLink::State::Connected || joiner->state() != NetLink::State::Connected);) {
        host->service(1);
        joiner->service(1);
    }
    ASSERT_EQ(joiner->state(), NetLink::State::Connected);

    const Vec2 blueMove{-0.2f, 0.05f};
    const Vec2 redMove{0.15f, 0};
    StickFingers hands(9300);
    hands.hold(S::RedMove, redMove);
    LockstepMatch::Setup setup;
    setup.role = LockstepMatch::Role::Join;
    setup.scriptFolder = h.dataDir();
    LockstepMatch match(*joiner, setup, {{&hands, true}}, nullptr);
    h.engine().setFrontEnd(&match);
    h.engine().setStepGate(&match);

    // The host's side: blue walks from the first step it plays, a few steps ahead of the joiner.
    LockstepPacket packet;
    packet.type = LockstepPacket::Type::Sticks;
    packet.ack = LockstepMatch::kStartDelay;
    // The first step stays the same for the whole run, so every packet repeats all of blue's steps
    // so far and a lost one costs nothing.
    packet.first = LockstepMatch::kStartDelay;
    std::vector<std::uint8_t> bytes;
    bool fingerDown = false;
    constexpr std::uint64_t kSteps = 40;
    for (double until = NetLink::nowMs() + 10000; h.engine().stepCount() < kSteps && NetLink::nowMs() < until;) {
        host->service(0);
        // What the joiner sends is taken off the link and dropped; the buffer is then used again
        // for the host's own packet.
        while (host->receive(bytes)) {
        }
        // Keeps the host's sticks ahead of the joiner: at step 10 they cover all steps below 14.
        // At step 0 the count is 4 - kStartDelay, which must not go below zero, and it grows with
        // kSteps, so a longer run needs room for it in packet.sticks.
        packet.stickCount = h.engine().stepCount() + 4 - packet.first;
        for (std::size_t i = 0; i < packet.stickCount; ++i) packet.sticks[i] = {SideSticks::quantize(blueMove), {}};
        packet.write(bytes);
        host->send(bytes);
        host->service(0);
        if (!fingerDown && h.engine().stepCount() > 5) {
            // A real finger on blue's (unseen) weapon pad, held for the rest of the bout.
            RectTransform::Rect weapon = padOf(h.scene(), S::BlueWeapon).gameObject().getComponent<RectTransform>()->canvasRect();
            h.engine().input().injectTouch(1, TouchAction::Down, weapon.center() + Vec2{weapon.width() / 4, weapon.height() / 4});
            fingerDown = true;
        }
        h.frame();
        usleep(500);
    }
    // The loop also ends when its ten seconds run out, so the step count tells a finished run from
    // a stalled one.
    ASSERT_EQ(h.engine().stepCount(), kSteps) << match.message();
    ASSERT_TRUE(match.playing()) << match.message();
    EXPECT_EQ(match.badPackets(), 0u);

    // Both sides' sticks reach their pads through the match's fingers, the unseen pad too.
    Scene& scene = h.scene();
    // The expected value is the rounded stick, not the one asked for, because a packet carries
    // only the rounded form. Red's local stick is held to the same rounding below.
    Vec2 blueSent = *SideSticks::value(SideSticks::quantize(blueMove));
    EXPECT_NEAR(padOf(scene, S::BlueMove).inputVector.x, blueSent.x, 1e-4f);
    EXPECT_NEAR(padOf(scene, S::BlueMove).inputVector.y, blueSent.y, 1e-4f);
    Vec2 redSent = *SideSticks::value(SideSticks::quantize(redMove));
    EXPECT_NEAR(padOf(scene, S::RedMove).inputVector.x, redSent.x, 1e-4f);
    EXPECT_NEAR(padOf(scene, S::RedMove).inputVector.y, redSent.y, 1e-4f);
    EXPECT_EQ(padOf(scene, S::RedWeapon).inputVector.xy(), Vec2{}) << "the finger on blue's pad played red's weapon";
    EXPECT_EQ(padOf(scene, S::BlueWeapon).inputVector.xy(), Vec2{});

    // Blue's pads leave the screen as it would be without them; red's show.
    OffscreenTarget target(1280, 720);
    ASSERT_TRUE(target.ready());
    // Gives two points on the pad's level, near its left and right edges. On a pad 200 wide they
    // lie 95 either side of the centre.
    auto rims = [&](S stick) {
        RectTransform::Rect r = padOf(scene, stick).gameObject().getComponent<RectTransform>()->canvasRect();
        std::vector<Vec2> points;
        for (float side : {-0.95f, 0.95f}) points.push_back(r.center() + Vec2{side * r.width() / 2, 0});
        return points;
    };
    std::vector<Vec2> points;
    // Two points go in for each stick, in the order of kSticks, so point i belongs to kSticks[i /
    // 2]: points 4 and 5 are those of the third stick.
    for (S stick : InputScript::kSticks) {
        for (Vec2 p : rims(stick)) points.push_back(p);
    }
    auto sample = [&] {
        target.render(scene);
        std::vector<Color> colours;
        for (Vec2 p : points) colours.push_back(target.pixel(static_cast<int>(p.x), static_cast<int>(p.y)));
        return colours;
    };
    std::vector<Color> with = sample();
    // Both sets are switched off with no step in between, so a difference between the two drawings
    // comes from the pads and not from fighters that moved.
    for (const char* set : {"Left Joystick", "Right Joystick"}) scene.find(set)->setActive(false);
    std::vector<Color> without = sample();
    for (std::size_t i = 0; i < points.size(); ++i) {
        bool blue = InputScript::kSticks[i / 2] == S::BlueMove || InputScript::kSticks[i / 2] == S::BlueWeapon;
        float distance = colourDistance(with[i], without[i]);
        // The two limits are far apart on purpose: an undrawn pad must leave the pixel as good as
        // unchanged, while a drawn one has to change it clearly.
        if (blue) {
            EXPECT_LT(distance, 1e-3f) << InputScript::name(InputScript::kSticks[i / 2]) << " is drawn";
        } else {
            EXPECT_GT(distance, 0.12f) << InputScript::name(InputScript::kSticks[i / 2]) << " is not drawn";
        }
    }
    // The match is a local declared after the harness, so it is destroyed first; the engine must
    // not keep pointers to it.
    h.engine().setStepGate(nullptr);
    h.engine().setFrontEnd(nullptr);
}

}  // namespace
}  // namespace ka
