#include "state/MenuMemory.h"

#include <array>
#include "platform/Settings.h"
#include "state/ArenaTable.h"
#include "state/GameManager.h"

namespace ka {
namespace {

// A stored choice: its key, the field it fills, and the values it may take.
struct IntChoice {
    const char* key;
    int GameManager::*field;
    int lowest;
    int highest;
};
constexpr std::array<IntChoice, 8> kIntChoices{{
    {"MenuWeaponB", &GameManager::weaponB, 0, GameManager::kLastWeapon},
    {"MenuWeaponR", &GameManager::weaponR, 0, GameManager::kLastWeapon},
    {"MenuSkinB", &GameManager::player1Skin, 0, GameManager::kLastSkin},
    {"MenuSkinR", &GameManager::player2Skin, 0, GameManager::kLastSkin},
    {"MenuAccessoryB", &GameManager::AccesorieB, 0, GameManager::kLastAccessory},
    {"MenuAccessoryR", &GameManager::AccesorieR, 0, GameManager::kLastAccessory},
    {"MenuMap", &GameManager::map, 0, ArenaTable::kHighest},
    {"MenuAiLevel", &GameManager::AiLevel, 1, GameManager::kLastAiLevel},
}};
struct BoolChoice {
    const char* key;
    bool GameManager::*field;
};
constexpr std::array<BoolChoice, 2> kBoolChoices{{
    {"MenuHealthBar", &GameManager::HealthBar},
    {"MenuLeftUser", &GameManager::LeftUser},
}};
// What no stored value can be: the choice was never stored.
constexpr int kAbsent = -1000;

}  // namespace

void MenuMemory::restore(GameManager& state, const Settings& settings) {
    for (const IntChoice& c : kIntChoices) {
        int stored = settings.getInt(c.key, kAbsent);
        if (stored < c.lowest || stored > c.highest) continue;
        state.*c.field = stored;
        // A skin's colour follows from its palette index.
        if (c.field == &GameManager::player1Skin) state.skinColor = GameManager::kSkinPalette[static_cast<size_t>(stored)];
        if (c.field == &GameManager::player2Skin) state.skinColor2 = GameManager::kSkinPalette[static_cast<size_t>(stored)];
    }
    for (const BoolChoice& c : kBoolChoices) {
        int stored = settings.getInt(c.key, kAbsent);
        if (stored == 0 || stored == 1) state.*c.field = stored == 1;
    }
}

void MenuMemory::store(const GameManager& state, Settings& settings) {
    for (const IntChoice& c : kIntChoices) {
        if (settings.getInt(c.key, kAbsent) != state.*c.field) settings.setInt(c.key, state.*c.field);
    }
    for (const BoolChoice& c : kBoolChoices) {
        // Survival always fights with health bars: that is not the player's choice for a duel.
        if (c.field == &GameManager::HealthBar && state.Survival) continue;
        int value = state.*c.field ? 1 : 0;
        if (settings.getInt(c.key, kAbsent) != value) settings.setInt(c.key, value);
    }
}

}  // namespace ka
