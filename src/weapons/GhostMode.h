#pragma once
#include <vector>
#include "platform/Ref.h"

namespace ka {

class GameObject;
class SpriteRenderer;

// A fighter turned to a ghost: every sprite under its root faded and moved, with its object, to
// the pass-through layer; leaving puts each back on the layer it had (the body layer for the
// rag doll, the weapon layer for the weapon it holds) at full colour. The sprites are gathered
// once, so that switching costs no allocation in a fight.
class GhostMode {
public:
    // Gathers the sprites under `PlayerParent` and the layers they are on.
    void gather(GameObject* PlayerParent);
    void enter(float alpha);
    void leave();
    bool active() const { return active_; }

    static constexpr int kGhostLayer = 20;
    static constexpr float kFaded = 0.35f;
    static constexpr float kInvisible = 0;

private:
    struct Held {
        Ref<SpriteRenderer> sprite;
        int layer = 0;
    };

    std::vector<Held> sprites_;
    bool active_ = false;
};

}  // namespace ka
