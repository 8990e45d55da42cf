#include "content/JoystickPrefab.h"

#include <memory>
#include <string>
#include "fighter/DualJoystickTouchContoller.h"
#include "fighter/LeftJoystick.h"
#include "fighter/RightJoystick.h"
#include "fighter/RightJoystickTouchContoller.h"
#include "platform/GameObject.h"
#include "platform/Scene.h"
#include "platform/render/Sprite.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiImage.h"

namespace ka {
namespace {

// --- sizes, as fractions of the screen height (a phone held in landscape) ---
constexpr float kPadSize = 0.22f;
constexpr float kKnobSize = 0.5f;  // of the pad
constexpr float kBottomMargin = 0.07f;
constexpr float kEdgeMargin = 0.07f;
constexpr float kMiddleGap = 0.07f;  // between a two-human inner pad and the middle line

// --- colours: the sprites are drawn in greys and tinted per side; the pads lie over the bottom
// of the arena, so their fill lets it show through and their rim and knob show the thumb's place ---
constexpr Color kBluePad{0, 0, 1, 1};
constexpr Color kBlueKnob{0, 1, 1, 0.3f};
constexpr Color kRedPad{1, 0, 0, 1};
constexpr Color kRedKnob{1, 0.85f, 0, 0.3f};
constexpr Color kPadFill{1, 1, 1, 0.12f};
constexpr Color kPadRim{0.45f, 0.45f, 0.45f, 0.5f};
constexpr float kPadRimWidth = 0.12f;  // of the pad radius
constexpr Color kAimTick{0.6f, 0.6f, 0.6f, 0.5f};
constexpr Vec2 kAimTickSize{0.1f, 0.26f};
constexpr float kAimTickDistance = 0.62f;
constexpr Color kKnobFill{1, 1, 1, 0.55f};
constexpr Color kKnobRim{0.75f, 0.75f, 0.75f, 0.8f};
constexpr float kKnobRimWidth = 0.14f;
SpritePtr disc(Color fill, Color rim, float rimWidth) {
    auto sprite = std::make_shared<Sprite>();
    sprite->circle(1 - rimWidth, fill);
    sprite->ring(1 - rimWidth, 1, rim);
    return sprite;
}

// The weapon pad: the same disc with four aim ticks, so the two pads of a set read apart.
SpritePtr aimDisc() {
    auto sprite = std::make_shared<Sprite>(*disc(kPadFill, kPadRim, kPadRimWidth));
    for (int quarter = 0; quarter < 4; ++quarter) {
        float degrees = 90.0f * static_cast<float>(quarter);
        Vec2 offset = rotate({0, kAimTickDistance}, degrees);
        sprite->roundedBox(kAimTickSize, kAimTickSize.x / 2, kAimTick, {offset, degrees});
    }
    return sprite;
}

struct SideLook {
    Color pad;
    Color knob;
};

enum class PadUse { Movement, Weapon };

template <class Stick>
Stick& pad(Scene& scene, Transform& set, PadUse use, float size, Vec2 lowerRightCorner, const SideLook& look,
           bool staysInPlace) {
    static const SpritePtr movementSprite = disc(kPadFill, kPadRim, kPadRimWidth);
    static const SpritePtr weaponSprite = aimDisc();
    static const SpritePtr knobSprite = disc(kKnobFill, kKnobRim, kKnobRimWidth);
    bool movement = use == PadUse::Movement;

    GameObject& base = scene.createObject(movement ? "Joystick1Base" : "Joystick2Base", &set);
    auto& rect = base.addComponent<RectTransform>();
    rect.sizeDelta = {size, size};
    rect.pivot = {1, 0};
    rect.setPosition(lowerRightCorner);
    auto& baseImage = base.addComponent<UiImage>();
    baseImage.sprite = movement ? movementSprite : weaponSprite;
    baseImage.color = look.pad;

    GameObject& knob = scene.createObject(movement ? "JoystickMoove" : "JoystickAim", &base.transform());
    auto& knobRect = knob.addComponent<RectTransform>();
    knobRect.sizeDelta = {size * kKnobSize, size * kKnobSize};
    auto& knobImage = knob.addComponent<UiImage>();
    knobImage.sprite = knobSprite;
    knobImage.color = look.knob;
    // Only the pad takes the finger; the knob moves over it.
    knobImage.raycastTarget = false;

    auto& stick = base.addComponent<Stick>();
    stick.joystickStaysInFixedPosition = staysInPlace;
    return stick;
}

// Lower right corners of the four pad places along the bottom of the screen.
struct PadPlaces {
    Vec2 outerLeft, innerLeft, innerRight, outerRight;

