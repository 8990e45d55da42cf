#pragma once
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>
#include <nlohmann/json_fwd.hpp>
#include "content/arenas/ArenaDefinition.h"

namespace ka {

// The arenas as data: one JSON file per arena under assets/arenas/, read at start-up with a
// schema check. A file that is not a regular file, is too large, is not JSON or breaks the schema
// is logged and skipped.
class ArenaFiles {
public:
    static constexpr std::uintmax_t kLargestFile = 256 * 1024;
    // The most entries of each list an arena may hold, far above the shipped arenas' (7 blocks,
    // 10 decorations, 3 hazards): with every hazard a spawner of the heaviest kind, an arena
    // still plays at full speed. A file with more is refused.
    static constexpr std::size_t kMostBlocks = 64;
    static constexpr std::size_t kMostDecorations = 64;
    static constexpr std::size_t kMostHazards = 8;

    // The folder the game reads arenas from: "arenas" in the assets folder.
    static std::filesystem::path folder();
    // Every sound arena of the folder, by file name order.
    static std::vector<arenas::ArenaDefinition> readAll(const std::filesystem::path& folder);
    // One arena from a parsed file; empty with the reason in error when it breaks the schema.
    static std::optional<arenas::ArenaDefinition> parse(const nlohmann::json& file, std::string& error);
    // One arena from a file's text; empty with the reason in error when it is no JSON or breaks the schema.
    static std::optional<arenas::ArenaDefinition> parseText(std::string_view text, std::string& error);
    static nlohmann::json write(const arenas::ArenaDefinition& arena);
};

}  // namespace ka
