/*
 * Puts together the splash: the publisher's objects, the title card, and the controller that
 * receives the network popup and its start button.
 */
#include "content/SplashPageScene.h"

#include "content/PublisherPrefab.h"
#include "content/TitleCard.h"
#include "platform/GameObject.h"
#include "platform/Scene.h"
#include "platform/ui/UiButton.h"
#include "publisher/splPageControl.h"

namespace ka {

void buildSplashPageScene(Scene& scene) {
    PublisherPrefab::build(scene);
    PublisherPrefab::rateOpener(scene);
    Transform& canvas = title_card::build(scene);

    auto& start = scene.createObject("splPageControl").addComponent<splPageControl>();
    // The popup goes on the title card's canvas, so title_card::build has to come first.
    GameObject& popup = PublisherPrefab::networkPopup(scene, canvas);
    start.popupNetwork = &popup;
    start.btnStartGame = popup.findChild("Start")->getComponent<UiButton>();
}

}  // namespace ka
