/*
 * Checks how a font named in the settings becomes a path, and what happens when that font cannot
 * be opened. The two stages are separate: FontPaths::fromSettings() accepts or refuses a name, and
 * Fonts later opens the faces and falls back if one is damaged. Both report a rejected face in the
 * log, so the tests clear the log first and count its lines afterwards.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <unistd.h>
#include "platform/Log.h"
#include "platform/Settings.h"
#include "platform/render/Fonts.h"

namespace ka {
namespace {

// The settings name a face by file name only, found in the player's font folder or the game's own.
TEST(FontPathsTest, SettingsPickOnlyFacesInTheAllowedFolders) {
    // The process id keeps test runs going on at the same time out of each other's folders.
    std::filesystem::path folder = std::filesystem::temp_directory_path() / ("knockabout-fonts-" + std::to_string(::getpid()));
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder / "mine");
    // This is no real font, yet its name is accepted below: choosing a path does not involve
    // reading the face.
    std::ofstream(folder / "mine" / "Round.ttf") << "face";
    const std::string game = FontPaths::kGameFolder;
    const FontPaths defaults;
    struct Case {
        std::string setting;
        std::string expected;  // the regular face taken
    };
    // A name with any folder in it is refused even where it leads to the allowed file, as
    // "mine/Round.ttf" and the full path to Round.ttf show. The regular face may be any file in
    // the game's folder, the bold one included.
    const Case cases[] = {
        {"Round.ttf", (folder / "mine" / "Round.ttf").string()},
        {"DejaVuSans-Bold.ttf", game + "/DejaVuSans-Bold.ttf"},
        {"/etc/passwd", defaults.regular},
        {"../../../../etc/passwd", defaults.regular},
        {"..", defaults.regular},
        {"mine/Round.ttf", defaults.regular},
        {(folder / "mine" / "Round.ttf").string(), defaults.regular},
        {"Missing.ttf", defaults.regular},
        {"Round.ttf\n[info] forged", defaults.regular},
        {"", defaults.regular},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(Log::escape(c.setting));
        // Starts each case without a settings file, so nothing stored by an earlier one can be
        // read.
        std::filesystem::remove(folder / "settings.txt");
        Settings settings(folder / "settings.txt");
        settings.setString("fontPath", c.setting);
        Log::clear();
        FontPaths paths = FontPaths::fromSettings(settings, folder / "mine");
        EXPECT_EQ(paths.regular, c.expected);
        EXPECT_EQ(paths.bold, defaults.bold);
        bool taken = c.expected != defaults.regular;
        EXPECT_EQ(Log::count(), taken ? 0u : 1u);
        if (!taken) {
            // The refused name may itself contain a line break, which must not reach the log as
            // one, or the rest would look like an entry of its own.
            EXPECT_EQ(Log::lines()[0].text.find('\n'), std::string::npos);
        }
    }
    // Without a player folder only the game's own faces can be named.
    Settings settings(folder / "settings.txt");
    settings.setString("fontPath", "Round.ttf");
    // Round.ttf still exists in the player's folder, but that folder was not passed in.
    EXPECT_EQ(FontPaths::fromSettings(settings).regular, defaults.regular);
    std::filesystem::remove_all(folder);
}

// A damaged face the settings name gives way to the game's own, said once: text never vanishes.
TEST(FontPathsTest, ADamagedFaceFallsBackToTheGamesOwn) {
    std::filesystem::path folder = std::filesystem::temp_directory_path() / ("knockabout-damaged-font-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    std::ofstream(folder / "Broken.ttf") << "\0\1\0\0 not a face at all";
    std::filesystem::remove(folder / "settings.txt");
    Settings settings(folder / "settings.txt");
    settings.setString("fontBoldPath", "Broken.ttf");
    Log::clear();
    Log::setEcho(false);
    {
        Fonts fonts(FontPaths::fromSettings(settings, folder));
        // Size 24 comes round again and 30 is new, yet the broken bold face may be reported only
        // once over all of them.
        for (int size : {24, 30, 24}) {
            EXPECT_NE(fonts.face(size, true), nullptr) << size;
            EXPECT_NE(fonts.face(size, false), nullptr) << size;
        }
    }
    // Restored before the assertions, since a failing ASSERT leaves the test at once.
    Log::setEcho(true);
    ASSERT_EQ(Log::count(), 1u);
    EXPECT_EQ(Log::lines()[0].text.find("Font " + (folder / "Broken.ttf").string() + " not opened: "), 0u);
    EXPECT_TRUE(Log::lines()[0].text.ends_with("; the game's own face is used")) << Log::lines()[0].text;
    std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace ka
