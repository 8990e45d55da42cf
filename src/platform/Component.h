#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <string_view>
#include <vector>
#include "platform/Object.h"

namespace ka {

class Engine;
class GameObject;
class Scene;
class Transform;

// Base of everything attached to a GameObject. The lifecycle hooks are empty by default.
class Component : public Object {
public:
    ~Component() override = default;

    GameObject& gameObject() const { return *owner_; }
    Transform& transform() const { return *transform_; }
    Scene& scene() const;
    Engine& engine() const;

    bool enabled() const { return enabled_; }
    void setEnabled(bool on);
    // Its object is active in the hierarchy, it is enabled, and onEnable has run.
    bool isActiveAndEnabled() const { return live_; }

    // Created, or its object first activated (once).
    virtual void awake() {}
    virtual void onEnable() {}
    // Once, before the first physics step or frame after it is enabled.
    virtual void start() {}
    virtual void onDisable() {}
    virtual void onDestroy() {}

    // Engine hooks for components that mirror their object elsewhere (bodies, colliders).
    virtual void onTransformWritten(bool /*scaleChanged*/) {}
    virtual void onLayerChanged() {}
    // Its object (or a parent) was deactivated while it was live.
    virtual void objectDeactivated() {}

protected:
    Component() = default;

private:
    friend class GameObject;
    friend class Scene;
    // Brings awake/onEnable/onDisable in line with the object's state.
    void refreshState();
    void runStart();
    // Destroyed, or about to be with the end of the phase: it runs no hook any more.
    bool doomed() const;

    GameObject* owner_ = nullptr;
    Transform* transform_ = nullptr;  // the owner's, at hand for the many that ask each step
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool live_ = false;
    bool objectWasActive_ = false;
    bool pendingActivation_ = false;
    bool startQueued_ = false;
    bool destroyed_ = false;
    // destroy() was asked for it (it takes effect at the end of the phase).
    bool destroyQueued_ = false;
    // The exact class it was made as (addComponent knows it), the key of componentCast's tables.
    std::uint32_t typeIndex_ = 0;
    std::uint64_t creation_ = 0;  // the scene's count when it was added

    template <class T>
    friend T* componentCast(Component* c);
};

namespace detail {

std::uint32_t newComponentTypeIndex();

template <class T>
std::uint32_t componentTypeIndex() {
    static const std::uint32_t index = newComponentTypeIndex();
    return index;
}

// For one target type: per exact component class, the byte offset from its Component part to its
// T part, found once by dynamic_cast. The offset is fixed for a class, so later casts are a load.
// A fixed table, so that learning a pair in a fight (the first cast of some class to T) allocates
// nothing; classes past its end (there are a few hundred) ask dynamic_cast every time.
template <class T>
struct ComponentCastTable {
    static constexpr std::size_t kRoom = 1024;
    static constexpr std::ptrdiff_t kUnknown = 0;
    static constexpr std::ptrdiff_t kUnrelated = std::numeric_limits<std::ptrdiff_t>::min();
    // Known offsets are kept biased, so that none reads as unknown: by a quarter of the type's range
    // (2^29 where ptrdiff_t has 32 bits), far beyond any offset inside one object.
    static constexpr std::ptrdiff_t kBias = std::ptrdiff_t{1} << (std::numeric_limits<std::ptrdiff_t>::digits - 2);
    static inline std::array<std::ptrdiff_t, kRoom> offsets{};

    static std::ptrdiff_t learn(Component* c, std::uint32_t type) {
        T* t = dynamic_cast<T*>(c);
        offsets[type] = t ? reinterpret_cast<char*>(t) - reinterpret_cast<char*>(c) + kBias : kUnrelated;
        return offsets[type];
    }
};

}  // namespace detail

// dynamic_cast<T*>(c) for components, without the run-time type search on every call.
template <class T>
T* componentCast(Component* c) {
    using Table = detail::ComponentCastTable<T>;
    std::uint32_t type = c->typeIndex_;
    if (type == 0 || type >= Table::kRoom) return dynamic_cast<T*>(c);
    std::ptrdiff_t offset = Table::offsets[type];
    if (offset == Table::kUnknown) offset = Table::learn(c, type);
    return offset == Table::kUnrelated ? nullptr : reinterpret_cast<T*>(reinterpret_cast<char*>(c) + (offset - Table::kBias));
}

}  // namespace ka
