#include "platform/services/AssetFolder.h"

#include <cstdlib>
#include <fstream>
#include <sstream>
#include "platform/Log.h"

namespace ka {

AssetFolder AssetFolder::shipped() {
    const char* chosen = std::getenv("KNOCKABOUT_ASSETS");
    return AssetFolder(chosen && *chosen ? std::filesystem::path(chosen) : std::filesystem::path(KA_ASSETS_DIR));
}

std::optional<std::string> AssetFolder::read(std::string_view path) const {
    std::filesystem::path relative(std::string(path) + ".xml");
    for (const auto& part : relative) {
        if (part == ".." || relative.is_absolute()) {
            Log::warning("Refused resource path: " + std::string(path));
            return std::nullopt;
        }
    }
    std::filesystem::path file = folder_ / relative;
    std::error_code error;
    if (!std::filesystem::exists(file, error)) return std::nullopt;
    if (!std::filesystem::is_regular_file(file, error)) {
        Log::warning("Resource is not a regular file: " + file.string());
        return std::nullopt;
    }
    std::uintmax_t size = std::filesystem::file_size(file, error);
    if (error || size > kMaxBytes) {
        Log::warning("Resource too large or unreadable: " + file.string());
        return std::nullopt;
    }
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    if (!in) {
        Log::warning("Resource unreadable: " + file.string());
        return std::nullopt;
    }
    return text.str();
}

}  // namespace ka
