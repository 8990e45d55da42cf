/*
 * Turns positions and sizes in screen pixels into the menu's scene objects. node() places an
 * object in the world; look(), text() and pressArea() then add its sprite, writing or collider,
 * and button(), pulsingButton(), arrow() and panel() combine these steps. Pixel positions are
 * absolute screen points even for children, so a child meant to sit on its parent gets the
 * parent's own px. Sorting orders stack the parts: cards at 0, button faces at 2, captions at 3.
 */
#include "content/MenuParts.h"

#include <memory>
#include "content/GameLayers.h"
#include "fighter/makeview.h"
#include "platform/GameObject.h"
#include "platform/Scene.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/TextLabel.h"
#include "state/MenuType.h"
#include "text/LocalisedText.h"

namespace ka::menu_parts {
namespace {

constexpr Vec2 kScreenCentre{640, 360};
constexpr float kLipPx = 6;
constexpr float kLipDarkening = 0.62f;
constexpr Color kPanel{0.08f, 0.10f, 0.18f, 0.84f};
constexpr Color kPanelRim{1, 1, 1, 0.10f};
// A prompt hides what is behind it, so that its text reads plainly.
constexpr Color kPrompt{0.08f, 0.10f, 0.18f, 1};
constexpr Color kPromptRim{0.35f, 0.37f, 0.45f, 1};
constexpr float kPanelCornerPx = 30;
constexpr float kButtonCornerPx = 22;
constexpr float kArrowRadiusPx = 32;
constexpr Color kArrowInk{0.10f, 0.11f, 0.16f};
// A caption keeps this far from its button's sides.
constexpr float kCaptionInsetPx = 10;

// Alpha is left as it is, so the lip of a see-through fill is just as see-through as its face.
Color darker(Color c) { return {c.r * kLipDarkening, c.g * kLipDarkening, c.b * kLipDarkening, c.a}; }

// A button's look: the rounded face over its darker lip, and its caption.
void buttonFace(Scene& scene, GameObject& o, Vec2 px, Vec2 sizePx, Color fill, const std::string& key, float fontPx,
                Color ink) {
    Sprite face;
    // The lip is the same box shifted 6 px down and drawn first, so the face covers all of it but
    // the bottom strip.
    face.roundedBox(units(sizePx), units(kButtonCornerPx), darker(fill), {{0, -units(kLipPx)}});
    face.roundedBox(units(sizePx), units(kButtonCornerPx), fill);
    look(o, std::move(face), 2);
    // An empty key gives a button without a caption. Otherwise the text gets 20 px less than the
    // button's width: 240 px leave 220.
    if (!key.empty()) label(scene, o.transform(), px, key, fontPx, ink, 3, sizePx.x - 2 * kCaptionInsetPx);
}

}  // namespace

// Measured from the screen's centre, where the camera looks: at 360 / 11 pixels a unit, (640, 720)
// is 11 units above it, at world (0, 15.5).
Vec2 worldAt(Vec2 px) { return kCameraAt + units(px - kScreenCentre); }

GameObject& node(Scene& scene, const std::string& name, Transform* parent, Vec2 px) {
    GameObject& o = scene.createObject(name, parent);
    // Sets the world position, not an offset from the parent.
    o.transform().setPosition(Vec3{worldAt(px), kDepth});
    return o;
}

SpriteRenderer& look(GameObject& object, Sprite sprite, int order, Color tint) {
    auto& r = object.addComponent<SpriteRenderer>();
    r.sprite = std::make_shared<const Sprite>(std::move(sprite));
    r.sortingLayer = kSortingLayer;
    r.sortingOrder = order;
    r.color = tint;
    return r;
}

TextLabel& text(Scene& scene, const std::string& name, Transform& parent, Vec2 px, float fontPx, Color color,
                int order, float boxPx) {
    GameObject& o = node(scene, name, &parent, px);
    auto& t = o.addComponent<TextLabel>();
    t.fontSize = units(fontPx);
    t.color = color;
    t.bold = true;
    t.sortingLayer = kSortingLayer;
    t.sortingOrder = order;
    t.boxWidth = units(boxPx);
    return t;
}

TextLabel& label(Scene& scene, Transform& parent, Vec2 px, const std::string& key, float fontPx, Color color,
                 int order, float boxPx) {
    // text() sets no wording itself; here the key on LocalisedText stands for it.
    TextLabel& t = text(scene, "Label " + key, parent, px, fontPx, color, order, boxPx);
    t.gameObject().addComponent<LocalisedText>().key = key;
    return t;
}

void pressArea(GameObject& object, Vec2 sizePx) {
    object.setLayer(layer::kMenu);
    auto& area = object.addComponent<BoxCollider>();
    area.setSize(units(sizePx));
    area.setTrigger(true);
}

Sprite roundedRect(Vec2 sizePx, float cornerPx, Color color) {
    return Sprite().roundedBox(units(sizePx), units(cornerPx), color);
}

GameObject& button(Scene& scene, const std::string& name, Transform& parent, Vec2 px, Vec2 sizePx, Color fill,
                   const std::string& key, float fontPx, Color ink) {
    GameObject& o = node(scene, name, &parent, px);
    buttonFace(scene, o, px, sizePx, fill, key, fontPx, ink);
    // The press area's height counts the lip's 6 px as well as the face.
    pressArea(o, sizePx + Vec2{0, kLipPx});
    return o;
}

GameObject& pulsingButton(Scene& scene, const std::string& name, Transform& parent, Vec2 px, Vec2 sizePx, Color fill,
                          const std::string& key, float fontPx, Color ink) {
    GameObject& o = node(scene, name, &parent, px);
    pressArea(o, sizePx + Vec2{0, kLipPx});
    // The face pulses on a child, so that the press area keeps its size.
    GameObject& face = node(scene, name + " Face", &o.transform(), px);
    buttonFace(scene, face, px, sizePx, fill, key, fontPx, ink);
    face.addComponent<makeview>();
    return o;
}

GameObject& arrow(Scene& scene, const std::string& name, Transform& parent, Vec2 px, bool right, Color fill) {
    GameObject& o = node(scene, name, &parent, px);
    float r = units(kArrowRadiusPx);
    float side = right ? 1.0f : -1.0f;
    Sprite s;
    s.circle(r, darker(fill), {{0, -units(4)}});
    s.circle(r, fill);
    // side mirrors the chevron: a right arrow has its tip at +0.28 r and its two ends at -0.22 r,
    // and a left arrow has the signs swapped.
    s.stroke({{-side * r * 0.22f, r * 0.42f}, {side * r * 0.28f, 0}, {-side * r * 0.22f, -r * 0.42f}}, r * 0.22f,
             kArrowInk);
    look(o, std::move(s), 2);
    pressArea(o, {2 * kArrowRadiusPx, 2 * kArrowRadiusPx});
    return o;
}

GameObject& panel(Scene& scene, const std::string& name, Transform& parent, Vec2 px, Vec2 sizePx, bool opaque) {
    GameObject& o = node(scene, name, &parent, px);
    o.addComponent<MenuType>();
    Sprite card;
    // The rim is a box 6 px larger under the card, so 3 px show on each side; its corner radius
    // grows by the same 3 px to keep the border even.
    card.roundedBox(units(sizePx + Vec2{6, 6}), units(kPanelCornerPx + 3), opaque ? kPromptRim : kPanelRim);
    card.roundedBox(units(sizePx), units(kPanelCornerPx), opaque ? kPrompt : kPanel);
    look(o, std::move(card), 0);
    return o;
}

}  // namespace ka::menu_parts
