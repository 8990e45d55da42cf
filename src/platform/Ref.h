/*
 * Stores a slot number and a generation instead of a pointer, and looks the object up in the table
 * on each get().
 */
#pragma once
#include <cstddef>
#include <cstdint>
#include <type_traits>
#include <limits>
#include "platform/Object.h"

namespace ka {

// Weak, generation-checked handle to a GameObject or a component. It never dangles: once the
// target is destroyed, get() returns null.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) {
        if (target) {
            slot_ = target->handleSlot();
            generation_ = target->handleGeneration();
        }
    }
    Ref(T& target) : Ref(&target) {}
    // Converts through get(), so a handle whose target has died becomes an empty one.
    template <class U>
        requires std::is_convertible_v<U*, T*>
    Ref(const Ref<U>& other) : Ref(other.get()) {}

    T* get() const {
        if (slot_ == kNone) return nullptr;
        // The downcast from Object needs T to be a complete type wherever get() is used.
        return static_cast<T*>(Object::resolve(slot_, generation_));
    }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }
    // Compares the live targets, so two handles to different dead objects are equal, both being
    // null.
    bool operator==(const Ref& o) const { return get() == o.get(); }
    bool operator==(const T* p) const { return get() == p; }
    void reset() { slot_ = kNone; }

private:
    static constexpr std::uint32_t kNone = std::numeric_limits<std::uint32_t>::max();
    std::uint32_t slot_ = kNone;
    std::uint32_t generation_ = 0;
};

}  // namespace ka
