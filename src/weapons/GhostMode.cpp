#include "weapons/GhostMode.h"

#include "platform/GameObject.h"
#include "platform/render/SpriteRenderer.h"

namespace ka {

void GhostMode::gather(GameObject* PlayerParent) {
    sprites_.clear();
    if (!PlayerParent) return;
    for (SpriteRenderer* sprite : PlayerParent->getComponentsInChildren<SpriteRenderer>(true)) {
        sprites_.push_back({sprite, sprite->gameObject().layer()});
    }
}

void GhostMode::enter(float alpha) {
    active_ = true;
    for (const Held& held : sprites_) {
        if (SpriteRenderer* s = held.sprite.get()) {
            s->color.a = alpha;
            s->gameObject().setLayer(kGhostLayer);
        }
    }
}

void GhostMode::leave() {
    active_ = false;
    for (const Held& held : sprites_) {
        if (SpriteRenderer* s = held.sprite.get()) {
            s->color.a = 1;
            s->gameObject().setLayer(held.layer);
        }
    }
}

}  // namespace ka
