/*
 * Routes one SDL event at a time to Input's touches, mouse, keys or pads, converting coordinates
 * and ids on the way. Two tables last between events: the fingers now down and the opened game
 * pads, both looked up by SDL's ids. Finger and pad events that find no entry are swallowed, and
 * translate() still returns true for them.
 */
#include "platform/input/SdlInputTranslator.h"

#include <SDL.h>
#include <algorithm>
#include "platform/input/Input.h"

namespace ka {
namespace {

// SDL measures y downwards from the top, so it is flipped after scaling. With an 800x600 window
// and 1600x1200 output, (200, 150) becomes (400, 900). A window size of 0 scales by 1 instead of
// dividing by zero.
Vec2 mouseToOutput(int x, int y, const SdlInputTranslator::Sizes& sizes) {
    float sx = sizes.window.x > 0 ? sizes.output.x / sizes.window.x : 1.0f;
    float sy = sizes.window.y > 0 ? sizes.output.y / sizes.window.y : 1.0f;
    return {static_cast<float>(x) * sx, sizes.output.y - static_cast<float>(y) * sy};
}

}  // namespace

bool SdlInputTranslator::translate(const SDL_Event& event, Input& input, Sizes sizes) {
    switch (event.type) {
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            const SDL_TouchFingerEvent& f = event.tfinger;
            // SDL can echo the mouse as a touch; the mouse already is one.
            if (f.touchId == SDL_MOUSE_TOUCHID) return true;
            // Only a down may add a finger. A motion or lift arriving after cancelEverything()
            // finds nothing and is dropped, so it cannot revive a cancelled touch.
            Finger* known = finger(f.touchId, f.fingerId, event.type == SDL_FINGERDOWN);
            if (!known) return true;
            int id = known->id;
            Vec2 position{f.x * sizes.output.x, (1.0f - f.y) * sizes.output.y};
            // Kept because a later cancel comes with no finger position of its own.
            known->position = position;
            TouchAction action = event.type == SDL_FINGERDOWN   ? TouchAction::Down
                                 : event.type == SDL_FINGERUP ? TouchAction::Up
                                                              : TouchAction::Move;
            input.injectTouch(id, action, position);
            // From here the small id is free for the next finger that goes down.
            if (action == TouchAction::Up) releaseFinger(id);
            return true;
        }
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            // Touches reach us as fingers; SDL's mouse copy of them is ignored.
            if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT) return true;
            mousePosition_ = mouseToOutput(event.button.x, event.button.y, sizes);
            input.injectMouseButton(event.type == SDL_MOUSEBUTTONDOWN, mousePosition_);
            return true;
        case SDL_MOUSEMOTION:
            if (event.motion.which == SDL_TOUCH_MOUSEID) return true;
            mousePosition_ = mouseToOutput(event.motion.x, event.motion.y, sizes);
            input.injectMouseMove(mousePosition_);
            return true;
        case SDL_APP_WILLENTERBACKGROUND:
            cancelEverything(input);
            return true;
        case SDL_WINDOWEVENT:
            if (event.window.event != SDL_WINDOWEVENT_FOCUS_LOST) return false;
            cancelEverything(input);
            return true;
        case SDL_KEYDOWN:
            // Auto-repeat is skipped, so holding the key gives one Back. Escape also goes on to
            // setDown() below like other keys.
            if (event.key.repeat == 0 &&
                (event.key.keysym.sym == SDLK_ESCAPE || event.key.keysym.sym == SDLK_AC_BACK)) {
                input.injectKey(Key::Back);
            }
            if (event.key.repeat == 0) input.keys().setDown(event.key.keysym.scancode, true);
            return true;
        case SDL_KEYUP:
            input.keys().setDown(event.key.keysym.scancode, false);
            return true;
        case SDL_CONTROLLERDEVICEADDED:
            openPad(event.cdevice.which, input);
            return true;
        case SDL_CONTROLLERDEVICEREMOVED:
            closePad(event.cdevice.which, input);
            return true;
        case SDL_CONTROLLERAXISMOTION: {
            Pad* pad = padOf(event.caxis.which);
            if (!pad) return true;
            // The axis runs from -32768 to 32767, so the lowest value divides to just under -1 and
            // needs the clamp.
            float value = std::clamp(static_cast<float>(event.caxis.value) / 32767.0f, -1.0f, 1.0f);
            switch (event.caxis.axis) {
                case SDL_CONTROLLER_AXIS_LEFTX: pad->left.x = value; break;
                // SDL's stick y grows downwards, while Pads wants up as positive.
                case SDL_CONTROLLER_AXIS_LEFTY: pad->left.y = -value; break;
                case SDL_CONTROLLER_AXIS_RIGHTX: pad->right.x = value; break;
                case SDL_CONTROLLER_AXIS_RIGHTY: pad->right.y = -value; break;
                default: return true;
            }
            // An event carries one axis only, so the other comes from the values remembered in the
            // pad, and each stick is sent whole.
            input.pads().setStick(pad->slot, false, pad->left);
            input.pads().setStick(pad->slot, true, pad->right);
            return true;
        }
        case SDL_CONTROLLERBUTTONDOWN:
            if (Pad* pad = padOf(event.cbutton.which); pad && event.cbutton.button == SDL_CONTROLLER_BUTTON_START) {
                input.pads().pressStart(pad->slot);
            }
            return true;
        default:
            return false;
    }
}

