#pragma once

namespace ka {

class Scene;

// A development shortcut: it only leads on to the menu, with no start-up in front of it.
void buildSplashScene(Scene& scene);

}  // namespace ka
