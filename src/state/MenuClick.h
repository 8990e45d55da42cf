#pragma once
#include <vector>
#include "platform/Behaviour.h"
#include "platform/Ref.h"
#include "state/MenuButtons.h"

namespace ka {

class GameObject;

// The menu's on-screen buttons and accessory locks: each forwarder calls the game state's handler
// of the same name; a locked accessory is unlocked by a rewarded video.
class MenuClick : public Behaviour {
public:
    static inline Ref<MenuClick> instance;

    // The mode-choice panel.
    Ref<GameObject> menuView;
    // Accessories locked on the first run.
    std::vector<int> _lockFace;
    Ref<GameObject> _lockLeft;
    Ref<GameObject> _lockRight;
    Ref<GameObject> _btLockLeft;
    Ref<GameObject> _btLockRight;
    bool _isLeft = false;
    // Asked by the back key on the mode choice: quit or stay.
    Ref<GameObject> quitPrompt;

    void start() override;

    // Each calls the game state's handler of the same name.
    KA_MENU_BUTTONS(KA_DECLARE_MENU_BUTTON)
    void OnSoundClick();

    // isLeft 1 = the blue side asks; the rewarded video's finish unlocks the accessory.
    void UnlockSkinFace(int isLeft);
    // The rewarded video finished while the menu is up.
    void FinishUnlockSkin();
    void ClickAiLevel();

    void toggleQuitPrompt();
    // The quit prompt's answers.
    void OnQuitYes();
    void OnQuitNo();

private:
    void lockFacesOnFirstRun();
};

}  // namespace ka
