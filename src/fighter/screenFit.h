#pragma once
#include "platform/Behaviour.h"

namespace ka {

// Stretches its object sideways so that something laid out for one screen shape (a backdrop, a
// full-width strip) keeps covering the same share of the view on wider or narrower outputs.
class screenFit : public Behaviour {
public:
    // The width-to-height ratio the object was laid out for.
    float designAspect = 16.0f / 9.0f;

    void start() override;
    void frame() override;

private:
    float laidOutWidth_ = 1;
};

}  // namespace ka
