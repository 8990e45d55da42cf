#pragma once
#include <cstdint>
#include <vector>
#include "platform/Math.h"

union SDL_Event;

namespace ka {

class Input;

// Turns the window's SDL events into Input events: fingers (normalised coordinates) and the
// mouse (window coordinates) become output pixels with the origin at the lower left, Escape and
// Android's back key become Key::Back, keys and game pads (opened as they are plugged in) go to
// Input's keys and pads. Keeps SDL's 64-bit finger ids mapped to small ones. When
// the window loses focus or the app goes to the background, fingers are cancelled and the mouse
// button released, since their ups will never come.
class SdlInputTranslator {
public:
    struct Sizes {
        Vec2 window;  // what mouse coordinates are measured in
        Vec2 output;  // the pixels everything is drawn in
    };

    SdlInputTranslator() = default;
    ~SdlInputTranslator();
    SdlInputTranslator(const SdlInputTranslator&) = delete;
    SdlInputTranslator& operator=(const SdlInputTranslator&) = delete;

    // False for events that are not input.
    bool translate(const SDL_Event& event, Input& input, Sizes sizes);

private:
    // A game pad that is plugged in: SDL's instance id, the slot it plays in, its sticks.
    struct Pad {
        int instance;
        int slot;
        void* controller;
        Vec2 left;
        Vec2 right;
    };
    void openPad(int deviceIndex, Input& input);
    void closePad(int instance, Input& input);
    Pad* padOf(int instance);

    struct Finger {
        std::int64_t device;
        std::int64_t finger;
        int id;
        Vec2 position;
    };
    Finger* finger(std::int64_t device, std::int64_t finger, bool create);
    void releaseFinger(int id);
    void cancelEverything(Input& input);

    std::vector<Finger> fingers_;
    std::vector<Pad> pads_;
    Vec2 mousePosition_;
};

}  // namespace ka
