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
    if (settings.getInt("First", 0) != 0) return;
    settings.setInt("First", 1);
    for (int n : _lockFace) settings.setInt(FaceAccessory::lockKey(n), 1);
}

void MenuClick::OnSinglePlayClick() { forward(&GameManager::OnSinglePlayClick); }
void MenuClick::OnMultiplayClick() { forward(&GameManager::OnMultiplayClick); }
void MenuClick::OnSurvivalClick() { forward(&GameManager::OnSurvivalClick); }
void MenuClick::OnHomeClick() { forward(&GameManager::OnHomeClick); }
void MenuClick::OnSoundClick() { forward(&GameManager::OnSoundClick); }
void MenuClick::OnWeaponNext() { forward(&GameManager::OnWeaponNext); }
void MenuClick::OnWeaponPrev() { forward(&GameManager::OnWeaponPrev); }
void MenuClick::OnWeaponNextRed() { forward(&GameManager::OnWeaponNextRed); }
void MenuClick::OnWeaponPrevRed() { forward(&GameManager::OnWeaponPrevRed); }
void MenuClick::OnColorNext() { forward(&GameManager::OnColorNext); }
void MenuClick::OnColorPrev() { forward(&GameManager::OnColorPrev); }
void MenuClick::OnColorNextRed() { forward(&GameManager::OnColorNextRed); }
void MenuClick::OnColorPrevRed() { forward(&GameManager::OnColorPrevRed); }
void MenuClick::OnCustomNext() { forward(&GameManager::OnCustomNext); }
void MenuClick::OnCustomPrev() { forward(&GameManager::OnCustomPrev); }
void MenuClick::OnCustomNextRed() { forward(&GameManager::OnCustomNextRed); }
void MenuClick::OnCustomPrevRed() { forward(&GameManager::OnCustomPrevRed); }
void MenuClick::OnHealthClick() { forward(&GameManager::OnHealthClick); }
void MenuClick::OnGoClick() { forward(&GameManager::OnGoClick); }
void MenuClick::OnMapBack() { forward(&GameManager::OnMapBack); }
void MenuClick::OnMapNext() { forward(&GameManager::OnMapNext); }
void MenuClick::OnHandClick() { forward(&GameManager::OnHandClick); }
void MenuClick::OnRandomClick() { forward(&GameManager::OnRandomClick); }
void MenuClick::ClickAiLevel() { forward(&GameManager::OnAiLevelClick); }

void MenuClick::UnlockSkinFace(int isLeft) {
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
