#pragma once

namespace ka {

class Scene;

// The first scene: it only leads on to the menu (the publisher's start-up goes in front of it).
void buildSplashScene(Scene& scene);

}  // namespace ka
