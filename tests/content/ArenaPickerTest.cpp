#include <gtest/gtest.h>

#include <memory>
#include <vector>
#include "Harness.h"
#include "content/GameScenes.h"
#include "platform/GameObject.h"
#include "platform/render/OffscreenTarget.h"
#include "platform/render/TextLabel.h"
#include "platform/services/SilentServices.h"
#include "state/GameManager.h"

namespace ka {
namespace {

// The picker on the customisation screen, drawn for one arena: the picture's pixels and its name.
struct Picked {
    std::vector<Color> pixels;
    std::string name;
};

// The picture stands at (640, 468) in the menu's reference pixels, 290 by 140.
Picked pick(test::Harness& h, OffscreenTarget& screen, int arena) {
    GameManager& state = *GameManager::instance;
    state.map = arena;
    state.ResetMenuScreen = true;
    h.engine().runPhysicsSteps(2);
    screen.render(h.scene());
    Picked picked;
    for (int y = 468 - 60; y <= 468 + 60; y += 4) {
        for (int x = 640 - 135; x <= 640 + 135; x += 4) picked.pixels.push_back(screen.pixel(x, y));
    }
    GameObject* picture = h.scene().find("Map " + std::to_string(arena));
    GameObject* label = picture ? picture->findChild("Map Name") : nullptr;
    if (label) picked.name = label->getComponent<TextLabel>()->text;
    return picked;
}

TEST(ArenaPickerTest, EachArenaShowsItsNameAndAPictureOfItsOwnPieces) {
    test::Harness h;
    h.engine().setServices(std::make_unique<SilentServices>());
    registerGameScenes(h.registry());
    ASSERT_TRUE(h.engine().loadSceneNow("Menu1"));
    h.engine().runPhysicsSteps(2);
    GameManager::instance->OnSinglePlayClick();
    OffscreenTarget screen(1280, 720);
    ASSERT_TRUE(screen.ready());
    // The twin islands and the beach share their sky: only what stands in them tells them apart.
    Picked islands = pick(h, screen, 2);
    Picked beach = pick(h, screen, 4);
    EXPECT_EQ(islands.name, "Twin islands");
    EXPECT_EQ(beach.name, "Beach");
    ASSERT_EQ(islands.pixels.size(), beach.pixels.size());
    size_t differing = 0;
    for (size_t i = 0; i < islands.pixels.size(); ++i) {
        const Color& a = islands.pixels[i];
        const Color& b = beach.pixels[i];
        if (std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b) > 0.1f) ++differing;
    }
    EXPECT_GT(differing, islands.pixels.size() / 20) << "the two pictures are look-alikes";
}

}  // namespace
}  // namespace ka
