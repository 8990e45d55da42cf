/*
 * Fades a fighter's body sprites and switches their layer. gather must run while the body is on
 * layer 8 or 11: on ghost layer 20 it would find nothing. enter and leave then repaint the stored
 * list.
 */
#include "weapons/GhostMode.h"

#include "platform/GameObject.h"
#include "platform/render/SpriteRenderer.h"

namespace ka {

void GhostMode::gather(GameObject& fighterRoot, bool keepWeapons) {
    sprites_.clear();
    for (SpriteRenderer* sprite : fighterRoot.getComponentsInChildren<SpriteRenderer>(true)) {
        const GameObject& part = sprite->gameObject();
        if (keepWeapons && part.compareTag("arme")) continue;
        // Only the body: weapons, gems and bubbles keep their own layers and looks.
        if (part.layer() != kBlueBodyLayer && part.layer() != kRedBodyLayer) continue;
        sprites_.emplace_back(sprite);
    }
}

void GhostMode::enter(float alpha) { paint(alpha, kGhostLayer); }

void GhostMode::leave(bool red, bool twoPlayerSurvival) {
    // Alpha becomes 1, whatever it was before enter; red in two-player survival lands on 8, not
    // 11.
    paint(1, red && !twoPlayerSurvival ? kRedBodyLayer : kBlueBodyLayer);
}

void GhostMode::paint(float alpha, int layer) {
    for (const Ref<SpriteRenderer>& sprite : sprites_) {
        if (!sprite) continue;
        sprite->color.a = alpha;
        sprite->gameObject().setLayer(layer);
    }
}

}  // namespace ka
