#pragma once
#include <vector>
#include "platform/GameObject.h"
#include "platform/Ref.h"
#include "platform/Scene.h"

namespace ka {

// Objects built once from a template and kept inactive until the game takes one: nothing is
// made during a fight, only switched on and off.
class ObjectPool {
public:
    // Builds count copies of the template at pose, each left inactive.
    void fill(Scene& scene, const Template& t, int count, const Pose& pose = {});
    void add(GameObject& object) { objects_.emplace_back(object); }

    // The first object, in pool order, that is not active; null when every one is in use.
    GameObject* firstInactive() const;
    size_t size() const { return objects_.size(); }
    GameObject* at(size_t i) const { return objects_.at(i).get(); }

private:
    std::vector<Ref<GameObject>> objects_;
};

}  // namespace ka
