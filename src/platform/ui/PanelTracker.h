#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>
#include "platform/Ref.h"

namespace ka {

class FullScreenPanel;
class GameObject;

// The full-screen panels showing now, in the order they opened, and a record of every one shown
// in the run: what the engine asks before a physics step and a press, and what the run report
// lists.
class PanelTracker {
public:
    struct Showing {
        std::string kind;
        std::uint64_t firstStep = 0;
        std::uint64_t lastStep = 0;
        bool open = false;
    };
    // The record keeps the first panels of a run this long: a run of hours stays bounded.
    static constexpr std::size_t kMaxRecorded = 4096;

    PanelTracker();

    void opened(FullScreenPanel& panel);
    void closed(FullScreenPanel& panel);

    bool anyShown() const { return !shown_.empty(); }
    // Whether the object lies in a panel that shows (the panel itself or below it).
    bool holds(const GameObject& object) const;
    // The back key acts on the panel shown last; true when a panel took the key.
    bool answerBack();

    // The engine's step count now, which a panel's record takes when it opens or closes.
    void setStep(std::uint64_t step) { step_ = step; }
    // Called by the engine as a physics step starts, with its number.
    void stepTaken(std::uint64_t step);
    const std::vector<Showing>& record() const { return record_; }
    // Physics steps that started while a panel showed.
    std::uint64_t stepsUnderPanels() const { return stepsUnderPanels_; }

private:
    struct Entry {
        Ref<FullScreenPanel> panel;
        std::size_t recordIndex;
    };
    void dropGone();

    std::vector<Entry> shown_;
    std::vector<Showing> record_;
    std::uint64_t stepsUnderPanels_ = 0;
    std::uint64_t step_ = 0;
};

}  // namespace ka
