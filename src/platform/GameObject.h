#pragma once
#include <atomic>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>
#include "platform/Component.h"
#include "platform/Object.h"
#include "platform/Transform.h"

namespace ka {

class Scene;

// A scene object: name, tag, layer, active flag, transform and components. Made and owned by a
// Scene; removed only through destroy(), which takes effect at the end of the current phase.
class GameObject : public Object {
public:
    GameObject(Scene& scene, std::string name);
    ~GameObject() override;

    std::string name;
    std::string tag = "Untagged";

    Scene& scene() const { return *scene_; }
    Transform& transform() { return transform_; }
    const Transform& transform() const { return transform_; }
    bool compareTag(std::string_view t) const { return tag == t; }

    int layer() const { return layer_; }
    void setLayer(int layer);

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const;
    void setActive(bool active);

    // Kept, with its children, when another scene loads. Root objects only.
    void markSurvivesLoads();
    bool survivesLoads() const { return survivesLoads_; }

    void destroy();
    bool destroyPending() const { return destroyPending_; }

    template <class T, class... Args>
    T& addComponent(Args&&... args);

    template <class T>
    T* getComponent() const {
        for (auto& c : components_) {
            if (auto* t = componentCast<T>(c.get()); t && !c->destroyed_) return t;
        }
        return nullptr;
    }
    template <class T>
    std::vector<T*> getComponents() const {
        std::vector<T*> out;
        for (auto& c : components_) {
            if (auto* t = componentCast<T>(c.get()); t && !c->destroyed_) out.push_back(t);
        }
        return out;
    }
    // This object first, then its descendants depth first.
    template <class T>
    T* getComponentInChildren(bool includeInactive = false);
    template <class T>
    std::vector<T*> getComponentsInChildren(bool includeInactive = false);
    // The same into a list the caller keeps (cleared first), so that a steady caller allocates nothing.
    template <class T>
    void getComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) {
        out.clear();
        collectInChildren(out, includeInactive);
    }
    template <class T>
    T* getComponentInParent();

    // A direct child by name (or a '/' path), active or not.
    GameObject* findChild(std::string_view path) const;
    GameObject* parentObject() const;

    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

    // Grows whenever any object anywhere changes parents or gains or loses a component, so that
    // what is found by walking the hierarchy can be kept until then.
    static std::uint64_t structureVersion() { return structureClock_.load(std::memory_order_relaxed); }

private:
    friend class Transform;
    friend class Scene;
    void attach(std::unique_ptr<Component> c);
    void poseWritten(bool scaleChanged);
    void hierarchyChanged();
    void refreshSubtree();
    template <class T>
    void collectInChildren(std::vector<T*>& out, bool includeInactive);
    static void structureChanged() { structureClock_.fetch_add(1, std::memory_order_relaxed); }
    static inline std::atomic<std::uint64_t> structureClock_{1};

    Scene* scene_;
    std::uint64_t creation_ = 0;  // the scene's count when it was made
    Transform transform_;
    std::vector<std::unique_ptr<Component>> components_;
    int layer_ = 0;
    bool activeSelf_ = true;
    bool survivesLoads_ = false;
    bool destroyPending_ = false;
};

template <class T, class... Args>
T& GameObject::addComponent(Args&&... args) {
    static_assert(std::is_base_of_v<Component, T>);
    auto owned = std::make_unique<T>(std::forward<Args>(args)...);
    T& ref = *owned;
    owned->typeIndex_ = detail::componentTypeIndex<T>();
    if constexpr (requires { T::template hooksLeftAloneBy<T>(); }) owned->unusedHooks_ = T::template hooksLeftAloneBy<T>();
    attach(std::move(owned));
    return ref;
}

template <class T>
void GameObject::collectInChildren(std::vector<T*>& out, bool includeInactive) {
    if (!includeInactive && !activeInHierarchy()) return;
    for (auto& c : components_) {
        if (auto* t = componentCast<T>(c.get()); t && !c->destroyed_) out.push_back(t);
    }
    for (Transform* child : transform_.children()) child->gameObject().collectInChildren(out, includeInactive);
}

template <class T>
T* GameObject::getComponentInChildren(bool includeInactive) {
    if (!includeInactive && !activeInHierarchy()) return nullptr;
    if (T* t = getComponent<T>()) return t;
    for (Transform* child : transform_.children()) {
        if (T* t = child->gameObject().getComponentInChildren<T>(includeInactive)) return t;
    }
    return nullptr;
}

template <class T>
std::vector<T*> GameObject::getComponentsInChildren(bool includeInactive) {
    std::vector<T*> out;
    collectInChildren(out, includeInactive);
    return out;
}

template <class T>
T* GameObject::getComponentInParent() {
    for (Transform* t = &transform_; t; t = t->parent()) {
        if (T* c = t->gameObject().getComponent<T>()) return c;
    }
    return nullptr;
}

}  // namespace ka
