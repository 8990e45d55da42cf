#pragma once
#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/Transform.h"

namespace ka {

class Scene;

// Orthographic camera looking down the z axis from its transform's position (rotation is not
// used). The screen origin is the lower left corner, in pixels of the current output.
class Camera : public Component {
public:
    // Half the view height in world units.
    float size = 5.0f;
    Color backgroundColor{0.18f, 0.22f, 0.30f, 1.0f};
    // The output the camera maps onto; the front end sets it every frame.
    int pixelWidth = 1280;
    int pixelHeight = 720;

    float aspect() const;
    float pixelsPerUnit() const;
    Vec2 worldToScreen(Vec2 world) const;
    Vec2 screenToWorld(Vec2 screen) const;
    // Half the view width and height in world units.
    Vec2 halfExtents() const;
    // The same mapping as worldToScreen, as one matrix to combine with an object's world matrix.
    Affine2 worldToScreenMatrix() const;

    // The object named "Main Camera" if it has an enabled camera, else the first enabled camera.
    static Camera* main(const Scene& scene);
};

}  // namespace ka
