/*
 * Finds the assets folder, tests whether paths lie inside it and reads files with a size limit.
 * The folder is worked out anew on each call, so a changed environment variable takes effect at
 * once.
 */
#include "platform/Assets.h"

#include <algorithm>
#include <cstdlib>
#include <iterator>
#include <system_error>
#include "platform/RegularFile.h"

namespace ka {
namespace {

std::filesystem::path besideProgram() {
    std::error_code error;
    std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
    // An empty path tells folder() to fall back on the build's directory.
    if (error) return {};
    return program.parent_path() / "assets";
}

}  // namespace

std::filesystem::path Assets::folder() {
    // A variable set to an empty string counts as unset.
    if (const char* chosen = std::getenv("KNOCKABOUT_ASSETS"); chosen && *chosen) return chosen;
    std::error_code error;
    std::filesystem::path beside = besideProgram();
    if (!beside.empty() && std::filesystem::is_directory(beside, error)) return beside;
    return KA_ASSETS_DIR;
}

bool Assets::contains(const std::filesystem::path& file) {
    std::error_code error;
    std::filesystem::path root = std::filesystem::weakly_canonical(folder(), error);
    if (error) return false;
    std::filesystem::path resolved = std::filesystem::weakly_canonical(file, error);
    if (error) return false;
    // Compares whole path components, not characters, so with root /a/assets the file /a/assets2/x
    // is outside. The root itself doesn't count as contained.
    auto [rootEnd, fileAt] = std::mismatch(root.begin(), root.end(), resolved.begin(), resolved.end());
    return rootEnd == root.end() && fileAt != resolved.end();
}

std::optional<std::string> Assets::readFile(const std::filesystem::path& file, std::size_t maxBytes,
                                            std::string& problem) {
    RegularFile::Contents contents = RegularFile::read(file, maxBytes);
    if (contents.status != RegularFile::Status::Read) {
        problem = contents.problem;
        return std::nullopt;
    }
    return std::move(contents.bytes);
}

}  // namespace ka
