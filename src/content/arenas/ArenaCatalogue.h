#pragma once
#include <filesystem>
#include <string>
#include "content/arenas/ArenaDefinition.h"
#include "platform/Scene.h"

namespace ka {

// Every arena of the game by template name ("Map1" ... "Map31", "SurvivalMap"), read from the
// arena files at first use, and the templates that build them.
class ArenaCatalogue {
public:
    static constexpr int kMapCount = 31;

    // The arena of that name, or null when it has no sound file.
    static const arenas::ArenaDefinition* find(const std::string& name);
    // Map<n>, n in 1..kMapCount. An arena without a sound file is replaced, each time it is
    // built, by one drawn at random among those that have one.
    static Template templateOf(int n);
    // The survival floor; a plain long floor when its file is missing or broken.
    static const arenas::ArenaDefinition& survival();

    // Reads the arenas again from another folder (the game reads ArenaFiles::folder()).
    static void load(const std::filesystem::path& folder);
};

}  // namespace ka
