#pragma once
#include <optional>
#include <string_view>

namespace ka::arenas {

// The hazards an arena file may name; HazardPrefabs builds each.
enum class HazardKind {
    Crumbling,
    Bumper,
    Breakable,
    Shuttle,
    Portal,
    FallingBlocks,
    Meteors,
    Mine,
    CountdownBomb,
    Peel,
    FarLayer,
    Water,
    Vent,
    Mound,
    BurstPods,
    Station,
    Coil,
};

// The names arena files give the hazard kinds: each is the name of the component that gives the
// hazard life. Kept apart from the builders so that the files can be read (and fuzzed) alone.
class HazardKinds {
public:
    // The kind of that name; none for a name no hazard has.
    static std::optional<HazardKind> named(std::string_view name);
};

}  // namespace ka::arenas
