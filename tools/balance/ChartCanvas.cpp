/*
 * Collects shapes and labels in memory and renders them only in savePng, which builds a one-scene
 * engine around them. Callers give positions in pixels with y pointing down; each drawing call
 * converts them at once to the scene's upward y. Saving leaves the canvas unchanged, so it can be
 * drawn on further and saved again.
 */
#include "balance/ChartCanvas.h"

#include <memory>
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Scene.h"
#include "platform/SceneRegistry.h"
#include "platform/render/Camera.h"
#include "platform/render/Screenshot.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/TextLabel.h"

namespace ka::balance {
namespace {

constexpr float kCameraDepth = -10;

}  // namespace

ChartCanvas::ChartCanvas(int width, int height, Color background)
    : width_(width), height_(height), background_(background) {}

// The shape is placed by its centre. On a canvas 400 high, a box from y = 100 with height 50 has
// its centre at 125, which becomes 275 in the scene.
void ChartCanvas::box(Vec2 topLeft, Vec2 size, Color color) {
    Vec2 centre = world(topLeft + size / 2);
    shapes_.roundedBox(size, 0, color, {centre});
}

void ChartCanvas::line(Vec2 from, Vec2 to, float thickness, Color color) {
    shapes_.stroke({world(from), world(to)}, thickness, color);
}

void ChartCanvas::text(std::string text, Vec2 at, float sizePixels, Color color, TextAlign align, bool bold) {
    labels_.push_back({std::move(text), world(at), sizePixels, color, align, bold});
}

bool ChartCanvas::savePng(const std::filesystem::path& file, const std::filesystem::path& dataDir) const {
    SceneRegistry registry;
    // World units are pixels: the camera spans the picture exactly.
    registry.add("Chart", 0, [this](Scene& scene) {
        GameObject& eye = scene.createObject("Main Camera");
        eye.transform().setPosition(Vec3{width_ / 2.0f, height_ / 2.0f, kCameraDepth});
        Camera& camera = eye.addComponent<Camera>();
        // The camera's size is half the visible height, so a 400 pixel picture needs 200.
        camera.size = height_ / 2.0f;
        camera.backgroundColor = background_;
        auto& picture = scene.createObject("Shapes").addComponent<SpriteRenderer>();
        picture.sprite = std::make_shared<const Sprite>(shapes_);
        for (const Label& l : labels_) {
            GameObject& o = scene.createObject("Label");
            o.transform().setPosition(l.at);
            auto& label = o.addComponent<TextLabel>();
            label.screenSpace = true;
            label.text = l.text;
            label.fontSize = l.size;
            label.color = l.color;
            label.align = l.align;
            label.bold = l.bold;
            // One layer above the shapes, so that text is not hidden by the boxes it stands on.
            label.sortingLayer = 1;
        }
    });
    // The engine keeps a pointer to the registry, whose builder uses this canvas; both have to
    // live until the screenshot is written.
    Engine engine({.seed = 1, .dataDir = dataDir, .scenes = &registry});
    engine.loadSceneNow("Chart");
    return writeScreenshot(engine, file, width_, height_);
}

}  // namespace ka::balance
