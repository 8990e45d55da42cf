/*
 * Keeps one entry per scene name in order of first registration; lookups walk the list from the
 * front and return a pointer into it, or null.
 */
#include "platform/SceneRegistry.h"

#include <algorithm>

namespace ka {

void SceneRegistry::add(std::string name, int buildIndex, Builder build) {
    auto it = std::find_if(entries_.begin(), entries_.end(), [&](const Entry& e) { return e.name == name; });
    if (it != entries_.end()) {
        it->buildIndex = buildIndex;
        it->build = std::move(build);
        return;
    }
    entries_.push_back({std::move(name), buildIndex, std::move(build)});
}

const SceneRegistry::Entry* SceneRegistry::byName(std::string_view name) const {
    for (const Entry& e : entries_) {
        if (e.name == name) return &e;
    }
    return nullptr;
}

// Build positions are not checked for duplicates: if two scenes share one, the earlier entry is
// found.
const SceneRegistry::Entry* SceneRegistry::byIndex(int buildIndex) const {
    for (const Entry& e : entries_) {
        if (e.buildIndex == buildIndex) return &e;
    }
    return nullptr;
}

SceneRegistry& SceneRegistry::game() {
    static SceneRegistry r;
    return r;
}

}  // namespace ka
