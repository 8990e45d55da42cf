#pragma once
#include <optional>
#include "platform/Math.h"
#include "platform/render/Sprite.h"

namespace ka {

class Scene;
class SpriteRenderer;
class Transform;

// The menu's pictures: the preview figures with every weapon and accessory they can show, the
// arena previews and the padlock of a locked accessory.
namespace menu_previews {

struct PreviewFigure {
    SpriteRenderer* body = nullptr;     // drawn white, tinted with the skin colour
    SpriteRenderer* outline = nullptr;  // just behind the body
    Transform* hand = nullptr;          // where weapons are held
    Transform* head = nullptr;          // where accessories sit
    bool red = false;
};

// A standing stick figure, at the fighter's proportions, `scale` times the preview size; the red
// one faces left.
// With a swatch, the figure's sprite also holds a disc of its colour centred on that screen point.
PreviewFigure figure(Scene& scene, Transform& parent, Vec2 px, float scale, Color tint, bool red,
                     std::optional<Vec2> swatchPx = std::nullopt);
// Every weapon of the catalogue in the figure's hand, marked with its index ("Random" is a
// question mark).
void weaponPictures(Scene& scene, const PreviewFigure& figure, bool red);
// Every accessory on the figure's head, marked with its number.
void accessoryPictures(Scene& scene, const PreviewFigure& figure, bool red);
// One picture per arena index, the random arena and the survival arena, each marked with its index.
void arenaPictures(Scene& scene, Transform& parent, Vec2 px);
Sprite padlock(Vec2 sizePx);
Sprite checkMark(Vec2 sizePx, Color color);

}  // namespace menu_previews
}  // namespace ka
