#pragma once
#include <string>
#include "platform/Math.h"
#include "platform/render/Sprite.h"

namespace ka {

class GameObject;
class Scene;
class Transform;
class UiImage;
class UiText;

// The small pieces overlay screens are put together from.
namespace ui_parts {

// How a modal card looks, in pixels: a rounded panel centred on the screen, a title line across
// it and two buttons side by side, mirrored about its centre.
struct DialogLook {
    Vec2 size;
    Color panel;
    float corner;
    float titleY;
    float titleHeight;
    float titleFont;
    Vec2 buttonSize;
    Vec2 rightButtonAt;  // the left button stands mirrored
    float buttonCorner;
    float buttonFont;
};

// A UI object under parent, anchored at a point of it, of the given size, its centre at `at`
// from the anchor.
GameObject& element(Scene& scene, const char* name, Transform& parent, Vec2 anchor, Vec2 size, Vec2 at);
// A plain rounded rectangle filling the element.
UiImage& picture(GameObject& element, Color color, float cornerRadius);
// A round close button's look: a cross on a disc, centred on the origin.
SpritePtr closeCross(float radius, Color disc, Color ink);
// Bold text centred in the element.
UiText& caption(GameObject& element, std::string text, Color color, float fontSize);
// The same with the text of a key of the string tables, in the player's language.
UiText& localisedCaption(GameObject& element, const std::string& key, Color color, float fontSize);

// The card of a modal dialog, centred on the canvas.
GameObject& dialog(Scene& scene, const char* name, Transform& canvas, const DialogLook& look);
// Its title line, as wide as the card, for the caller's caption.
GameObject& dialogTitle(Scene& scene, const char* name, GameObject& dialog, const DialogLook& look);
// One of its two buttons: a rounded face with a "Text" child for the caller's caption.
GameObject& dialogButton(Scene& scene, const char* name, GameObject& dialog, const DialogLook& look, bool right,
                         Color fill);

}  // namespace ui_parts
}  // namespace ka
