#pragma once
#include <vector>
#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/Ref.h"

namespace ka {

class Camera;
class Drawable;
class Scene;

// The root of a screen overlay: its UI elements are its descendants and its rect is the whole
// output, in the pixels of the camera it is bound to.
class Canvas : public Component {
public:
    // What a scene without a camera measures its overlay against.
    static constexpr Vec2 kHeadlessOutput{1280.0f, 720.0f};

    // The game rebinds the canvas to the current camera after each scene load.
    void bindCamera(Camera* camera);
    // The bound camera, or the scene's main camera when none is bound (or it is gone).
    Camera* camera() const;
    Vec2 pixelSize() const;

    // The live screen-space drawables of a scene in the order they are drawn, after the world:
    // by sortingOrder, then creation order, so what comes later is on top.
    static std::vector<Drawable*> screenDrawOrder(const Scene& scene);
    // The same into a list the caller keeps, so that a press allocates nothing.
    static void screenDrawOrder(const Scene& scene, std::vector<Drawable*>& out);
    // The output size as the scene's main camera knows it.
    static Vec2 outputSize(const Scene& scene);

private:
    Ref<Camera> camera_;
};

}  // namespace ka
