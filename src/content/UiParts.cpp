/*
 * Makes the small building blocks of overlay screens, each on top of the one below: element()
 * creates a placed object, picture() and caption() add a face or a text to it, and the dialog
 * functions combine these from one DialogLook. The dialog functions leave the captions to the
 * caller, which can then choose text, colour and font itself.
 */
#include "content/UiParts.h"

#include <memory>

#include "platform/Scene.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiText.h"
#include "text/LocalisedText.h"
#include "text/ResourceManager.h"

namespace ka::ui_parts {

GameObject& element(Scene& scene, const char* name, Transform& parent, Vec2 anchor, Vec2 size, Vec2 at) {
    GameObject& o = scene.createObject(name, &parent);
    auto& rect = o.addComponent<RectTransform>();
    // Both anchors on one point keep the element from stretching with its parent, so sizeDelta is
    // its plain size.
    rect.anchorMin = rect.anchorMax = anchor;
    rect.sizeDelta = size;
    rect.anchoredPosition = at;
    return o;
}

UiImage& picture(GameObject& element, Color color, float cornerRadius) {
    auto& image = element.addComponent<UiImage>();
    image.color = color;
    image.cornerRadius = cornerRadius;
    return image;
}

UiText& localisedCaption(GameObject& element, const std::string& key, Color color, float fontSize) {
    UiText& text = caption(element, ResourceManager::GetString(key), color, fontSize);
    // The key stays on the element beside the text already looked up, so the text can be found
    // again from it.
    element.addComponent<LocalisedText>().key = key;
    return text;
}

SpritePtr closeCross(float radius, Color disc, Color ink) {
    auto cross = std::make_shared<Sprite>();
    // For a radius of 50 the arms end 18.5 along each axis, about 26 from the centre, and are 9.5
    // thick, so the cross stays well inside the disc.
    float arm = radius * 0.37f;
    cross->circle(radius, disc);
    cross->stroke({{-arm, -arm}, {arm, arm}}, radius * 0.19f, ink);
    cross->stroke({{-arm, arm}, {arm, -arm}}, radius * 0.19f, ink);
    return cross;
}

UiText& caption(GameObject& element, std::string text, Color color, float fontSize) {
    auto& label = element.addComponent<UiText>();
    // The text is taken by value and moved in, so a caller may pass a temporary.
    label.text = std::move(text);
    label.color = color;
    label.fontSize = fontSize;
    label.bold = true;
    return label;
}

GameObject& dialog(Scene& scene, const char* name, Transform& canvas, const DialogLook& look) {
    GameObject& panel = element(scene, name, canvas, {0.5f, 0.5f}, look.size, {});
    picture(panel, look.panel, look.corner);
    return panel;
}

GameObject& dialogTitle(Scene& scene, const char* name, GameObject& dialog, const DialogLook& look) {
    return element(scene, name, dialog.transform(), {0.5f, 0.5f}, {look.size.x, look.titleHeight}, {0, look.titleY});
}

GameObject& dialogButton(Scene& scene, const char* name, GameObject& dialog, const DialogLook& look, bool right,
                         Color fill) {
    // Only x changes sign: a right button at (145, -110) puts the left one at (-145, -110).
    Vec2 at{right ? look.rightButtonAt.x : -look.rightButtonAt.x, look.rightButtonAt.y};
    GameObject& button = element(scene, name, dialog.transform(), {0.5f, 0.5f}, look.buttonSize, at);
    picture(button, fill, look.buttonCorner);
    // Callers find this child by its name, so renaming it breaks them. It is as large as the
    // button, which centres the caption on the face.
    element(scene, "Text", button.transform(), {0.5f, 0.5f}, look.buttonSize, {});
    return button;
}

}  // namespace ka::ui_parts
