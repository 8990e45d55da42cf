/*
 * Places two fighters by hand, runs whole frames and checks the size and position the fight camera
 * reaches. CameraScene builds the scene and turns a mode into GameManager flags, place() moves the
 * fighters and cameraAt() reads the result. The camera starts at the origin and closes a share of
 * the gap to its focus in a frame, so an expected position is focus × gain × frame time. The tests
 * set positions and rig fields before running the frame they measure.
 */
#include "fighter/cameraDualJoystick.h"

#include <cmath>
#include <gtest/gtest.h>
#include "Harness.h"
#include "platform/render/Camera.h"
#include "platform/services/SilentServices.h"
#include "state/GameManager.h"

namespace ka {
namespace {

enum class Mode { LoneSurvivor, SurvivalPair, AgainstComputer, TwoHumans };

constexpr float kStartSize = 7.5f;
constexpr float kFrame = 0.02f;

// The fight camera at the origin over two stand-in fighters that the tests move by hand.
struct CameraScene {
    explicit CameraScene(Mode mode) {
        h.engine().setServices(std::make_unique<SilentServices>());
        h.build([&](Scene& s) {
            game = &s.createObject("GameManager").addComponent<GameManager>();
            blue = &s.createObject("Blue");
            red = &s.createObject("Red");
            GameObject& camObject = s.createObject("Main Camera");
            camera = &camObject.addComponent<Camera>();
            rig = &camObject.addComponent<cameraDualJoystick>();
            rig->Joueur = blue;
            rig->Joueur2 = red;
            rig->tailleCamera = kStartSize;
            rig->TwoPlayerFocusValue = 12;
        });
        // Two humans is the mode that leaves these three flags false; a survival pair sets both
        // Survival and TwoPlayerSurvival.
        game->Survival = mode == Mode::LoneSurvivor || mode == Mode::SurvivalPair;
        game->TwoPlayerSurvival = mode == Mode::SurvivalPair;
        game->OnePlayer = mode == Mode::AgainstComputer;
    }
    void place(Vec2 bluePosition, Vec2 redPosition) {
        blue->transform().setPosition(bluePosition);
        red->transform().setPosition(redPosition);
    }
    Vec2 cameraAt() const { return rig->transform().position().xy(); }

