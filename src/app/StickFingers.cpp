#include "app/StickFingers.h"

#include <string>
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Scene.h"
#include "platform/input/Input.h"
#include "platform/ui/RectTransform.h"
#include "state/GameManager.h"

namespace ka {
namespace {

// The stick sets and pads the fight's joystick prefab builds.
constexpr const char* kLeftSet = "Left Joystick";
constexpr const char* kRightSet = "Right Joystick";
constexpr const char* kMovementPad = "Joystick1Base";
constexpr const char* kWeaponPad = "Joystick2Base";

bool isBlue(InputScript::Stick stick) {
    return stick == InputScript::Stick::BlueMove || stick == InputScript::Stick::BlueWeapon;
}

bool isMovement(InputScript::Stick stick) {
    return stick == InputScript::Stick::BlueMove || stick == InputScript::Stick::RedMove;
}

}  // namespace

StickFingers::Layout StickFingers::layout() {
    const GameManager* state = GameManager::instance.get();
    if (!state || !state->OnePlayer) return Layout::TwoHumans;
    return state->LeftUser ? Layout::LeftHuman : Layout::RightHuman;
}

GameObject* StickFingers::findPad(const Scene& scene, InputScript::Stick stick) { return findPad(scene, stick, layout()); }

GameObject* StickFingers::findPad(const Scene& scene, InputScript::Stick stick, Layout layout) {
    // Two humans: the left set is blue's and the right one red's. One human: the lone human is
    // blue and holds the set the layout names; red is the computer's and has no pads.
    const char* setName = nullptr;
    if (layout == Layout::TwoHumans) {
        setName = isBlue(stick) ? kLeftSet : kRightSet;
    } else if (isBlue(stick)) {
        setName = layout == Layout::LeftHuman ? kLeftSet : kRightSet;
    }
    GameObject* set = setName ? scene.find(setName) : nullptr;
    GameObject* pad = set ? set->findChild(isMovement(stick) ? kMovementPad : kWeaponPad) : nullptr;
    return pad && pad->activeInHierarchy() ? pad : nullptr;
}

Vec2 StickFingers::touchPoint(const GameObject& pad, Vec2 value) {
    // A stick reads (2u+1, 2v-1) from where the finger is across its pad, u in -1..0 and v in
    // 0..1: the centre reads zero and each half-width of offset reads one.
    RectTransform::Rect rect = pad.getComponent<RectTransform>()->canvasRect();
    return rect.center() + Vec2{value.x * rect.width() / 2, value.y * rect.height() / 2};
}

void StickFingers::place(Engine& engine) {
    for (InputScript::Stick stick : InputScript::kSticks) place(engine, stick);
}

void StickFingers::place(Engine& engine, InputScript::Stick stick) {
    Finger& finger = fingers_[index(stick)];
    int fingerId = firstFingerId_ + static_cast<int>(index(stick));
    Input& input = engine.input();
    GameObject* pad = nullptr;
    if (finger.value) {
        Layout now = layout();
        GameObject* kept = finger.pad.get();
        bool keep = finger.down && kept && kept->activeInHierarchy() && finger.padLayout == now;
        pad = keep ? kept : findPad(engine.scene(), stick, now);
        finger.padLayout = now;
    }
    // A finger leaves a pad that went away (a new scene, another layout) and lands on the new one.
    if (finger.down && (!pad || pad != finger.pad.get())) {
        input.injectTouch(fingerId, TouchAction::Up, finger.position);
        finger.down = false;
    }
    if (!finger.value) return;
    if (!pad) {
        if (!finger.missingPadLogged) {
            Log::warning("input script: no " + std::string(InputScript::name(stick)) + " pad in scene '" +
                         engine.scene().name() + "'");
        }
        finger.missingPadLogged = true;
        return;
    }
    Vec2 position = touchPoint(*pad, *finger.value);
    if (!finger.down) {
        input.injectTouch(fingerId, TouchAction::Down, position);
        finger.down = true;
        finger.pad = pad;
    } else {
        // A held finger reports every step: a pad that was not ready for the down (it starts
        // with the first step) takes the value from the next move.
        input.injectTouch(fingerId, TouchAction::Move, position);
    }
    finger.position = position;
}

}  // namespace ka
