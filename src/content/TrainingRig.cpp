/*
 * Runs the training scene in its own engine and plays the part of a finger on the movement stick.
 * The constructor loads the scene, finds the probe and the controller in it, lets the fighter
 * settle and then restarts the measurements. After that a caller alternates hold() or release()
 * with steps(), and reads the fighter's state through the probe.
 */
#include "content/TrainingRig.h"

#include <algorithm>
#include <cmath>
#include "content/GameScenes.h"
#include "content/report/FighterProbe.h"
#include "fighter/LeftJoystick.h"
#include "fighter/PlayerDirection.h"
#include "platform/Scene.h"
#include "platform/input/Input.h"
#include "platform/physics/RigidBody.h"
#include "platform/ui/RectTransform.h"

namespace ka {
namespace {

constexpr int kSettleSteps = 50;
constexpr float kFingerReach = 60;  // pixels from the pad's centre: beyond the cap
constexpr float kUprightDegrees = 30;

EngineOptions rigOptions(SceneRegistry& scenes, std::filesystem::path dataDir) {
    registerGameScenes(scenes);
    // The fixed seed makes runs start from the same random state. The registry is passed by
    // address, so it must outlive the engine.
    return {.seed = 1, .dataDir = std::move(dataDir), .scenes = &scenes};
}

}  // namespace

// scenes_ has to stay declared before engine_: members are built in declaration order, and the
// registry is filled while the engine's options are made.
TrainingRig::TrainingRig(std::filesystem::path dataDir) : engine_(rigOptions(scenes_, std::move(dataDir))) {
    engine_.loadSceneNow("Training");
    probe_ = engine_.scene().findComponent<FighterProbe>();
    controller_ = engine_.scene().findComponent<PlayerDirection>();
    steps(kSettleSteps);
    // Cleared after settling, so that the fighter's first landing does not count in the
    // measurements.
    probe_->steps = probe_->uprightSteps = probe_->groundedSteps = 0;
    probe_->start();
}

RigidBody& TrainingRig::head() { return *probe_->head; }
RigidBody& TrainingRig::upperTorso() { return *probe_->upperTorso; }
RigidBody& TrainingRig::lowerTorso() { return *probe_->lowerTorso; }

Vec2 TrainingRig::padCentre() const {
    return controller_->leftJoystick->gameObject().getComponent<RectTransform>()->canvasRect().center();
}

void TrainingRig::hold(Vec2 direction) {
    // The first call puts the finger down and later calls move it. The direction should have
    // length 1: {1, 0} touches 60 pixels right of the centre.
    engine_.input().injectTouch(kFinger, fingerDown_ ? TouchAction::Move : TouchAction::Down,
                                padCentre() + direction * kFingerReach);
    fingerDown_ = true;
}

void TrainingRig::release() {
    // Without a held finger this sends nothing, so it may be called repeatedly.
    if (fingerDown_) engine_.input().injectTouch(kFinger, TouchAction::Up, padCentre());
    fingerDown_ = false;
}

bool TrainingRig::upright() const {
    // Rotations can build up over whole turns; wrapping makes 370 degrees count as 10. Both torso
    // halves must pass.
    return std::abs(wrapDegrees(probe_->upperTorso->rotation())) < kUprightDegrees &&
           std::abs(wrapDegrees(probe_->lowerTorso->rotation())) < kUprightDegrees;
}

bool TrainingRig::grounded() const { return probe_->footGrounded(0) || probe_->footGrounded(1); }

float TrainingRig::lowestFoot() const {
    return std::min(probe_->feet[0]->position().y, probe_->feet[1]->position().y);
}

}  // namespace ka