// The device index serves only to open the pad. Later events name it by instance id, so that is
// what the table stores.
void SdlInputTranslator::openPad(int deviceIndex, Input& input) {
    SDL_GameController* controller = SDL_GameControllerOpen(deviceIndex);
    if (!controller) return;
    int instance = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(controller));
    // Opening a controller that is already open only adds a reference in SDL, so this close gives
    // back the extra one and the first stays usable.
    if (padOf(instance)) {
        SDL_GameControllerClose(controller);
        return;
    }
    int slot = input.pads().connect();
    // With every slot busy the pad is closed and not recorded, so padOf() finds nothing for its
    // later events.
    if (slot < 0) {
        SDL_GameControllerClose(controller);
        return;
    }
    pads_.push_back({instance, slot, controller, {}, {}});
}

void SdlInputTranslator::closePad(int instance, Input& input) {
    auto it = std::find_if(pads_.begin(), pads_.end(), [instance](const Pad& p) { return p.instance == instance; });
    if (it == pads_.end()) return;
    input.pads().disconnect(it->slot);
    SDL_GameControllerClose(static_cast<SDL_GameController*>(it->controller));
    pads_.erase(it);
}

// The pointer goes into pads_, so it holds only until a pad is added or removed.
SdlInputTranslator::Pad* SdlInputTranslator::padOf(int instance) {
    auto it = std::find_if(pads_.begin(), pads_.end(), [instance](const Pad& p) { return p.instance == instance; });
    return it == pads_.end() ? nullptr : &*it;
}

SdlInputTranslator::~SdlInputTranslator() {
    for (Pad& pad : pads_) SDL_GameControllerClose(static_cast<SDL_GameController*>(pad.controller));
}

// Finger ids are matched together with their device, since two touch devices may use the same one.
// With ids 0 and 2 in use, a new finger gets 1. The pointer returned is good until fingers_ next
// changes.
SdlInputTranslator::Finger* SdlInputTranslator::finger(std::int64_t device, std::int64_t fingerId, bool create) {
    auto it = std::find_if(fingers_.begin(), fingers_.end(), [&](const Finger& f) { return f.device == device && f.finger == fingerId; });
    if (it != fingers_.end()) return &*it;
    if (!create) return nullptr;
    // The smallest id not in use, so ids stay small and are reused like a phone's.
    int id = 0;
    while (std::any_of(fingers_.begin(), fingers_.end(), [id](const Finger& f) { return f.id == id; })) ++id;
    return &fingers_.emplace_back(Finger{device, fingerId, id, {}});
}

void SdlInputTranslator::releaseFinger(int id) {
    std::erase_if(fingers_, [id](const Finger& f) { return f.id == id; });
}

// Each finger is cancelled where it was last seen, and the table is emptied so that its id can be
// given out again. For a mouse button that is not down, the release only queues the pointer
// position.
void SdlInputTranslator::cancelEverything(Input& input) {
    for (const Finger& f : fingers_) input.injectTouch(f.id, TouchAction::Cancel, f.position);
    fingers_.clear();
    input.injectMouseButton(false, mousePosition_);
    input.keys().releaseAll();
}

}  // namespace ka
