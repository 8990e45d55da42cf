#pragma once
#include <string>
#include <string_view>

namespace ka {

class GameManager;

// Redraws the menu's customisation screen from the game state: hand and option labels, the arena
// preview, outlines, preview figures, weapon and accessory previews and their labels.
class MenuRefresh {
public:
    static constexpr int kDefaultLabelSize = 29;
    // World units of a weapon label per point of the catalogue's label size.
    static constexpr float kLabelUnitsPerPoint = 0.032f;

    static void run(GameManager& state);
    // The right-hand panel's caption: the computer's level, or the second player.
    static void showPlayer2Caption(GameManager& state);
    static float labelSizeOf(int catalogueSize) { return kLabelUnitsPerPoint * static_cast<float>(catalogueSize); }
    // The weapon's name in the player's language.
    static std::string weaponName(int index);

private:
    static void showHandAndOptions(GameManager& state);
    static void showOutline(GameManager& state, std::string_view name, bool on, bool blackSkin);
    static void showSide(GameManager& state, bool red);
};

}  // namespace ka
