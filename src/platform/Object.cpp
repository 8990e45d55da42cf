/*
 * Gives each object a table slot, reusing freed ones first, and raises the generation at
 * destruction so that handles to the former occupant stop matching.
 */
#include "platform/Object.h"

namespace ka {

Object::Object() {
    if (freeSlots_.empty()) {
        slot_ = static_cast<std::uint32_t>(slots_.size());
        slots_.push_back({});
    } else {
        slot_ = freeSlots_.back();
        freeSlots_.pop_back();
    }
    slots_[slot_].object = this;
    generation_ = slots_[slot_].generation;
}

Object::~Object() {
    slots_[slot_].object = nullptr;
    ++slots_[slot_].generation;
    freeSlots_.push_back(slot_);
}

}  // namespace ka
