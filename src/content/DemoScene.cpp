#include "content/DemoScene.h"

#include "platform/Scene.h"

namespace ka {

void buildDemoScene(Scene& scene) {
    scene.createObject("Ground");
}

}  // namespace ka
