/*
 * Turns held keys and game pad sticks into values for the four fight sticks and passes them to
 * fingers_. Each poll runs the inner front end, makes sure the overlay exists, works out one value
 * per stick unless the engine is paused, and ends with the hot keys. A side's pads are made
 * transparent while it gets values here, and the alphas remembered then are put back when a screen
 * touch begins. The key bindings are read from the settings once, in the constructor.
 */
#include "app/DesktopSticks.h"

#include <algorithm>
#include <string>
#include "app/InputScriptFeeder.h"
#include "content/DesktopOverlayPrefab.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Scene.h"
#include "platform/Settings.h"
#include "platform/input/Input.h"
#include "platform/ui/UiImage.h"
#include "fighter/TouchJoystick.h"
#include "state/DesktopOverlay.h"
#include "state/GameManager.h"
#include "text/ResourceManager.h"

namespace ka {
namespace {

// The order is shared: it matches the columns of kDefaultKeys and the fields of Binding, and the
// words become part of the stored setting's name.
constexpr const char* kDirections[] = {"up", "left", "down", "right"};

bool isBlue(InputScript::Stick stick) {
    return stick == InputScript::Stick::BlueMove || stick == InputScript::Stick::BlueWeapon;
}

bool isMovement(InputScript::Stick stick) {
    return stick == InputScript::Stick::BlueMove || stick == InputScript::Stick::RedMove;
}

}  // namespace

// Rows are indexed by the Stick value and columns by direction, so kDefaultKeys[2][1], "Left",
// pushes red-move to the left. Reordering the enum means reordering these rows.
const std::array<std::array<const char*, 4>, 4> DesktopSticks::kDefaultKeys = {{
    {"W", "A", "S", "D"},
    {"T", "F", "G", "H"},
    {"Up", "Left", "Down", "Right"},
    {"I", "J", "K", "L"},
}};

// The direction must be 0 to 3, as it indexes kDirections unchecked. Red-move with direction 1
// gives "Key.red-move.left".
std::string DesktopSticks::settingKey(InputScript::Stick stick, int direction) {
    return "Key." + std::string(InputScript::name(stick)) + "." + kDirections[direction];
}

DesktopSticks::DesktopSticks(Settings& settings, FrontEnd* inner) : inner_(inner), fingers_(kFirstFingerId) {
    for (InputScript::Stick stick : InputScript::kSticks) {
        auto s = static_cast<size_t>(stick);
        std::array<KeyCode, 4> keys{};
        for (int d = 0; d < 4; ++d) {
            std::string stored = settings.getString(settingKey(stick, d), kDefaultKeys[s][d]);
            keys[d] = Keys::fromName(stored);
            // The fallback is per direction, so one bad name costs that key alone and the stick's
            // other three keep their stored settings.
            if (keys[d] == Keys::kNone) {
                Log::warning("Key setting " + settingKey(stick, d) + " names no key; " + kDefaultKeys[s][d] + " is used");
                keys[d] = Keys::fromName(kDefaultKeys[s][d]);
            }
        }
        bindings_[s] = {keys[0], keys[1], keys[2], keys[3]};
    }
}

// Each axis is one key minus its opposite. Up and right give (1, 1), which normalizing brings to
// about (0.71, 0.71), so a diagonal reaches no further than a straight push.
std::optional<Vec2> DesktopSticks::fromKeys(const Keys& keys, const Binding& binding) {
    Vec2 direction{static_cast<float>(keys.held(binding.right) - keys.held(binding.left)),
                   static_cast<float>(keys.held(binding.up) - keys.held(binding.down))};
    // Asked separately because a zero direction is ambiguous: it comes from no keys, which lets
    // go, and from opposite keys, which keep the stick held.
    bool any = keys.held(binding.up) || keys.held(binding.left) || keys.held(binding.down) || keys.held(binding.right);
    if (!any) return std::nullopt;
    // Opposite keys together hold the stick at its centre: pushed, but nowhere.
    if (direction.length() == 0) return Vec2{};
    return direction.normalized() * TouchJoystick::kMaxInput;
}

// With a dead zone of 0.2, a length of 0.6 gives (0.6 - 0.2) / 0.8 = 0.5, half of kMaxInput. The
// cap of 1 is for a stick reporting a length above 1, as a corner may.
std::optional<Vec2> DesktopSticks::fromPadStick(Vec2 stick) {
    float length = stick.length();
    if (length < kDeadZone) return std::nullopt;
    // Past the dead zone the push grows from nothing to the stick's full reach.
    float reach = std::min(1.0f, (length - kDeadZone) / (1.0f - kDeadZone));
    return stick.normalized() * (reach * TouchJoystick::kMaxInput);
}

// Built from the bindings in use, not the defaults, so keys changed in the settings show up here.
std::vector<std::string> DesktopSticks::helpLines() const {
    auto keysOf = [this](InputScript::Stick stick) {
        const Binding& b = binding(stick);
        return Keys::name(b.up) + " " + Keys::name(b.left) + " " + Keys::name(b.down) + " " + Keys::name(b.right);
    };
    return {
        ResourceManager::GetString("help_blue", keysOf(InputScript::Stick::BlueMove), keysOf(InputScript::Stick::BlueWeapon)),
        ResourceManager::GetString("help_red", keysOf(InputScript::Stick::RedMove), keysOf(InputScript::Stick::RedWeapon)),
        ResourceManager::GetString("help_arm"),
        ResourceManager::GetString("help_pads"),
        ResourceManager::GetString("help_hot_keys"),
    };
}

void DesktopSticks::pollInput(Engine& engine) {
    if (inner_) inner_->pollInput(engine);
    // Checked on every poll, so an overlay whose instance has gone is built again at the next one.
    if (!DesktopOverlay::instance) {
        Scene::BuildScope scope(engine.scene());
        DesktopOverlayPrefab::build(engine.scene(), helpLines());
    }
    // Under a full-screen panel the keys and pads leave the sticks as they were: the fight
    // stands still, and what they held goes on after the panel.
    if (engine.paused()) {
        // The hot keys must still run while paused, or the pause key could not end the pause.
        hotKeys(engine);
        return;
    }
    const Input& input = engine.input();
    const GameManager* state = GameManager::instance.get();
    // Without a GameManager the poll goes on as for two humans.
    bool oneHuman = state && state->OnePlayer;
    // The keys and pads as the last frame start applied them.
    const Keys& keys = input.keys();
    const Pads& pads = input.pads();
    for (InputScript::Stick stick : InputScript::kSticks) {
        bool blue = isBlue(stick);
        // Typing silences the keys, so that letters meant for a text field don't steer. The pads
        // below are still read.
        std::optional<Vec2> value = keys.typing() ? std::nullopt : fromKeys(keys, binding(stick));
        // One human plays blue with either set of keys.
        if (!value && oneHuman && blue && !keys.typing()) {
            // Tried only when none of the stick's own keys is held: with W and Left both down,
            // blue-move follows W alone, not a mix.
            InputScript::Stick other = isMovement(stick) ? InputScript::Stick::RedMove : InputScript::Stick::RedWeapon;
            value = fromKeys(keys, binding(other));
        }
        // Slot -1 means no pad, and is tested before pads.pad is indexed. A pad counts only when
        // the keys gave no value.
        int slot = blue ? 0 : (oneHuman ? -1 : 1);
        if (!value && slot >= 0 && pads.pad(slot).connected) {
            const Pads::Pad& pad = pads.pad(slot);
            value = fromPadStick(isMovement(stick) ? pad.leftStick : pad.rightStick);
        }
        if (value) hidePads(engine, blue);
        // Called for an empty value too, which is how letting go reaches the fingers.
        fingers_.hold(stick, value);
    }
    // A real finger on the screen brings the pads back.
    for (const Touch& touch : input.touches()) {
        if (touch.phase != TouchPhase::Began || touch.fingerId >= InputScriptFeeder::kFirstFingerId) continue;
        showPads();
    }
    // With placing off, the values just held can still be read through fingers().
    if (placesFingers_) fingers_.place(engine);
    hotKeys(engine);
}

void DesktopSticks::hotKeys(Engine& engine) {
    const Input& input = engine.input();
    const Keys& keys = input.keys();
    DesktopOverlay* overlay = DesktopOverlay::instance.get();
    if (!overlay || keys.typing()) return;
    bool startPressed = false;
    for (int slot = 0; slot < Pads::kSlots; ++slot) startPressed = startPressed || input.pads().pad(slot).startWentDown;
    // Over another panel (an ad) the pause key waits: the panel is answered first.
    bool overOtherPanel = engine.paused() && !(overlay->pause && overlay->pause->activeSelf());
    // While paused this works only if the overlay's own pause panel is the active one, and then it
    // closes it. F1 and F3 don't wait.
    if ((keys.wentDown(Keys::fromName("P")) || startPressed) && !overOtherPanel) overlay->togglePause();
    if (keys.wentDown(Keys::fromName("F1"))) overlay->toggleHelp();
    if (keys.wentDown(Keys::fromName("F3"))) overlay->toggleDiagnostics();
}

void DesktopSticks::hidePads(Engine& engine, bool blue) {
    for (InputScript::Stick stick : InputScript::kSticks) {
        if (isBlue(stick) != blue) continue;
        GameObject* pad = StickFingers::findPad(engine.scene(), stick);
        // Runs on every poll with a value, so a pad already hidden must be skipped. A second pass
        // would store the alpha of 0 as the one to restore, and the pad would stay invisible.
        if (!pad || std::any_of(hiddenPads_.begin(), hiddenPads_.end(), [pad](const Ref<GameObject>& p) { return p.get() == pad; })) continue;
        hiddenPads_.emplace_back(pad);
        // Hidden, not switched off: the pad must still take our fingers.
        for (UiImage* image : pad->getComponentsInChildren<UiImage>(true)) {
            hiddenImages_.push_back({image, image->color.a});
            image->color.a = 0;
        }
    }
}

void DesktopSticks::showPads() {
    for (auto& [image, alpha] : hiddenImages_) {
        // An image may have gone since it was hidden, so its reference is tested first.
        if (image) image->color.a = alpha;
    }
    hiddenImages_.clear();
    hiddenPads_.clear();
}

void DesktopSticks::present(Engine& engine) {
    if (inner_) inner_->present(engine);
}

}  // namespace ka
