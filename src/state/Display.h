#pragma once
#include <string>
#include "platform/Math.h"

namespace ka {

class GameObject;

// Colour and text of whatever draws an object: a sprite, a world label, a UI image or UI text.
// The bout end's labels and overlays are drawn either way, in the world or on the canvas.
struct Display {
    // White when nothing draws the object.
    static Color colour(const GameObject& object);
    static void setColour(GameObject& object, Color colour);
    // Keeps r, g, b.
    static void setAlpha(GameObject& object, float alpha);
    static void setText(GameObject& object, const std::string& text);
    // General format: up to 7 significant digits, no trailing zeros (5 for 5.0).
    static std::string number(float value);
};

}  // namespace ka
