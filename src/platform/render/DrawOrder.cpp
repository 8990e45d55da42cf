#include "platform/render/DrawOrder.h"

#include <algorithm>
#include "platform/GameObject.h"
#include "platform/render/Drawable.h"

namespace ka {

void DrawOrder::add(Drawable& drawable, std::uint64_t objectCreation, std::uint64_t creation) {
    // A scene being built adds hundreds: they join at the end and the next repair sorts them in.
    entries_.push_back({&drawable, {.objectCreation = objectCreation, .creation = creation}, false});
    refresh(entries_.back().key, drawable);
    added_ = true;
}

void DrawOrder::refresh(Key& key, const Drawable& drawable) {
    key.screen = drawable.screenSpace;
    key.layer = key.screen ? 0 : drawable.sortingLayer;
    key.order = drawable.sortingOrder;
    key.nearness = key.screen ? 0 : -drawable.transform().depth();
}

void DrawOrder::repair() {
    for (Entry& e : entries_) {
        // The cheapest test first: most of a scene's drawables wait inactive in pools.
        const GameObject& object = e.drawable->gameObject();
        e.shown = e.drawable->isActiveAndEnabled() && !object.destroyPending() && object.activeInHierarchy();
        // A hidden one keeps its last key: where it sits among the shown ones is never seen, and
        // it is put right in the pass that shows it again.
        if (e.shown) refresh(e.key, *e.drawable);
    }
    if (added_) {
        std::sort(entries_.begin(), entries_.end(), [](const Entry& a, const Entry& b) { return a.key < b.key; });
        added_ = false;
    }
    // Each entry goes back past the ones it now sorts before; the keys are a total order.
    for (std::size_t i = 1; i < entries_.size(); ++i) {
        if (!(entries_[i].key < entries_[i - 1].key)) continue;
        Entry moving = entries_[i];
        std::size_t at = i;
        do {
            entries_[at] = entries_[at - 1];
            --at;
        } while (at > 0 && moving.key < entries_[at - 1].key);
        entries_[at] = moving;
    }
    firstScreen_ = firstScreenEntry();
}

std::size_t DrawOrder::firstScreenEntry() const {
    auto at = std::partition_point(entries_.begin(), entries_.end(), [](const Entry& e) { return !e.key.screen; });
    return static_cast<std::size_t>(at - entries_.begin());
}

}  // namespace ka
