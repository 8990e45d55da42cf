#pragma once
#include <vector>
#include "content/arenas/ArenaDefinition.h"
#include "platform/Scene.h"

namespace ka {

// Every arena of the game by template name ("Map1" ... "Map31", "SurvivalMap"), and the
// templates that build them.
class ArenaCatalogue {
public:
    static constexpr int kMapCount = 31;

    // Map<n>, n in 1..kMapCount.
    static const arenas::ArenaDefinition& map(int n);
    // The survival floor; the survival generator lays the rest.
    static const arenas::ArenaDefinition& survival();
    static Template templateOf(const arenas::ArenaDefinition& arena);
};

// The arena families, one file each.
namespace arenas {
std::vector<ArenaDefinition> outdoorArenas();
std::vector<ArenaDefinition> wildArenas();
std::vector<ArenaDefinition> stoneArenas();
std::vector<ArenaDefinition> machineArenas();
}  // namespace arenas

}  // namespace ka
