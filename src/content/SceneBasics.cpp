/*
 * Builds the pieces that scenes have in common: camera, sky, solid blocks, spark emitter and
 * screen cover. Each function creates or equips an object, sets up its components from the
 * arguments and the shared constants, and returns a reference for further changes. They are
 * independent except that screenCover looks up the camera by the name mainCamera gives it.
 */
#include "content/SceneBasics.h"

#include <memory>
#include "content/GameLayers.h"
#include "fighter/screenFit.h"
#include "platform/Scene.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/Camera.h"
#include "platform/render/Line.h"
#include "platform/render/Particles.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiImage.h"

namespace ka::scene_basics {
namespace {

constexpr float kCameraDepth = -10;
constexpr int kCoverOrder = 1000;  // over the game state's overlay
constexpr int kSkyLayer = -10;
constexpr Color kRim{0.15f, 0.17f, 0.21f};
constexpr float kRimWidth = 0.07f;
constexpr float kCorner = 0.12f;
constexpr float kTopEdgeHeight = 0.1f;
constexpr float kTopEdgeInset = 0.16f;
constexpr float kTopEdgeLightening = 0.3f;
// What is pushed against a block's side slides down it.
constexpr float kSideFriction = 0;
constexpr Color kSparkStart{1.0f, 0.94f, 0.58f, 1};
constexpr Color kSparkTrail{1.0f, 0.48f, 0.15f, 0};
constexpr Vec2 kSparkGravity{0, -9.81f};

}  // namespace

GameObject& screenCover(Scene& scene, const std::string& name, Color color) {
    GameObject& canvasObject = scene.createObject(name + " Canvas");
    // The camera must already exist, since the result is dereferenced at once. The lookup includes
    // inactive objects, so a camera that is switched off at this point is still found.
    canvasObject.addComponent<Canvas>().bindCamera(scene.findIncludingInactive("Main Camera")->getComponent<Camera>());
    // The plain name goes to the coloured object, which is also what is returned; its canvas has
    // the suffix, so a search by name finds the cover itself.
    GameObject& o = scene.createObject(name, &canvasObject.transform());
    auto& rect = o.addComponent<RectTransform>();
    rect.anchorMin = {0, 0};
    rect.anchorMax = {1, 1};
    rect.sizeDelta = {0, 0};
    auto& image = o.addComponent<UiImage>();
    image.color = color;
    image.raycastTarget = false;
    image.sortingOrder = kCoverOrder;
    o.addComponent<screenFit>();
    return o;
}

Camera& mainCamera(Scene& scene, Vec2 at, float size, Color background) {
    GameObject& o = scene.createObject("Main Camera");
    // The negative depth sets the camera back from the plane z = 0, while x and y come from the
    // caller.
    o.transform().setPosition(Vec3{at, kCameraDepth});
    Camera& camera = o.addComponent<Camera>();
    camera.size = size;
    camera.backgroundColor = background;
    return camera;
}

Line& gradientSky(Scene& scene, const std::string& name, Vec2 centre, float height, float width, Color low, Color high) {
    Line& sky = scene.createObject(name).addComponent<Line>();
    // The bottom point comes first, so startColor is the lower colour. A centre at y = 2 and a
    // height of 12 give a line from -4 to 8.
    sky.points = {{centre.x, centre.y - height / 2}, {centre.x, centre.y + height / 2}};
    sky.startWidth = sky.endWidth = width;
    sky.startColor = low;
    sky.endColor = high;
    sky.sortingLayer = kSkyLayer;
    return sky;
}

GameObject& block(Scene& scene, const std::string& name, const std::string& tag, Vec2 centre, Vec2 size, Color color) {
    GameObject& o = scene.createObject(name);
    o.tag = tag;
    o.setLayer(layer::kGround);
    o.transform().setPosition(centre);
    auto& box = o.addComponent<BoxCollider>();
    // The collider is the full rectangle; the rounded corners are just drawn, so bodies still meet
    // square ones.
    box.setSize(size);
    box.setSideFriction(kSideFriction);
    auto& r = o.addComponent<SpriteRenderer>();
    // The light strip is centred 0.1 below the top. On a block 0.5 high it covers 0.10 to 0.20
    // above the centre, leaving 0.05 of the base colour over it, and the inset leaves 0.08 free at
    // either end.
    r.sprite = std::make_shared<const Sprite>(
        Sprite()
            .roundedBox(size, kCorner, color)
            .roundedBox({size.x - kTopEdgeInset, kTopEdgeHeight}, kTopEdgeHeight / 2,
                        lerp(color, Color{1, 1, 1}, kTopEdgeLightening), {{0, size.y / 2 - kTopEdgeHeight}}));
    r.setOutline(kRimWidth, kRim);
    return o;
}

Particles& sparks(GameObject& object, const SparkLook& look) {
    auto& p = object.addComponent<Particles>();
    // Switched off so that nothing streams out by itself; bursts have to be requested through the
    // returned emitter.
    p.emitting = false;
    p.lifetime = look.lifetime;
    p.startColor = kSparkStart;
    p.trailColor = kSparkTrail;
    p.startSize = look.size;
    p.speed = look.speed;
    p.spread = look.spread;
    p.gravity = kSparkGravity;
    p.sortingOrder = look.sortingOrder;
    return p;
}

}  // namespace ka::scene_basics
