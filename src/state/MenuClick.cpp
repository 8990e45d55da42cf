/*
 * Passes button presses to the live GameManager and keeps the accessory locks in the settings.
 * start() publishes this object as instance, sets the first-run locks and may reopen the
 * customisation panels. An unlock takes two calls: UnlockSkinFace notes the side and asks for a
 * video, and FinishUnlockSkin clears the lock of the accessory selected on that side.
 */
#include "state/MenuClick.h"

#include <string>
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Settings.h"
#include "publisher/RewardedScript.h"
#include "state/GameManager.h"
#include "weapons/accessories/FaceAccessory.h"

namespace ka {
namespace {

void setShown(const Ref<GameObject>& object, bool shown) {
    if (object) object->setActive(shown);
}

// The game state's handler, when there is a game state.
void forward(void (GameManager::*handler)()) {
    if (GameManager* state = GameManager::instance.get()) (state->*handler)();
}

}  // namespace

void MenuClick::start() {
    instance = this;
    lockFacesOnFirstRun();
    // Back from a fight through "Weaponize": the customisation screen opens at once.
    GameManager* state = GameManager::instance.get();
    if (state && state->CharCustomize) {
        setShown(menuView, false);
        state->ResetMenuScreen = true;
        state->showCustomisationPanels();
    }
}

void MenuClick::lockFacesOnFirstRun() {
    Settings& settings = engine().settings();
    // The stored mark keeps later starts from locking again what the player has unlocked.
    if (settings.getInt("First", 0) != 0) return;
    settings.setInt("First", 1);
    for (int n : _lockFace) settings.setInt(FaceAccessory::lockKey(n), 1);
}

// For OnGoClick this defines MenuClick::OnGoClick, which forwards &GameManager::OnGoClick, so a
// name added to the list needs a GameManager handler too.
#define KA_FORWARD_MENU_BUTTON(name) \
    void MenuClick::name() { forward(&GameManager::name); }
KA_MENU_BUTTONS(KA_FORWARD_MENU_BUTTON)
#undef KA_FORWARD_MENU_BUTTON
void MenuClick::OnSoundClick() { forward(&GameManager::OnSoundClick); }
void MenuClick::ClickAiLevel() { forward(&GameManager::OnAiLevelClick); }

void MenuClick::UnlockSkinFace(int isLeft) {
    // Kept in a member because FinishUnlockSkin runs later and takes no argument. A value other
    // than 1 means the red side.
    _isLeft = isLeft == 1;
    // The scene's rewarded-video placement; a video watched to the end comes back through
    // FinishUnlockSkin.
    RewardedScript::requestVideo();
}

void MenuClick::FinishUnlockSkin() {
    GameManager* state = GameManager::instance.get();
    if (!state) return;
    int accessory = _isLeft ? state->AccesorieB : state->AccesorieR;
    engine().settings().setInt(FaceAccessory::lockKey(accessory), 0);
    setShown(_isLeft ? _lockLeft : _lockRight, false);
    setShown(_isLeft ? _btLockLeft : _btLockRight, false);
}

void MenuClick::toggleQuitPrompt() {
    if (quitPrompt) quitPrompt->setActive(!quitPrompt->activeSelf());
}

void MenuClick::OnQuitYes() { engine().requestQuit(); }

void MenuClick::OnQuitNo() { setShown(quitPrompt, false); }

}  // namespace ka
