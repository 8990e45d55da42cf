/*
 * Maps an extensionless resource path to an .xml file under one folder and reads it, refusing
 * paths that could lead out of it.
 */
#include "platform/services/AssetFolder.h"

#include <system_error>
#include "platform/Assets.h"
#include "platform/Log.h"

namespace ka {

AssetFolder AssetFolder::shipped() { return AssetFolder(Assets::folder()); }

std::optional<std::string> AssetFolder::read(std::string_view path) const {
    std::filesystem::path relative(std::string(path) + ".xml");
    // Joining an absolute path would replace folder_ altogether.
    bool escapes = relative.is_absolute();
    // Whole parts are compared: "a..b" passes, "a/../b" is refused.
    for (const auto& part : relative) escapes = escapes || part == "..";
    if (escapes) {
        Log::warning("Refused resource path: " + std::string(path));
        return std::nullopt;
    }
    std::filesystem::path file = folder_ / relative;
    // With the error code, a failed lookup counts as absent instead of throwing.
    std::error_code error;
    if (!std::filesystem::exists(file, error)) return std::nullopt;
    std::string problem;
    std::optional<std::string> text = Assets::readFile(file, kMaxBytes, problem);
    if (!text) Log::warning("Resource " + file.string() + " refused: " + problem);
    return text;
}

}  // namespace ka
