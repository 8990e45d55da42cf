#pragma once
#include <string>
#include "platform/Math.h"
#include "platform/render/Sprite.h"

namespace ka {

class GameObject;
class Scene;
class SpriteRenderer;
class TextLabel;
class Transform;

// The pieces the menu is put together from, laid out in pixels of the 1280 × 720 reference
// screen (origin lower left) in front of the menu's fixed camera.
namespace menu_parts {

constexpr Vec2 kCameraAt{0, 4.5f};
constexpr float kCameraSize = 11;
constexpr float kPixelsPerUnit = 360.0f / kCameraSize;
// In front of the arena, so that a press finds the menu's collider first.
constexpr float kDepth = -5;
constexpr int kSortingLayer = 100;

// The colours the menu's screens share.
constexpr Color kWhite{1, 1, 1};
constexpr Color kSoftWhite{0.80f, 0.84f, 0.93f};
constexpr Color kInk{0.10f, 0.11f, 0.16f};
constexpr Color kGold{0.98f, 0.76f, 0.22f};
constexpr Color kGreen{0.28f, 0.76f, 0.38f};
constexpr Color kGrey{0.42f, 0.45f, 0.54f};
constexpr Color kTeal{0.10f, 0.62f, 0.66f};

constexpr float units(float px) { return px / kPixelsPerUnit; }
constexpr Vec2 units(Vec2 px) { return px / kPixelsPerUnit; }
Vec2 worldAt(Vec2 px);

// An empty object at a screen point.
GameObject& node(Scene& scene, const std::string& name, Transform* parent, Vec2 px);
// Its look, on the menu's sorting layer.
SpriteRenderer& look(GameObject& object, Sprite sprite, int order, Color tint = {1, 1, 1, 1});
// A label in the player's language: the key's text, centred on the point, as high as fontPx,
// shrunk to fit boxPx in width when it is given.
TextLabel& label(Scene& scene, Transform& parent, Vec2 px, const std::string& key, float fontPx, Color color,
                 int order, float boxPx = 0);
// Plain text set by the code.
TextLabel& text(Scene& scene, const std::string& name, Transform& parent, Vec2 px, float fontPx, Color color, int order,
                float boxPx = 0);
// The area a press finds.
void pressArea(GameObject& object, Vec2 sizePx);

// A rounded button with a darker lip under it and a caption.
GameObject& button(Scene& scene, const std::string& name, Transform& parent, Vec2 px, Vec2 sizePx, Color fill,
                   const std::string& key, float fontPx, Color ink);
// The same, its face pulsing gently: the button that leads on.
GameObject& pulsingButton(Scene& scene, const std::string& name, Transform& parent, Vec2 px, Vec2 sizePx, Color fill,
                          const std::string& key, float fontPx, Color ink);
// A round arrow button pointing left or right.
GameObject& arrow(Scene& scene, const std::string& name, Transform& parent, Vec2 px, bool right, Color fill);
// A dark card behind a group of controls, found by name through its MenuType; an opaque one
// (a prompt's) hides what lies behind it.
GameObject& panel(Scene& scene, const std::string& name, Transform& parent, Vec2 px, Vec2 sizePx, bool opaque = false);

Sprite roundedRect(Vec2 sizePx, float cornerPx, Color color);

}  // namespace menu_parts
}  // namespace ka
