#pragma once
#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/Ref.h"

namespace ka {

class Camera;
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

    // The output size as the scene's main camera knows it.
    static Vec2 outputSize(const Scene& scene);

private:
    Ref<Camera> camera_;
};

}  // namespace ka
