#pragma once
#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace ka {

// The game's data files (string tables, the level document): text resources addressed by a path
// without extension, "Strings/strings" for <folder>/Strings/strings.xml.
class AssetFolder {
public:
    // Larger files are refused: no table of the game comes near it.
    static constexpr std::size_t kMaxBytes = 1u << 20;

    explicit AssetFolder(std::filesystem::path folder) : folder_(std::move(folder)) {}
    // The game's own assets folder.
    static AssetFolder shipped();

    // The resource's text; none when it is absent, not a regular file, too large, or its path
    // leaves the folder. Refusals other than absence are logged.
    std::optional<std::string> read(std::string_view path) const;
    const std::filesystem::path& folder() const { return folder_; }

private:
    std::filesystem::path folder_;
};

}  // namespace ka
