/*
 * Reports a hit on each trigger begin or stay in which a collider on the opposing side's body
 * layer is inside an area whose force is not zero.
 */
#include "fighter/EffectPushNote.h"

#include "platform/GameObject.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Effector.h"
#include "state/GameManager.h"
#include "state/MatchReport.h"

namespace ka {
namespace {

constexpr int kBlueBodyLayer = 8;
constexpr int kRedBodyLayer = 11;

}  // namespace

void EffectPushNote::start() { state_ = GameManager::instance; }

void EffectPushNote::note(const Collider& other) {
    int layer = other.gameObject().layer();
    int opponentLayer = RedSide ? kBlueBodyLayer : kRedBodyLayer;
    if (layer != opponentLayer || !push || push->forceMagnitude == 0 || !state_) return;
    // The flag names the side that was hit, so a red area passes false.
    MatchReport::noteHitTaken(*state_, !RedSide);
}

}  // namespace ka
