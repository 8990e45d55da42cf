/*
 * Runs a virtual game controller through plugging in, stick and button use, unplugging and
 * reconnection, checking the pad state that Input reports. Each call of the frame lambda passes
 * waiting device events through the translator into Input and then begins a frame, so the test
 * calls it after a change on the pad and before reading the result.
 */
#include "platform/input/VirtualPad.h"

#include <gtest/gtest.h>
#include "platform/input/Input.h"
#include "platform/input/SdlInputTranslator.h"

namespace ka {
namespace {

// A pad plugged in, worked and unplugged reaches Input the way a real one does.
TEST(VirtualPadTest, APadPluggedInWorkedAndPulledOutReachesInput) {
    Input input;
    SdlInputTranslator translator;
    auto frame = [&] {
        VirtualPad::deliverEvents(translator, input);
        input.beginFrame();
    };
    {
        VirtualPad pad;
        ASSERT_TRUE(pad.plugged());
        frame();
        ASSERT_TRUE(input.pads().pad(0).connected);
        pad.setStick(false, {1, 0});
        pad.setStick(true, {0, 1});
        frame();
        EXPECT_NEAR(input.pads().pad(0).leftStick.x, 1, 1e-3f);
        EXPECT_NEAR(input.pads().pad(0).rightStick.y, 1, 1e-3f) << "y up";
        // Start is not released again, so the second frame below shows that startWentDown marks
        // the change and not the held state.
        pad.pressStart(true);
        frame();
        EXPECT_TRUE(input.pads().pad(0).startWentDown);
        frame();
        EXPECT_FALSE(input.pads().pad(0).startWentDown) << "once a press";
        pad.unplug();
        frame();
        EXPECT_FALSE(input.pads().pad(0).connected);
        EXPECT_EQ(input.pads().pad(0).leftStick.x, 0) << "an unplugged pad leaves nothing pushed";
    }
    VirtualPad again;
    frame();
    EXPECT_TRUE(input.pads().pad(0).connected) << "the freed slot is taken again";
}

}  // namespace
}  // namespace ka
