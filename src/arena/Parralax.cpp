/*
 * Shifts the layer on each physics step by the camera's travel since the step before, scaled by
 * Speed, and shortly after start may copy the sky's start colour.
 */
#include "arena/Parralax.h"

#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Scene.h"
#include "platform/render/Line.h"
#include "platform/render/SpriteRenderer.h"

namespace ka {

void Parralax::start() {
    Camera = scene().find("Main Camera");
    after(kColourDelay, [this] {
        if (!AdaptColor || !Background) return;
        if (auto* look = gameObject().getComponent<SpriteRenderer>()) look->color = Background->startColor;
    });
}

void Parralax::physicsStep() {
    // The old position is saved before the new one is read; without a camera the two are equal and
    // the layer stays still.
    PastCamPos = ActualCamPos;
    if (GameObject* camera = Camera.get()) ActualCamPos = camera->transform().position().xy();
    transform().translate((PastCamPos - ActualCamPos) * Speed * static_cast<float>(Engine::kStep), true);
}

}  // namespace ka
