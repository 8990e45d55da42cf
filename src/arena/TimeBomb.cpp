/*
 * Draws a random count at start and lets one repeating timer run the rest. While the count is not
 * zero, a tick lowers and shows it; each later tick restarts the blast at the bomb's position,
 * freezes the body and hides the label and the sprite. An active end message holds back the blast
 * and its sound, but not the freezing and hiding.
 */
#include "arena/TimeBomb.h"

#include <string>
#include "arena/SharedEffectSound.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Random.h"
#include "platform/audio/AudioSource.h"
#include "platform/physics/RigidBody.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/TextLabel.h"
#include "platform/ui/UiImage.h"
#include "state/GameManager.h"

namespace ka {

void TimeBomb::start() {
    timeToActivate = engine().random().range(kFewestSeconds, kMostSeconds);
    if (!rb) rb = gameObject().getComponent<RigidBody>();
    source = SharedEffectSound::find(scene());
    showCount();
    // The first tick comes early: a count of 25 reaches 0 on the 25th tick at about 24.1 seconds,
    // and the first bang follows at 25.1.
    every(kFirstTick, kTick, [this] { Bommbedelay(); });
}

void TimeBomb::Bommbedelay() {
    if (timeToActivate != 0) {
        timeToActivate -= 1;
        showCount();
        return;
    }
    GameObject* blast = Explosion.get();
    if (!boutOver() && blast) {
        // Where the bomb lies now: it may have been knocked far from where it was placed.
        blast->setActive(false);
        blast->transform().setPosition(transform().position());
        blast->setActive(true);
        if (source && PowerAbility) source->playOneShot(*PowerAbility);
    }
    if (RigidBody* body = rb.get()) {
        body->setFreezeX(true);
        body->setFreezeY(true);
        body->setFreezeRotation(true);
    }
    if (TextLabel* label = TimeBombe.get()) label->text.clear();
    if (SpriteRenderer* sprite = look.get()) sprite->setEnabled(false);
}

bool TimeBomb::boutOver() const {
    const GameManager* state = GameManager::instance.get();
    const UiImage* message = state ? state->_endMessage.get() : nullptr;
    // Without a game state or a message the bout counts as still running.
    return message && message->gameObject().activeSelf();
}

void TimeBomb::showCount() {
    if (TextLabel* label = TimeBombe.get()) label->text = std::to_string(timeToActivate);
}

}  // namespace ka
