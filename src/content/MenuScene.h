#pragma once

namespace ka {

class Scene;

// "Menu1": the mode choice and each mode's customisation screen, in front of the live arena
// backdrop; "Go" leads to the fight.
void buildMenuScene(Scene& scene);

}  // namespace ka
