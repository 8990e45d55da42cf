#pragma once

namespace ka {

class Scene;

// The scene at build position 1, after the publisher's start-up: the title card for a few
// seconds (under the start-up interstitial when there is one), then the menu.
void buildLoadingScene(Scene& scene);

}  // namespace ka