    explicit PadPlaces(Vec2 screen) {
        float size = kPadSize * screen.y;
        float bottom = kBottomMargin * screen.y;
        float edge = kEdgeMargin * screen.y;
        float gap = kMiddleGap * screen.y;
        outerLeft = {edge + size, bottom};
        innerLeft = {screen.x / 2 - gap, bottom};
        innerRight = {screen.x / 2 + gap + size, bottom};
        outerRight = {screen.x - edge, bottom};
    }
};

}  // namespace

JoystickSets JoystickPrefab::build(Scene& scene, Canvas& canvas, JoystickHumans humans) {
    bool twoHumans = humans == JoystickHumans::Two;
    Vec2 screen = canvas.pixelSize();
    float size = kPadSize * screen.y;
    PadPlaces places(screen);
    const SideLook blue{kBluePad, kBlueKnob};
    // A lone human is always the blue fighter, whichever set stays.
    const SideLook rightLook = twoHumans ? SideLook{kRedPad, kRedKnob} : blue;

    JoystickSets sets;
    sets.leftSet = &scene.createObject("Left Joystick", &canvas.transform());
    sets.rightSet = &scene.createObject("Right Joystick", &canvas.transform());
    Transform& left = sets.leftSet->transform();
    Transform& right = sets.rightSet->transform();

    if (twoHumans) {
        sets.leftMovement = &pad<LeftJoystick>(scene, left, PadUse::Movement, size, places.outerLeft, blue, true);
        sets.leftWeapon = &pad<LeftJoystick>(scene, left, PadUse::Weapon, size, places.innerLeft, blue, true);
        sets.rightMovement = &pad<RightJoystick>(scene, right, PadUse::Movement, size, places.outerRight, rightLook, true);
        sets.rightWeapon = &pad<RightJoystick>(scene, right, PadUse::Weapon, size, places.innerRight, rightLook, true);
    } else {
        sets.leftMovement = &pad<LeftJoystick>(scene, left, PadUse::Movement, size, places.outerRight, blue, true);
        sets.leftWeapon = &pad<LeftJoystick>(scene, left, PadUse::Weapon, size, places.outerLeft, blue, false);
        sets.rightMovement = &pad<RightJoystick>(scene, right, PadUse::Movement, size, places.outerLeft, rightLook, true);
        sets.rightWeapon = &pad<RightJoystick>(scene, right, PadUse::Weapon, size, places.outerRight, rightLook, false);
    }
    sets.rightMovementBase = &sets.rightMovement->gameObject();
    sets.rightMovementKnob = &sets.rightMovement->transform().child(0)->gameObject();

    // The left set's controller is the only one that can drive a left pad; its right half is the
    // right set's movement pad, which is fixed in every layout and so is only ever shown.
    auto& dual = sets.leftSet->addComponent<DualJoystickTouchContoller>();
    dual.leftJoystickBackgroundImage = sets.leftWeapon->gameObject().getComponent<UiImage>();
    dual.rightJoystickBackgroundImage = sets.rightMovementBase->getComponent<UiImage>();
    dual.leftJoystickAlwaysVisible = true;
    dual.rightJoystickAlwaysVisible = true;
    sets.leftController = &dual;

    auto& single = sets.rightSet->addComponent<RightJoystickTouchContoller>();
    single.rightJoystickBackgroundImage = sets.rightWeapon->gameObject().getComponent<UiImage>();
    single.rightJoyStickAlwaysVisible = true;
    sets.rightController = &single;
    return sets;
}

}  // namespace ka
