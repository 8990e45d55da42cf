/*
 * Copies the other sprite's visibility each frame; a missing, disabled or inactive SpriteCopie
 * hides this one too.
 */
#include "state/CopieSprite.h"

#include "platform/GameObject.h"
#include "platform/render/SpriteRenderer.h"

namespace ka {

void CopieSprite::start() { own_ = gameObject().getComponent<SpriteRenderer>(); }

void CopieSprite::frame() {
    if (!own_) return;
    own_->setEnabled(SpriteCopie && SpriteCopie->enabled() && SpriteCopie->gameObject().activeInHierarchy());
}

}  // namespace ka
