#pragma once

namespace ka {

class GameManager;
class Settings;

// The player's last choices in the menu, kept in the stored settings from one run to the next:
// both fighters' weapons, skin colours and accessories, the arena, the computer level, health
// bars and the stick hand. Each is stored under "Menu..." when the menu is redrawn after a change,
// and read when the game state starts; a stored value out of its range is ignored.
class MenuMemory {
public:
    static void restore(GameManager& state, const Settings& settings);
    static void store(const GameManager& state, Settings& settings);
};

}  // namespace ka
