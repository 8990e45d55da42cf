#pragma once
#include <string>
#include "platform/Math.h"

namespace ka {

class Camera;
class GameObject;
class Line;
class Particles;
class Scene;

// Pieces every scene of ours starts from.
namespace scene_basics {

// The scene's "Main Camera", looking at `at` with half the view height `size`.
Camera& mainCamera(Scene& scene, Vec2 at, float size, Color background);

// A two-colour sky behind everything: a very wide vertical line from `low` (bottom) to `high`,
// spanning `height` around `centre`.
Line& gradientSky(Scene& scene, const std::string& name, Vec2 centre, float height, float width, Color low, Color high);

// Solid scenery on the arena layer: a box collider with a rounded, rimmed look and a lighter top
// edge.
GameObject& block(Scene& scene, const std::string& name, const std::string& tag, Vec2 centre, Vec2 size, Color color);

// How a burst of sparks looks: yellow-white cooling to orange, falling under gravity.
struct SparkLook {
    float lifetime;
    float size;
    float speed;
    float spread;  // degrees either side of the emitter's up
    int sortingOrder;
};

// A spark emitter that only bursts when told.
Particles& sparks(GameObject& object, const SparkLook& look);

// A full-screen colour over everything the scene draws, its overlay included, on a canvas of its
// own; it takes no presses.
GameObject& screenCover(Scene& scene, const std::string& name, Color color);

}  // namespace scene_basics
}  // namespace ka
