/*
 * Activates the KnockBack object on enable, if one is set.
 */
#include "fighter/explsionActiveKnockBack.h"

#include "platform/GameObject.h"

namespace ka {

void explsionActiveKnockBack::onEnable() {
    if (KnockBack) KnockBack->setActive(true);
}

}  // namespace ka
