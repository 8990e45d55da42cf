#pragma once
#include "platform/Behaviour.h"

namespace ka {

class Camera;
class Painter;

// Anything the renderer draws: sprites, lines, labels, particles (world space, sorted by sorting
// layer, then order, then depth), and UI elements (screen space, drawn after the world in the
// order of their canvas).
class Drawable : public Behaviour {
public:
    int sortingLayer = 0;
    int sortingOrder = 0;
    bool screenSpace = false;

    virtual void draw(Painter& painter, const Camera& camera) = 0;
};

}  // namespace ka
