#pragma once

namespace ka {

class GameManager;
class GameObject;
class Scene;

// The "GameManager" object with its persistent overlay (end-of-bout message, dark backdrop,
// more-games popup, home button) and its scene values. Every scene builds one, so that a scene
// started on its own has a game state; in a later scene the copy removes itself.
class GameManagerPrefab {
public:
    static GameManager& build(Scene& scene);
    // Draws a fight control (home, sound, the weapon choice, the rate prompt) and its children
    // above the end-of-bout backdrop and message, so that it takes presses while a bout ends.
    static void drawAboveBoutEnd(GameObject& control);
    // Draws a view shown at the end of a game (survival's game over) above the dark backdrop,
    // so that its buttons take presses, and under the more-games popup, which closes first.
    static void drawAboveBackdrop(GameObject& view);
    // An overlay button that does what a press on a menu object of its name or tag does.
    static void pressesThroughState(GameObject& button);
};

}  // namespace ka
