/*
 * Sets up a camera on a plain dark background and a single object whose Splash component carries
 * the scene's behaviour.
 */
#include "content/SplashScene.h"

#include "content/SceneBasics.h"
#include "platform/GameObject.h"
#include "platform/Scene.h"
#include "state/Splash.h"

namespace ka {
namespace {
constexpr Color kBackground{0.06f, 0.07f, 0.12f};
}  // namespace

void buildSplashScene(Scene& scene) {
    scene_basics::mainCamera(scene, {0, 0}, 5, kBackground);
    scene.createObject("Splash").addComponent<Splash>();
}

}  // namespace ka
