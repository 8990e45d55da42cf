#pragma once
#include <cstdint>
#include <optional>
#include <vector>
#include "platform/Math.h"

union SDL_Event;

namespace ka {

class Input;

// Turns the window's SDL events into Input events: fingers (normalised coordinates) and the
// mouse (window coordinates) become output pixels with the origin at the lower left, Escape and
// Android's back key become Key::Back. Keeps SDL's 64-bit finger ids mapped to small ones.
class SdlInputTranslator {
public:
    struct Sizes {
        Vec2 window;  // what mouse coordinates are measured in
        Vec2 output;  // the pixels everything is drawn in
    };

    // False for events that are not input.
    bool translate(const SDL_Event& event, Input& input, Sizes sizes);

private:
    struct Finger {
        std::int64_t device;
        std::int64_t finger;
        int id;
    };
    std::optional<int> fingerId(std::int64_t device, std::int64_t finger, bool create);
    void releaseFinger(int id);

    std::vector<Finger> fingers_;
};

}  // namespace ka
