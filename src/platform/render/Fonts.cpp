#include "platform/render/Fonts.h"

#include <SDL_ttf.h>
#include "platform/Log.h"
#include "platform/Settings.h"

namespace ka {

FontPaths FontPaths::fromSettings(const Settings& settings) {
    FontPaths paths;
    paths.regular = settings.getString("fontPath", paths.regular);
    paths.bold = settings.getString("fontBoldPath", paths.bold);
    return paths;
}

Fonts::Fonts(FontPaths paths) {
    regular_.path = std::move(paths.regular);
    bold_.path = std::move(paths.bold);
    ttfReady_ = TTF_Init() == 0;
    if (!ttfReady_) Log::error(std::string("Text disabled: ") + TTF_GetError());
}

Fonts::~Fonts() {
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
        if (!f.font) {
            f.failed = true;
            Log::error("Font " + f.path + " not opened: " + TTF_GetError());
            return nullptr;
        }
        f.size = sizePixels;
    }
    if (f.size != sizePixels && TTF_SetFontSize(f.font, sizePixels) == 0) f.size = sizePixels;
    return f.font;
}

}  // namespace ka
