/*
 * Checks that menu choices outlast the program: one run clicks through the menu, its settings file
 * is copied, and a second run built on the copy must hold the same choices. The other test stores
 * values out of range and expects the start values instead.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include "Harness.h"
#include "content/GameScenes.h"
#include "platform/Settings.h"
#include "platform/services/SilentServices.h"
#include "state/GameManager.h"

namespace ka {
namespace {

// The menu of a new run on the settings the last one left.
class MenuRun {
public:
    // The file has to be in the data directory before the menu loads, because the choices are read
    // back then. With no path given, the run starts without a settings file from before.
    explicit MenuRun(const std::filesystem::path& settingsFrom = {}) {
        if (!settingsFrom.empty()) std::filesystem::copy_file(settingsFrom, h.dataDir() / "settings.txt");
        h.engine().setServices(std::make_unique<SilentServices>());
        registerGameScenes(h.registry());
        EXPECT_TRUE(h.engine().loadSceneNow("Menu1"));
        h.engine().runPhysicsSteps(2);
    }
    GameManager& state() { return *GameManager::instance; }
    std::filesystem::path settingsFile() const { return h.dataDir() / "settings.txt"; }

    test::Harness h;
};

TEST(MenuMemoryTest, TheMenusChoicesSurviveARestart) {
    std::filesystem::path kept = std::filesystem::temp_directory_path() / ("knockabout-menu-" + std::to_string(::getpid()));
    {
        MenuRun first;
        GameManager& s = first.state();
        s.OnSinglePlayClick();
        for (int i = 0; i < 5; ++i) s.OnWeaponNext();
        s.OnWeaponPrevRed();
        for (int i = 0; i < 3; ++i) s.OnColorNext();
        s.OnColorPrevRed();
        s.OnCustomNext();
        s.OnCustomNextRed();
        s.OnCustomNextRed();
        s.OnMapNext();
        s.OnAiLevelClick();
        s.OnHealthClick();
        s.OnHandClick();
        // The copy is taken while the run is still alive, so the choices must be in the file
        // without waiting for a shutdown.
        first.h.engine().runPhysicsSteps(2);
        std::filesystem::copy_file(first.settingsFile(), kept, std::filesystem::copy_options::overwrite_existing);
    }
    MenuRun second(kept);
    GameManager& s = second.state();
    EXPECT_EQ(s.weaponB, 5);
    // One step back from weapon 0 wraps to the last one, and the red colour wraps likewise.
    EXPECT_EQ(s.weaponR, GameManager::kLastWeapon);
    EXPECT_EQ(s.player1Skin, 3);
    EXPECT_EQ(s.skinColor, GameManager::kSkinPalette[3]) << "the colour comes with the index";
    EXPECT_EQ(s.player2Skin, GameManager::kLastSkin);
    EXPECT_EQ(s.AccesorieB, 1);
    EXPECT_EQ(s.AccesorieR, 2);
    EXPECT_EQ(s.map, 22);
    EXPECT_EQ(s.AiLevel, 4);
    EXPECT_TRUE(s.HealthBar);
    EXPECT_FALSE(s.LeftUser);
    std::filesystem::remove(kept);
}

TEST(MenuMemoryTest, AStoredValueOutOfItsRangeIsIgnored) {
    test::Harness scratch;
    std::filesystem::path file = scratch.dataDir() / "stored.txt";
    {
        Settings stored(file);
        // Each number lies outside its range: weapons run from 0 to 30, colours 0 to 14,
        // accessories 0 to 29, arenas 0 to 31, levels 1 to 9, and the switches take 0 or 1.
        for (auto [key, value] : {std::pair{"MenuWeaponB", 31}, {"MenuWeaponR", -1}, {"MenuSkinB", 15}, {"MenuAccessoryR", 30},
                                  {"MenuMap", 32}, {"MenuAiLevel", 0}, {"MenuHealthBar", 2}, {"MenuLeftUser", -3}}) {
            stored.setInt(key, value);
        }
    }
    MenuRun run(file);
    GameManager& s = run.state();
    EXPECT_EQ(s.weaponB, 0);
    EXPECT_EQ(s.weaponR, 0);
    EXPECT_EQ(s.player1Skin, 0);
    EXPECT_EQ(s.AccesorieR, 0);
    EXPECT_EQ(s.map, 21);
    EXPECT_EQ(s.AiLevel, 3) << "the scene's start value";
    EXPECT_FALSE(s.HealthBar);
    EXPECT_TRUE(s.LeftUser);
}

}  // namespace
}  // namespace ka
