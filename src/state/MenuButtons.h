#pragma once

// The menu's buttons, one name each: the game state's handler of the button and MenuClick's
// forwarder to it carry that name. Apply a macro taking a name to every button.
#define KA_MENU_BUTTONS(button)                                                                  \
    button(OnSinglePlayClick) button(OnMultiplayClick) button(OnSurvivalClick) button(OnHomeClick) \
    button(OnWeaponNext) button(OnWeaponPrev) button(OnWeaponNextRed) button(OnWeaponPrevRed)    \
    button(OnColorNext) button(OnColorPrev) button(OnColorNextRed) button(OnColorPrevRed)        \
    button(OnCustomNext) button(OnCustomPrev) button(OnCustomNextRed) button(OnCustomPrevRed)    \
    button(OnHealthClick) button(OnGoClick) button(OnMapBack) button(OnMapNext)                  \
    button(OnHandClick) button(OnRandomClick)

#define KA_DECLARE_MENU_BUTTON(name) void name();
