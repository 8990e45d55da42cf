#pragma once

namespace ka {

class GameManager;
class Scene;

// The "GameManager" object with its persistent overlay (end-of-bout message, dark backdrop,
// more-games popup, home button) and its scene values. Every scene builds one, so that a scene
// started on its own has a game state; in a later scene the copy removes itself.
class GameManagerPrefab {
public:
    static GameManager& build(Scene& scene);
};

}  // namespace ka
