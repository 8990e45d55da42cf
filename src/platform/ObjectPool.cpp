/*
 * Fills the pool with switched-off copies and finds a free one by scanning, passing over objects
 * that have been destroyed.
 */
#include "platform/ObjectPool.h"

namespace ka {

void ObjectPool::fill(Scene& scene, const Template& t, int count, const Pose& pose) {
    for (int i = 0; i < count; ++i) {
        // One scope per copy, still open when the copy is deactivated.
        Scene::BuildScope scope(scene);
        GameObject& o = t(scene, pose);
        o.setActive(false);
        add(o);
    }
}

GameObject* ObjectPool::firstInactive() const {
    for (const Ref<GameObject>& r : objects_) {
        if (GameObject* o = r.get(); o && !o->activeSelf()) return o;
    }
    return nullptr;
}

}  // namespace ka
