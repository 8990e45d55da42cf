#pragma once
#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>

namespace ka {

// The game's data files (tables, lists, pictures) under one read-only folder: KNOCKABOUT_ASSETS
// when set, else "assets" beside the program, else the source tree's folder the build knows.
class Assets {
public:
    static std::filesystem::path folder();
    static std::filesystem::path path(const std::filesystem::path& relative) { return folder() / relative; }

    // Whether a path, once links and ".." are resolved, lies inside the assets folder.
    static bool contains(const std::filesystem::path& file);

    // A regular file of at most maxBytes, whole; nothing (and the reason in problem) otherwise.
    static std::optional<std::string> readFile(const std::filesystem::path& file, std::size_t maxBytes,
                                               std::string& problem);
};

}  // namespace ka
