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

}  // namespace ui_parts
}  // namespace ka
