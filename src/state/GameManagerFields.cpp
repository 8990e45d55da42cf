/*
 * Makes the plain fields of the game state settable by name. Tables pair a name with a pointer to
 * member, and registerAll turns each row into a setter for the registry. A setter acts at once
 * when the game state exists; otherwise its assignment joins a queue, which applyPending empties
 * and previewPending only reads.
 */
#include "state/GameManagerFields.h"

#include <utility>
#include "platform/GameFieldRegistry.h"
#include "state/GameManager.h"

namespace ka {
namespace {

// The member's type T decides which table a row belongs to, and so which registry call takes it.
template <class T>
using Field = std::pair<const char*, T GameManager::*>;

constexpr Field<bool> kBoolFields[] = {
    {"OnePlayer", &GameManager::OnePlayer},
    {"Survival", &GameManager::Survival},
    {"TwoPlayerSurvival", &GameManager::TwoPlayerSurvival},
    {"HealthBar", &GameManager::HealthBar},
    {"LeftUser", &GameManager::LeftUser},
    {"RandomSameWeapon", &GameManager::RandomSameWeapon},
    {"CharCustomize", &GameManager::CharCustomize},
    {"ResetMenuScreen", &GameManager::ResetMenuScreen},
    {"Outline1", &GameManager::Outline1},
    {"Outline2", &GameManager::Outline2},
    {"_installSup3", &GameManager::_installSup3},
    {"ComputerB", &GameManager::ComputerB},
    {"ComputerR", &GameManager::ComputerR},
    {"OnlineMatch", &GameManager::OnlineMatch},
};

constexpr Field<int> kIntFields[] = {
    {"map", &GameManager::map},
    {"AiLevel", &GameManager::AiLevel},
    {"AiLevelB", &GameManager::AiLevelB},
    {"AiLevelR", &GameManager::AiLevelR},
    {"weaponB", &GameManager::weaponB},
    {"weaponR", &GameManager::weaponR},
    {"player1Skin", &GameManager::player1Skin},
    {"player2Skin", &GameManager::player2Skin},
    {"AccesorieB", &GameManager::AccesorieB},
    {"AccesorieR", &GameManager::AccesorieR},
    {"TransitionTimerHome", &GameManager::TransitionTimerHome},
    {"TransitionTimerFight", &GameManager::TransitionTimerFight},
    {"SkinNumber", &GameManager::SkinNumber},
};

// Counts that play adds to: set from outside, they stay far enough below the integer's end that
// no run of the game can carry them past it.
constexpr Field<int> kCountFields[] = {
    {"GaucheVictory", &GameManager::GaucheVictory},
    {"DroiteVictory", &GameManager::DroiteVictory},
    {"nombreParty", &GameManager::nombreParty},
    {"_countMoregame", &GameManager::_countMoregame},
};
// With a 32-bit int, whose end is 2147483647, a count set to this limit can still grow by
// 1147483647.
constexpr int kMostCounted = 1'000'000'000;

constexpr Field<float> kFloatFields[] = {
    {"Volume", &GameManager::Volume},
    {"VolumeMax", &GameManager::VolumeMax},
};

}  // namespace

void GameManagerFields::registerAll(GameFieldRegistry& registry) {
    auto addEach = [](const auto& fields, auto add) {
        for (const auto& field : fields) {
            // Copied into the setter, which may be called long after this loop has ended; the
            // inner lambda copies the value too, because a queued assignment runs later still.
            auto member = field.second;
            add(field.first, [member](Engine&, auto value) { assignOrKeep([=](GameManager& g) { g.*member = value; }); });
        }
    };
    addEach(kBoolFields, [&](const char* name, auto set) { registry.addBool(name, set); });
    addEach(kIntFields, [&](const char* name, auto set) { registry.addInt(name, set); });
    addEach(kCountFields, [&](const char* name, auto set) { registry.addInt(name, set, 0, kMostCounted); });
    addEach(kFloatFields, [&](const char* name, auto set) { registry.addFloat(name, set); });
}

// Queued assignments run in the order they came, so of two values for one field the later wins.
void GameManagerFields::assignOrKeep(Assignment assignment) {
    if (GameManager* manager = GameManager::instance.get()) {
        assignment(*manager);
    } else {
        pending().push_back(std::move(assignment));
    }
}

void GameManagerFields::applyPending(GameManager& manager) {
    // The queue is moved out before anything runs, so the loop walks a list that no new assignment
    // can grow.
    std::vector<Assignment> waiting = std::move(pending());
    pending().clear();
    for (auto& assign : waiting) assign(manager);
}

void GameManagerFields::previewPending(GameManager& preview) {
    for (auto& assign : pending()) assign(preview);
}

// The function-local static is built on the first call, so setters can queue values whatever the
// order of static initialisation.
std::vector<GameManagerFields::Assignment>& GameManagerFields::pending() {
    static std::vector<Assignment> values;
    return values;
}

}  // namespace ka
