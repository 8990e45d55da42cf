#pragma once
#include "platform/Behaviour.h"
#include "platform/Ref.h"

namespace ka {

class SpriteRenderer;

// On each pooled piece of solid ink: made a crate, it draws itself together into a square and
// then shrinks until its side is 5 or less.
class solidEncre : public Behaviour {
public:
    // The scale it sets.
    float xDim = 0;
    float yDim = 0;
    // The shrink step of a large square.
    float DimChanger = 0;
    // The crate look and the steel bar look.
    Ref<SpriteRenderer> Box;
    Ref<SpriteRenderer> barAcier;

    static constexpr float kShrinkStep = 0.5f;
    static constexpr float kSquareTolerance = 0.1f;
    static constexpr float kLargestSide = 5;
    static constexpr float kDrawTogether = 0.25f;

    void start() override { DimChanger = kShrinkStep; }
    // Starts from the size it was laid at: a line about as long as it is thick is already
    // square and would otherwise shrink to nothing.
    void onEnable() override;
    void physicsStep() override;
};

}  // namespace ka
