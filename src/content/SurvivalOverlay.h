#pragma once

namespace ka {

class GameObject;
class Scene;
class Transform;

// The survival screen: the blue bar becomes the player's survival bar, with the live score and
// the best score under it, and the game-over view with its replay and revival buttons. In
// two-player survival the red bar becomes the second player's survival bar (partnerBar).
class SurvivalOverlay {
public:
    static void build(Scene& scene, Transform& canvas, GameObject& playerBar, GameObject* partnerBar = nullptr);
};

}  // namespace ka
