#pragma once
#include <filesystem>
#include <string>

struct _TTF_Font;

namespace ka {

class Settings;

struct FontPaths {
    // The game's own faces.
    static constexpr const char* kGameFolder = "/usr/share/fonts/truetype/dejavu";
    std::string regular = std::string(kGameFolder) + "/DejaVuSans.ttf";
    std::string bold = std::string(kGameFolder) + "/DejaVuSans-Bold.ttf";

    // The defaults, unless the settings "fontPath" / "fontBoldPath" name another face. A setting
    // is only a file name, looked for in the folder the player named (playerFolder, may be
    // empty) and then in the game's own: never a path into the rest of the system. A name that
    // is not found there is logged and the default kept.
    static FontPaths fromSettings(const Settings& settings, const std::filesystem::path& playerFolder = {});
};

// The two faces text is set in, opened once and resized on demand. A face that cannot be opened
// is logged once and replaced by the game's own face of that weight; only when that one cannot be
// opened either does text of that weight draw nothing.
class Fonts {
public:
    explicit Fonts(FontPaths paths = {});
    ~Fonts();
    Fonts(const Fonts&) = delete;
    Fonts& operator=(const Fonts&) = delete;

    // The face at this size in pixels, or null when it could not be opened.
    _TTF_Font* face(int sizePixels, bool bold);

private:
    struct Face {
        std::string path;
        std::string own;  // the game's own face of this weight
        _TTF_Font* font = nullptr;
        int size = 0;
        bool failed = false;
    };
    Face regular_;
    Face bold_;
    bool ttfReady_ = false;
};

}  // namespace ka
