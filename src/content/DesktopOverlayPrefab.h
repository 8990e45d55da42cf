#pragma once
#include <string>
#include <vector>

namespace ka {

class DesktopOverlay;
class Scene;

// The desktop's own screens (keys, pause, diagnostics), hidden until their key is pressed.
class DesktopOverlayPrefab {
public:
    // helpLines: what the keys screen says, a line each.
    static DesktopOverlay& build(Scene& scene, const std::vector<std::string>& helpLines);
};

}  // namespace ka
