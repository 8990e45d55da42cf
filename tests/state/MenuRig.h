#pragma once
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include "Harness.h"
#include "content/GameScenes.h"
#include "platform/GameObject.h"
#include "platform/input/Input.h"
#include "platform/physics/Collider.h"
#include "platform/render/Camera.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/TextLabel.h"
#include "platform/services/SilentServices.h"
#include "platform/ui/RectTransform.h"
#include "publisher/PublisherBridge.h"
#include "publisher/SDKClientFactory.h"
#include "sound/AudioControl.h"
#include "state/GameManager.h"

namespace ka::test {

// The game's own scenes, opened on the menu and driven by presses on its buttons.
class MenuRig : public ::testing::Test {
public:
    // Without the publisher's house ads, whose interstitials would cover the buttons.
    MenuRig() : publisher(SDKClientFactory::kind()) {
        SDKClientFactory::choose(SDKClientFactory::Kind::None);
        h.engine().setServices(std::make_unique<SilentServices>());
        PublisherBridge::instance().setClient(h.engine(), SDKClientFactory::create());
        registerGameScenes(h.registry());
    }
    ~MenuRig() override {
        SDKClientFactory::choose(publisher);
        AudioControl::enbaleSound = true;
    }

    GameManager& open(const char* scene = "Menu1") {
        EXPECT_TRUE(h.engine().loadSceneNow(scene));
        h.steps(1);
        return *GameManager::instance;
    }
    GameManager& state() { return *GameManager::instance; }

    // A click of the mouse on the centre of the named object (its collider, or its place on the
    // overlay), then a frame.
    void press(const char* name) {
        GameObject* o = h.scene().find(name);
        ASSERT_NE(o, nullptr) << name << " is not shown";
        press(*o);
    }
    void press(GameObject& o) {
        auto* rect = o.getComponent<RectTransform>();
        ASSERT_TRUE(o.getComponent<Collider>() || rect) << o.name;
        Vec2 at = rect ? rect->canvasRect().center()
                       : Camera::main(h.scene())->worldToScreen(o.transform().position().xy());
        h.engine().input().injectMouseButton(true, at);
        h.frame();
        h.engine().input().injectMouseButton(false, at);
        h.frame();
    }
    bool shown(const char* name) {
        GameObject* o = h.scene().findIncludingInactive(name);
        return o && o->activeInHierarchy();
    }
    std::string text(const char* name) { return h.scene().find(name)->getComponent<TextLabel>()->text; }
    bool drawn(GameObject& o) {
        auto* s = o.getComponent<SpriteRenderer>();
        return s && s->isActiveAndEnabled();
    }

    SDKClientFactory::Kind publisher;
    test::Harness h;
};

}  // namespace ka::test