    test::Harness h;
    // Non-owning pointers, filled by the constructor with objects of h's scene.
    GameManager* game = nullptr;
    GameObject* blue = nullptr;
    GameObject* red = nullptr;
    Camera* camera = nullptr;
    cameraDualJoystick* rig = nullptr;
};

TEST(CameraTest, StartAppliesTheSceneSizeAndFindsTheGameState) {
    CameraScene view(Mode::LoneSurvivor);
    view.h.frame();
    EXPECT_EQ(view.rig->SkinChoose.get(), view.game);
    EXPECT_FLOAT_EQ(view.camera->size, kStartSize);
    EXPECT_FLOAT_EQ(view.rig->SmouthCamera, kStartSize);
}

// One 0.02 s frame from the origin: the size, and the focus point the camera must have glided
// toward to close 6 % of the way (20 % horizontally in two-player survival).
TEST(CameraTest, SizeAndFocusPerModeAndSeparation) {
    // With two humans the focus is the midpoint; against the computer it lies a sixth of the way
    // from blue to red, as in 6.9 / 6 = 1.15. A lone survivor is the focus itself, and red's
    // distance leaves the size alone. The vertical case expects the same 11.69 as the horizontal
    // one, because both separations are 16.9.
    struct Case {
        Mode mode;
        Vec2 blue, red;
        float size;
        Vec2 focus;
        float horizontalGain;
    };
    const Case cases[] = {
        {Mode::TwoHumans, {-8.45f, 1}, {8.45f, 1}, 11.69f, {0, 1}, 3},
        {Mode::TwoHumans, {0, 0}, {4.9f, 0}, 8.69f, {2.45f, 0}, 3},
        {Mode::TwoHumans, {-10, 2}, {26.9f, 2}, 16.69f, {8.45f, 2}, 3},
        {Mode::TwoHumans, {0, 0}, {0, 16.9f}, 11.69f, {0, 8.45f}, 3},
        {Mode::AgainstComputer, {0, 0}, {6.9f, 0}, 9.69f, {1.15f, 0}, 3},
        {Mode::AgainstComputer, {-8.45f, 0}, {8.45f, 0}, 11.69f, {-5.633333f, 0}, 3},
        {Mode::SurvivalPair, {0, 0}, {2, 0}, 12, {1, 0}, 10},
        {Mode::SurvivalPair, {0, 4}, {36.9f, 4}, 13.69f, {18.45f, 4}, 10},
        {Mode::LoneSurvivor, {3, 2}, {-33.9f, 2}, kStartSize, {3, 2}, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "mode " << static_cast<int>(c.mode) << ", blue " << c.blue.x << ","
                                          << c.blue.y << ", red " << c.red.x << "," << c.red.y);
        CameraScene view(c.mode);
        view.place(c.blue, c.red);
        view.h.frame();
        EXPECT_NEAR(view.camera->size, c.size, 1e-4f);
        EXPECT_NEAR(view.rig->tailleCamera, c.size, 1e-4f);
        // For the second case this is 2.45 × 3 × 0.02 = 0.147; the first survival pair gives 1 ×
        // 10 × 0.02 = 0.2.
        EXPECT_NEAR(view.cameraAt().x, c.focus.x * c.horizontalGain * kFrame, 1e-5f);
        EXPECT_NEAR(view.cameraAt().y, c.focus.y * 3 * kFrame, 1e-5f);
    }
}

TEST(CameraTest, GlidesByAFixedShareOfTheGapPerFrameTimeWithTheFocusOffset) {
    CameraScene view(Mode::TwoHumans);
    view.rig->delay = 2;
    view.place({6, 3}, {14, 3});
    view.h.frame();
    Vec2 previous = view.cameraAt();
    // The camera settles `delay` to the right of the midpoint (10, 3).
    Vec2 settled{12, 3};
    for (int i = 0; i < 20; ++i) view.h.frame();
    Vec2 gap = settled - view.cameraAt();
    // Each frame leaves 0.94 of the gap, so after 20 frames about 0.29 of it remains.
    float share = std::pow(1 - 3 * kFrame, 20.0f);
    EXPECT_NEAR(gap.x, (settled - previous).x * share, 1e-4f);
    EXPECT_NEAR(gap.y, (settled - previous).y * share, 1e-4f);
    // Dividing the remaining gap by 0.94 gives the gap before the last frame, and xpos is that gap
    // times the gain of 3.
    EXPECT_NEAR(view.rig->xpos, (settled.x - view.cameraAt().x) / (1 - 3 * kFrame) * 3, 1e-3f);

    // A longer frame moves further: the glide uses the frame's own duration.
    Vec2 before = view.cameraAt();
    view.h.engine().runFrame(0.1);
    EXPECT_NEAR(view.cameraAt().x - before.x, (settled.x - before.x) * 3 * 0.1f, 1e-4f);
    EXPECT_EQ(view.rig->Zoom, (Vec3{before, 0} - Vec3{6, 3, 0})) << "the offset from blue as the frame began";
}

TEST(CameraTest, TheLoneSurvivorNeedsNoRedFighterAndKeepsTheSceneSize) {
    CameraScene view(Mode::LoneSurvivor);
    // The red object stays in the scene for place() to move; just the rig loses its reference to
    // it.
    view.rig->Joueur2 = nullptr;
    view.place({4, 0}, {});
    // After 200 frames the remaining gap is 4 × 0.94^200, about 0.00002, well inside the
    // tolerance.
    for (int i = 0; i < 200; ++i) view.h.frame();
    EXPECT_NEAR(view.cameraAt().x, 4, 1e-3f);
    EXPECT_FLOAT_EQ(view.camera->size, kStartSize);
}

}  // namespace
}  // namespace ka
