/*
 * Passes changes of a scene object on to its components and children. Active flag and parent
 * changes run through refreshSubtree() and pose writes through poseWritten(), both down the whole
 * subtree, while a layer change reaches only the object's own components. Destruction and
 * component registration are handed to the Scene.
 */
#include "platform/GameObject.h"

#include "platform/Scene.h"

namespace ka {

GameObject::GameObject(Scene& scene, std::string name_) : name(std::move(name_)), scene_(&scene), transform_(*this) {}

GameObject::~GameObject() = default;

void GameObject::setLayer(int layer) {
    if (layer < 0 || layer > 31 || layer == layer_) return;
    layer_ = layer;
    for (auto& c : components_) c->onLayerChanged();
}

// One inactive ancestor is enough for false, even when this object's own flag is set.
bool GameObject::activeInHierarchy() const {
    for (const Transform* t = &transform_; t; t = t->parent()) {
        if (!t->gameObject().activeSelf_) return false;
    }
    return true;
}

void GameObject::setActive(bool active) {
    if (activeSelf_ == active) return;
    // Stored before the refresh, because activeInHierarchy() reads it.
    activeSelf_ = active;
    refreshSubtree();
}

void GameObject::refreshSubtree() {
    // Components may add children while reacting; walk by index.
    for (size_t i = 0; i < components_.size(); ++i) components_[i]->refreshState();
    for (size_t i = 0; i < transform_.children().size(); ++i) transform_.children()[i]->gameObject().refreshSubtree();
}

void GameObject::markSurvivesLoads() {
    // A child is left unmarked without any message.
    if (transform_.parent()) return;
    survivesLoads_ = true;
}

void GameObject::destroy() { scene_->markDestroy(*this); }

GameObject* GameObject::findChild(std::string_view path) const {
    Transform* t = transform_.find(path);
    return t ? &t->gameObject() : nullptr;
}

GameObject* GameObject::parentObject() const {
    return transform_.parent() ? &transform_.parent()->gameObject() : nullptr;
}

void GameObject::attach(std::unique_ptr<Component> c) {
    Component& ref = *c;
    // Both pointers are set before registerComponent(), since gameObject() and transform()
    // dereference them unchecked.
    ref.owner_ = this;
    ref.transform_ = &transform_;
    components_.push_back(std::move(c));
    structureChanged();
    scene_->registerComponent(ref);
}

void GameObject::poseWritten(bool scaleChanged) {
    for (size_t i = 0; i < components_.size(); ++i) components_[i]->onTransformWritten(scaleChanged);
    for (Transform* child : transform_.children()) child->gameObject().poseWritten(scaleChanged);
}

void GameObject::hierarchyChanged() { refreshSubtree(); }

}  // namespace ka
