/*
 * Lets callers tint and label an object without knowing which component draws it, by trying each
 * of the four drawing components in turn. Writing touches every one that is present, while reading
 * takes the first.
 */
#include "state/Display.h"

#include <cstdio>
#include "platform/GameObject.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/TextLabel.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiText.h"

namespace ka {
namespace {

// Passes each colour by reference, so apply changes the component itself; setColour and setAlpha
// differ only in what they write.
template <class F>
void forEachTint(GameObject& object, F&& apply) {
    if (auto* sprite = object.getComponent<SpriteRenderer>()) apply(sprite->color);
    if (auto* label = object.getComponent<TextLabel>()) apply(label->color);
    if (auto* image = object.getComponent<UiImage>()) apply(image->color);
    if (auto* text = object.getComponent<UiText>()) apply(text->color);
}

}  // namespace

// The order decides the result when an object has several: a sprite's colour wins over a label's.
Color Display::colour(const GameObject& object) {
    if (auto* sprite = object.getComponent<SpriteRenderer>()) return sprite->color;
    if (auto* label = object.getComponent<TextLabel>()) return label->color;
    if (auto* image = object.getComponent<UiImage>()) return image->color;
    if (auto* text = object.getComponent<UiText>()) return text->color;
    return Color{1, 1, 1, 1};
}

void Display::setColour(GameObject& object, Color colour) {
    forEachTint(object, [&](Color& c) { c = colour; });
}

void Display::setAlpha(GameObject& object, float alpha) {
    forEachTint(object, [&](Color& c) { c.a = alpha; });
}

// Does nothing on an object that has only a sprite or an image.
void Display::setText(GameObject& object, const std::string& text) {
    if (auto* label = object.getComponent<TextLabel>()) label->text = text;
    if (auto* ui = object.getComponent<UiText>()) ui->text = text;
}

std::string Display::number(float value) {
    char buffer[32];
    // 2.50 gives "2.5", while 12345678 needs more than seven digits and gives "1.234568e+07".
    std::snprintf(buffer, sizeof buffer, "%.7g", static_cast<double>(value));
    return buffer;
}

}  // namespace ka
