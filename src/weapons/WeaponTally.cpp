/*
 * Keeps fight counters for both sides on the game state's object and turns them into a JSON
 * section of the run report. The static lookups create the component on first use, whereas the
 * report callback just searches for it and so adds nothing. Sides are stored blue first, red
 * second, and both the red flag and the report rely on that order.
 */
#include "weapons/WeaponTally.h"

#include <nlohmann/json.hpp>
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/ReportSections.h"
#include "platform/Scene.h"
#include "state/GameManager.h"
#include "weapons/WeaponCatalogue.h"

namespace ka {

WeaponTally* WeaponTally::of(GameManager* state) {
    if (!state) return nullptr;
    GameObject& holder = state->gameObject();
    if (auto* tally = holder.getComponent<WeaponTally>()) return tally;
    return &holder.addComponent<WeaponTally>();
}

WeaponTally* WeaponTally::of(Scene& scene) {
    GameObject* holder = scene.find("GameManager");
    return of(holder ? holder->getComponent<GameManager>() : nullptr);
}

// Totals survive as long as a side keeps its weapon: after a bout with (3, 5), a call with (3, 7)
// leaves blue's counts alone and restarts red's from zero under index 7.
void WeaponTally::beginBout(int blueIndex, int redIndex) {
    for (auto [s, index] : {std::pair{&sides[0], blueIndex}, std::pair{&sides[1], redIndex}}) {
        if (s->index != index) *s = Side{.index = index};
    }
}

void WeaponTally::registerReport(ReportSections& sections) {
    sections.add("weapons", [](Engine& engine) -> nlohmann::json {
        nlohmann::json list = nlohmann::json::array();
        GameManager* state = engine.scene().findComponent<GameManager>(true);
        const WeaponTally* tally = state ? state->gameObject().getComponent<WeaponTally>() : nullptr;
        // Without a game state or a tally the section is still present, as an empty array.
        if (!tally) return list;
        for (size_t i = 0; i < tally->sides.size(); ++i) {
            const Side& s = tally->sides[i];
            const WeaponEntry* entry = WeaponCatalogue::find(s.index);
            list.push_back({{"side", i == 0 ? "blue" : "red"},
                            {"index", s.index},
                            {"name", entry ? std::string(entry->displayName) : std::string()},
                            {"abilities_released", s.abilitiesReleased},
                            {"hits_landed", s.hitsLanded},
                            {"clashes", s.clashes},
                            {"health_taken", s.healthTaken},
                            {"largest_push", s.largestPush}});
        }
        return list;
    });
}

}  // namespace ka
