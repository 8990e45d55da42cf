#pragma once
#include <vector>
#include "platform/Ref.h"

namespace ka {

class GameObject;
class SpriteRenderer;

// A fighter turned to a ghost: its sprites see-through and on the pass-through layer, so that
// nothing of either fighter touches it; leaving puts them back on the side's body layer. The
// sprites are gathered once, so entering and leaving allocate nothing.
class GhostMode {
public:
    static constexpr int kGhostLayer = 20;
    static constexpr int kBlueBodyLayer = 8, kRedBodyLayer = 11;

    // The body's sprites under the fighter's root; with keepWeapons, those tagged "arme" stay solid.
    void gather(GameObject& fighterRoot, bool keepWeapons);
    void enter(float alpha);
    // Back on the blue body layer, or the red one (the blue one in two-player survival).
    void leave(bool red, bool twoPlayerSurvival);
    bool empty() const { return sprites_.empty(); }

private:
    void paint(float alpha, int layer);

    std::vector<Ref<SpriteRenderer>> sprites_;
};

}  // namespace ka
