#pragma once
#include "platform/GameObject.h"
#include "platform/Ref.h"

namespace ka {

// For components of which one lives at a time: the first claims the slot; a later copy, while
// the first is alive, removes its own object. True when self holds the slot.
template <class T>
bool claimSoleInstance(Ref<T>& slot, T& self) {
    if (slot && slot.get() != &self) {
        self.gameObject().destroy();
        return false;
    }
    slot = &self;
    return true;
}

}  // namespace ka
