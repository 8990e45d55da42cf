#pragma once
#include <string>

struct _TTF_Font;

namespace ka {

class Settings;

struct FontPaths {
    std::string regular = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
    std::string bold = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";

    // The defaults, unless the settings "fontPath" / "fontBoldPath" point elsewhere.
    static FontPaths fromSettings(const Settings& settings);
};

// The two faces text is set in, opened once and resized on demand. A face that cannot be opened
// is logged once and then draws nothing.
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
        _TTF_Font* font = nullptr;
        int size = 0;
        bool failed = false;
    };
    Face regular_;
    Face bold_;
    bool ttfReady_ = false;
};

}  // namespace ka
