/*
 * Each frame the game mode is turned into a focus point, a horizontal gain and a view size; the
 * camera then moves toward that point at a speed proportional to the gap and takes the size if the
 * mode zooms. The mode flags are read through SkinChoose without a check, so it must be set before
 * the first frame.
 */
#include "fighter/cameraDualJoystick.h"

#include <algorithm>
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Scene.h"
#include "platform/render/Camera.h"
#include "state/GameManager.h"

namespace ka {

namespace {
// At this separation every zooming mode shows the same view.
constexpr float kReferenceSeparation = 16.9f;
constexpr float kReferenceSize = 11.69f;
constexpr float kGlideGain = 3;
constexpr float kTwoPlayerSurvivalHorizontalGain = 10;
constexpr float kTwoPlayerSurvivalSpread = 10;
constexpr float kAgainstComputerSpread = 5;
constexpr float kTwoHumansSpread = 4;
// Against the computer the view stays close to the human: five parts blue to one part red.
constexpr float kHumanWeight = 5;
}  // namespace

void cameraDualJoystick::start() {
    if (!cam) cam = gameObject().getComponent<Camera>();
    cam->size = tailleCamera;
    SmouthCamera = tailleCamera;
    if (GameObject* state = scene().find("GameManager")) SkinChoose = state->getComponent<GameManager>();
}

float cameraDualJoystick::sizeForSeparation(float separation, float spreadPerUnit) {
    // A separation of 26.9, ten above the reference, gives 12.69 with a spread of 10 but 14.19
    // with a spread of 4: a smaller spread zooms faster.
    return kReferenceSize + (separation - kReferenceSeparation) / spreadPerUnit;
}

cameraDualJoystick::Framing cameraDualJoystick::framing(Vec2 blue) const {
    // A lone survivor is framed alone: there is no red fighter to read.
    if (SkinChoose->Survival && !SkinChoose->TwoPlayerSurvival) return {blue, kGlideGain, false, tailleCamera};
    Vec2 red = Joueur2->transform().position().xy();
    float separation = distance(blue, red);
    Vec2 midpoint = (blue + red) / 2;
    if (SkinChoose->Survival) {
        // With the default floor of 10.5, the size stops shrinking once the fighters are about 5
        // units apart.
        float size = std::max(sizeForSeparation(separation, kTwoPlayerSurvivalSpread), TwoPlayerFocusValue);
        return {midpoint, kTwoPlayerSurvivalHorizontalGain, true, size};
    }
    if (SkinChoose->OnePlayer) {
        // Blue at x 0 and red at x 12 put the focus at x 2.
        Vec2 nearHuman = (blue * kHumanWeight + red) / (kHumanWeight + 1);
        return {nearHuman, kGlideGain, true, sizeForSeparation(separation, kAgainstComputerSpread)};
    }
    return {midpoint, kGlideGain, true, sizeForSeparation(separation, kTwoHumansSpread)};
}

void cameraDualJoystick::frame() {
    Vec3 blue = Joueur->transform().position();
    Vec3 here = transform().position();
    Zoom = here - blue;
    Framing f = framing(blue.xy());

    float dt = engine().deltaTime();
    // A gap of 2 at gain 3 gives a speed of 6 units per second; scaling by dt below turns it into
    // this frame's move.
    xpos = (f.focus.x - here.x + delay) * f.horizontalGain;
    ypos = (f.focus.y - here.y) * kGlideGain;
    transform().translate({xpos * dt, 0});
    transform().translate({0, ypos * dt});

    if (!f.zooms) return;
    tailleCamera = f.size;
    cam->size = tailleCamera;
}

}  // namespace ka
