#include "content/arenas/ArenaCatalogue.h"

#include <map>
#include <string>
#include "content/arenas/ArenaBuilder.h"

namespace ka {
namespace {

using arenas::ArenaDefinition;

const std::map<std::string, ArenaDefinition>& byName() {
    static const std::map<std::string, ArenaDefinition> all = [] {
        std::map<std::string, ArenaDefinition> out;
        for (auto family : {arenas::outdoorArenas, arenas::wildArenas, arenas::stoneArenas, arenas::machineArenas}) {
            for (ArenaDefinition& arena : family()) out.emplace(arena.name, std::move(arena));
        }
        return out;
    }();
    return all;
}

}  // namespace

const ArenaDefinition& ArenaCatalogue::map(int n) { return byName().at("Map" + std::to_string(n)); }

const ArenaDefinition& ArenaCatalogue::survival() { return byName().at("SurvivalMap"); }

Template ArenaCatalogue::templateOf(const ArenaDefinition& arena) {
    return [&arena](Scene& scene, const Pose& pose) -> GameObject& { return ArenaBuilder::build(scene, arena, pose); };
}

}  // namespace ka
