/*
 * Takes one snapshot of a fight's setup into lastFight: scene, arena, health bar setting, and
 * weapon, skin, accessory and computer level for both sides. The values come from GameManager and
 * from the objects in the scene.
 */
#include "content/report/LineupProbe.h"

#include "fighter/PlayerDirection.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Scene.h"
#include "platform/render/SpriteRenderer.h"
#include "state/GameBegin.h"
#include "state/GameManager.h"
#include "weapons/weaponChoose.h"

namespace ka {
namespace {

nlohmann::json side(Scene& scene, const GameManager& state, const weaponChoose* weapons, bool red) {
    nlohmann::json s;
    // Without a weaponChoose in the scene, the index stored in the game state is used.
    s["weapon"] = weapons ? weapons->chosenIndex(state, red) : (red ? state.weaponR : state.weaponB);
    GameObject* head = scene.find(red ? "Tete (3)" : "Tete");
    SpriteRenderer* look = head ? head->getComponent<SpriteRenderer>() : nullptr;
    if (look) s["skin"] = {look->color.r, look->color.g, look->color.b};
    s["accessory"] = red ? state.AccesorieR : state.AccesorieB;
    // Stays null unless a fighter on this side is run by the computer.
    s["computer_level"] = nullptr;
    for (const PlayerDirection* fighter : scene.findAll<PlayerDirection>()) {
        if (fighter->PlayerOneOrTwo == red && fighter->AI) s["computer_level"] = fighter->Level;
    }
    return s;
}

}  // namespace

void LineupProbe::physicsStep() {
    // Switched off before the checks, so an early return also ends the probing and leaves
    // lastFight as it was.
    setEnabled(false);
    GameManager* state = GameManager::instance.get();
    // The menu's backdrop is a fight scene too, but nobody fights there.
    if (!state || scene().name().find("Menu") != std::string::npos) return;
    const GameBegin* begin = scene().findComponent<GameBegin>();
    lastFight = {{"scene", scene().name()},
                 {"arena", begin ? begin->RandomMap : 0},
                 {"HealthBar", state->HealthBar},
                 {"blue", side(scene(), *state, scene().findComponent<weaponChoose>(true), false)},
                 {"red", side(scene(), *state, scene().findComponent<weaponChoose>(true), true)}};
}

}  // namespace ka
