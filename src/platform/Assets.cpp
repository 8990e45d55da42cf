#include "platform/Assets.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <system_error>

namespace ka {
namespace {

std::filesystem::path besideProgram() {
    std::error_code error;
    std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error) return {};
    return program.parent_path() / "assets";
}

}  // namespace

std::filesystem::path Assets::folder() {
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
    auto [rootEnd, fileAt] = std::mismatch(root.begin(), root.end(), resolved.begin(), resolved.end());
    return rootEnd == root.end() && fileAt != resolved.end();
}

std::optional<std::string> Assets::readFile(const std::filesystem::path& file, std::size_t maxBytes,
                                            std::string& problem) {
    std::error_code error;
    std::filesystem::file_status status = std::filesystem::status(file, error);
    if (error || !std::filesystem::is_regular_file(status)) {
        problem = "not a regular file";
        return std::nullopt;
    }
    std::uintmax_t size = std::filesystem::file_size(file, error);
    if (error || size > maxBytes) {
        problem = error ? "size unreadable" : "larger than " + std::to_string(maxBytes) + " bytes";
        return std::nullopt;
    }
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        problem = "cannot be opened";
        return std::nullopt;
    }
    std::string text;
    text.resize(static_cast<std::size_t>(size));
    in.read(text.data(), static_cast<std::streamsize>(text.size()));
    text.resize(static_cast<std::size_t>(in.gcount()));
    return text;
}

}  // namespace ka
