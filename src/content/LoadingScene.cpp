/*
 * Puts up the title card, then adds the controller object and names "Menu1" as its next scene.
 */
#include "content/LoadingScene.h"

#include "content/TitleCard.h"
#include "platform/GameObject.h"
#include "platform/Scene.h"
#include "state/LoadingScenesControll.h"

namespace ka {

void buildLoadingScene(Scene& scene) {
    title_card::build(scene);
    scene.createObject("LoadingScenesControll").addComponent<LoadingScenesControll>().NextScenes = "Menu1";
}

}  // namespace ka
