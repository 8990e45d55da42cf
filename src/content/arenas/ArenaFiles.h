#pragma once
#include <filesystem>
#include <optional>
#include <string>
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

    // The folder the game reads arenas from.
    static std::filesystem::path folder();
    // Every sound arena of the folder, by file name order.
    static std::vector<arenas::ArenaDefinition> readAll(const std::filesystem::path& folder);
    // One arena from a parsed file; empty with the reason in error when it breaks the schema.
    static std::optional<arenas::ArenaDefinition> parse(const nlohmann::json& file, std::string& error);
    static nlohmann::json write(const arenas::ArenaDefinition& arena);
};

}  // namespace ka
