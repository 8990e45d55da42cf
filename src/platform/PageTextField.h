#pragma once
#include <optional>
#include <string>

namespace ka {

// A text field the browser page shows over the canvas, for a phone with no keys to type on (the
// phone's own keyboard comes up when it is touched): the game opens it with what is typed so far
// and takes what the player typed in it, once a frame. Nothing happens off the browser.
class PageTextField {
public:
    static constexpr std::size_t kMostCharacters = 40;

    struct Typed {
        std::string text;
        // The player pressed the keyboard's Enter (or Go).
        bool submitted = false;
    };

    static void open(const std::string& text, const std::string& placeholder);
    static void close();
    // What the field holds, when it changed since the last call.
    static std::optional<Typed> take();
};

}  // namespace ka
