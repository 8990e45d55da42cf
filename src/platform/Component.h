#pragma once
#include <string_view>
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
    Transform& transform() const;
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

    GameObject* owner_ = nullptr;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool live_ = false;
    bool objectWasActive_ = false;
    bool pendingActivation_ = false;
    bool startQueued_ = false;
    bool destroyed_ = false;
};

}  // namespace ka
