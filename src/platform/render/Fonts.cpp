/*
 * Turns the font settings into two file paths and lends out SDL_ttf handles for them. Settings
 * pass through takeSetting and findFace before a Fonts is built; face() then opens each weight at
 * its first request and afterwards resizes that one handle, so a pointer obtained earlier changes
 * size with the next call for the same weight.
 */
#include "platform/render/Fonts.h"

#include <SDL_ttf.h>
#include <algorithm>
#include <optional>
#include "platform/Log.h"
#include "platform/Settings.h"

namespace ka {

namespace {

// The face file the setting names, in one of the allowed folders; nothing when it names no such file.
std::optional<std::string> findFace(const std::string& name, const std::filesystem::path& playerFolder) {
    // A slash would let the name leave the folder: joining a folder with "/a/b.ttf" yields just
    // "/a/b.ttf".
    bool plainName = !name.empty() && name != "." && name != ".." && name.find('/') == std::string::npos &&
                     std::none_of(name.begin(), name.end(), [](char c) { return static_cast<unsigned char>(c) < 0x20 || c == 0x7f; });
    if (!plainName) return std::nullopt;
    for (const std::filesystem::path& folder : {playerFolder, std::filesystem::path(FontPaths::kGameFolder)}) {
        // Joined to an empty folder, the name would be looked up in the working directory.
        if (folder.empty()) continue;
        // With an error code, a failed lookup counts as not found instead of throwing.
        std::error_code ec;
        std::filesystem::path file = folder / name;
        if (std::filesystem::is_regular_file(file, ec)) return file.string();
    }
    return std::nullopt;
}

void takeSetting(const Settings& settings, const char* key, const std::filesystem::path& playerFolder, std::string& path) {
    if (!settings.hasKey(key)) return;
    std::string name = settings.getString(key);
    if (std::optional<std::string> found = findFace(name, playerFolder)) {
        path = *found;
    } else {
        Log::warning(std::string("Setting ") + key + " ignored: no font file '" + Log::escape(name) +
                     "' in the game's or the given font folder");
    }
}

}  // namespace

FontPaths FontPaths::fromSettings(const Settings& settings, const std::filesystem::path& playerFolder) {
    FontPaths paths;
    takeSetting(settings, "fontPath", playerFolder, paths.regular);
    takeSetting(settings, "fontBoldPath", playerFolder, paths.bold);
    return paths;
}

Fonts::Fonts(FontPaths paths) {
    const FontPaths own;
    regular_ = {std::move(paths.regular), own.regular};
    bold_ = {std::move(paths.bold), own.bold};
    ttfReady_ = TTF_Init() == 0;
    if (!ttfReady_) Log::error(std::string("Text disabled: ") + TTF_GetError());
}

Fonts::~Fonts() {
    // Fonts must be closed before TTF_Quit shuts the library down.
    for (Face* f : {&regular_, &bold_}) {
        if (f->font) TTF_CloseFont(f->font);
    }
    if (ttfReady_) TTF_Quit();
}

_TTF_Font* Fonts::face(int sizePixels, bool bold) {
    Face& f = bold ? bold_ : regular_;
    if (!ttfReady_ || f.failed) return nullptr;
    if (!f.font) {
        f.font = TTF_OpenFont(f.path.c_str(), sizePixels);
        // When the path already is the own face, a second try would only repeat the failure.
        if (!f.font && f.path != f.own) {
            Log::error("Font " + Log::escape(f.path) + " not opened: " + TTF_GetError() + "; the game's own face is used");
            f.path = f.own;
            f.font = TTF_OpenFont(f.path.c_str(), sizePixels);
        }
        if (!f.font) {
            // Later calls return null at once, without reopening or logging again.
            f.failed = true;
            Log::error("Font " + Log::escape(f.path) + " not opened: " + TTF_GetError());
            return nullptr;
        }
        f.size = sizePixels;
    }
    // The size is noted only on success, so a failed resize returns the face at its former size
    // and is tried again next call.
    if (f.size != sizePixels && TTF_SetFontSize(f.font, sizePixels) == 0) f.size = sizePixels;
    return f.font;
}

}  // namespace ka
