/*
 * Holds the arenas in one table, a function-local static filled at first use, which find, survival
 * and the templates all go through. A template keeps only a name and looks it up when it runs, so
 * a load in between takes effect. Pointers returned by find go stale at the next load, because the
 * old table is destroyed.
 */
#include "content/arenas/ArenaCatalogue.h"

#include <map>
#include <vector>
#include "content/arenas/ArenaBuilder.h"
#include "content/arenas/ArenaFiles.h"
#include "platform/Engine.h"
#include "platform/Log.h"

namespace ka {
namespace {

using arenas::ArenaDefinition;

struct Loaded {
    std::map<std::string, ArenaDefinition> byName;
    // These point into byName. Moving a std::map keeps its nodes in place, so they survive a move
    // of Loaded, but in a copy they would still point at the source's arenas.
    std::vector<const ArenaDefinition*> maps;  // the numbered arenas that have a sound file
};

Loaded read(const std::filesystem::path& folder) {
    Loaded l;
    for (ArenaDefinition& arena : ArenaFiles::readAll(folder)) {
        // Copied out first because the arena, name included, is then moved from. When two files
        // share a name, the later one replaces the earlier.
        std::string name = arena.name;
        l.byName.insert_or_assign(name, std::move(arena));
    }
    for (int n = 1; n <= ArenaCatalogue::kMapCount; ++n) {
        auto it = l.byName.find("Map" + std::to_string(n));
        if (it != l.byName.end()) l.maps.push_back(&it->second);
    }
    return l;
}

Loaded& loaded() {
    static Loaded all = read(ArenaFiles::folder());
    return all;
}

// What the game plays survival on when the floor's file cannot be read.
ArenaDefinition plainSurvivalFloor() {
    ArenaDefinition a;
    a.name = "SurvivalMap";
    Color grey{0.5f, 0.5f, 0.52f};
    a.palette = {grey, grey, grey, grey, grey, grey};
    // The top lies at -6 + 12 / 2 = 0, level with the default spawns, and the floor runs from x =
    // -25 to 190, inside the fall-out half width of 200.
    a.blocks = {{arenas::Surface::Ground, {82.5f, -6}, {215, 12}}};
    a.fallOutHalfWidth = 200;
    return a;
}

}  // namespace

void ArenaCatalogue::load(const std::filesystem::path& folder) { loaded() = read(folder); }

const ArenaDefinition* ArenaCatalogue::find(const std::string& name) {
    auto it = loaded().byName.find(name);
    return it == loaded().byName.end() ? nullptr : &it->second;
}

const ArenaDefinition& ArenaCatalogue::survival() {
    static const ArenaDefinition fallback = plainSurvivalFloor();
    const ArenaDefinition* file = find("SurvivalMap");
    return file ? *file : fallback;
}

Template ArenaCatalogue::templateOf(int n) {
    std::string name = "Map" + std::to_string(n);
    return [name](Scene& scene, const Pose& pose) -> GameObject& {
        const ArenaDefinition* arena = find(name);
        const std::vector<const ArenaDefinition*>& maps = loaded().maps;
        if (!arena && !maps.empty()) {
            arena = maps[static_cast<size_t>(scene.engine().random().range(0, static_cast<int>(maps.size()) - 1))];
            Log::warning(name + " has no arena file: " + arena->name + " is built instead");
        }
        // Survival's floor is the last resort, when not one numbered arena was read.
        return ArenaBuilder::build(scene, arena ? *arena : survival(), pose);
    };
}

}  // namespace ka
