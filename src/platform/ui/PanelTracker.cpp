/*
 * Keeps the panels open now beside a bounded history of the run. Each open entry carries the index
 * of its history line; the history is only appended to, so that index stays valid while other
 * panels close in any order.
 */
#include "platform/ui/PanelTracker.h"

#include <algorithm>
#include "platform/GameObject.h"
#include "platform/Transform.h"
#include "platform/ui/FullScreenPanel.h"

namespace ka {
namespace {
constexpr std::size_t kPanelsAtOnce = 16;
constexpr std::size_t kNotRecorded = static_cast<std::size_t>(-1);
}  // namespace

PanelTracker::PanelTracker() { shown_.reserve(kPanelsAtOnce); }

void PanelTracker::opened(FullScreenPanel& panel) {
    dropGone();
    // A panel already listed keeps its place and its one record.
    if (std::any_of(shown_.begin(), shown_.end(), [&](const Entry& e) { return e.panel.get() == &panel; })) return;
    std::size_t index = kNotRecorded;
    // Once the record is full a panel is still shown and still blocks presses; it just has no line
    // to update on closing.
    if (record_.size() < kMaxRecorded) {
        index = record_.size();
        record_.push_back({panel.kind, step_, step_, true});
    }
    shown_.push_back({&panel, index});
}

void PanelTracker::closed(FullScreenPanel& panel) {
    auto it = std::find_if(shown_.begin(), shown_.end(), [&](const Entry& e) { return e.panel.get() == &panel; });
    if (it == shown_.end()) return;
    if (it->recordIndex != kNotRecorded) {
        record_[it->recordIndex].lastStep = step_;
        record_[it->recordIndex].open = false;
    }
    shown_.erase(it);
}

void PanelTracker::dropGone() {
    std::erase_if(shown_, [](const Entry& e) { return !e.panel; });
}

bool PanelTracker::holds(const GameObject& object) const {
    for (const Entry& e : shown_) {
        const FullScreenPanel* panel = e.panel.get();
        if (!panel) continue;
        // The climb starts at the object itself, so the panel's own object counts as held.
        for (const Transform* t = &object.transform(); t; t = t->parent()) {
            if (&t->gameObject() == &panel->gameObject()) return true;
        }
    }
    return false;
}

bool PanelTracker::answerBack() {
    dropGone();
    if (shown_.empty()) return false;
    // A copy: closing the panel takes it off the list.
    if (auto close = shown_.back().panel->closeOnBack) close();
    // The key is used up even when the panel has no closeOnBack.
    return true;
}

void PanelTracker::stepTaken(std::uint64_t step) {
    // Set first, so a panel that opens or closes during this step records its number.
    step_ = step;
    if (anyShown()) ++stepsUnderPanels_;
}

}  // namespace ka
