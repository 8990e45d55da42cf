#pragma once
#include <functional>

namespace ka {

class GameManager;
class GameObject;

// The two places where the game state hands over to the menu: redrawing the menu from the state,
// and what a pressed collider does. The menu installs them; empty hooks do nothing.
struct MenuHooks {
    std::function<void(GameManager&)> refresh;
    // The object whose collider was pressed; the menu dispatches on its name or tag.
    std::function<void(GameManager&, GameObject&)> touched;
};

}  // namespace ka
