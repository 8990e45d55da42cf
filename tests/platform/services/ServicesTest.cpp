#include "platform/services/DesktopServices.h"

#include <gtest/gtest.h>
#include "platform/services/SilentServices.h"

namespace ka {
namespace {

TEST(ServicesTest, DesktopLanguageComesFromTheLocale) {
    const std::pair<const char*, const char*> cases[] = {
        {"es_ES.UTF-8", "es"}, {"pt_BR", "pt"}, {"de", "de"}, {"sr_RS@latin", "sr"},
        {"C", "en"},           {"POSIX", "en"}, {"", "en"},   {"C.UTF-8", "en"},
    };
    for (auto [locale, code] : cases) EXPECT_EQ(DesktopServices::languageFromLocale(locale), code) << locale;
}

TEST(ServicesTest, DesktopRegionComesFromTheLocale) {
    const std::pair<const char*, const char*> cases[] = {
        {"es_ES.UTF-8", "ES"}, {"pt_br", "BR"}, {"sr_RS@latin", "RS"},
        {"de", "US"},          {"C", "US"},     {"", "US"},
    };
    for (auto [locale, code] : cases) EXPECT_EQ(DesktopServices::regionFromLocale(locale), code) << locale;
}

TEST(ServicesTest, OnlyWebAndStoreAddressesOpen) {
    const std::pair<const char*, bool> cases[] = {
        {"https://play.example/store?id=1", true},
        {"market://details?id=com.other.game", true},
        {"http://insecure.example", false},
        {"file:///usr/bin/xterm", false},
        {"/usr/bin/xterm", false},
        {"https://", false},
        {" https://leading.space", false},
    };
    SilentServices services;
    for (auto [address, opens] : cases) EXPECT_EQ(services.openAddress(address), opens) << address;
    EXPECT_EQ(services.openedAddresses(),
              (std::vector<std::string>{"https://play.example/store?id=1", "market://details?id=com.other.game"}));
}

TEST(ServicesTest, DesktopKnowsOnlyItselfAndFailsPictureFetchesAtOnce) {
    DesktopServices desktop;
    EXPECT_TRUE(desktop.isPackageInstalled(desktop.applicationId()));
    EXPECT_FALSE(desktop.isPackageInstalled("com.other.game"));
    auto download = desktop.fetchPicture("https://cdn.example/cover.png");
    EXPECT_TRUE(download->finished());
    EXPECT_FALSE(download->picture().has_value());
}

TEST(ServicesTest, SilentFetchesWaitUntilFinishedAndDeliverWhatTheTestSet) {
    SilentServices services;
    services.pictures["https://cdn.example/a.png"] = Picture{1, 1, {1, 2, 3, 4}};
    auto known = services.fetchPicture("https://cdn.example/a.png");
    auto unknown = services.fetchPicture("https://cdn.example/b.png");
    EXPECT_FALSE(known->finished());
    services.finishFetches();
    ASSERT_TRUE(known->finished() && unknown->finished());
    ASSERT_TRUE(known->picture().has_value());
    EXPECT_EQ(known->picture()->rgba, (std::vector<std::uint8_t>{1, 2, 3, 4}));
    EXPECT_FALSE(unknown->picture().has_value());
}

TEST(ServicesTest, PictureSpriteCoversTheBitmapWithAveragedCells) {
    // 4 × 2: the left half red, the right half blue.
    Picture picture{4, 2, {}};
    for (int y = 0; y < 2; ++y) {
        for (int x = 0; x < 4; ++x) {
            bool left = x < 2;
            picture.rgba.insert(picture.rgba.end(), {std::uint8_t(left ? 255 : 0), 0, std::uint8_t(left ? 0 : 255), 255});
        }
    }
    SpritePtr fine = picture.toSprite();
    EXPECT_EQ(fine->bounds().min, (Vec2{0, 0}));
    EXPECT_EQ(fine->bounds().max, (Vec2{4, 2}));

    SpritePtr coarse = picture.toSprite(2);  // 2 × 2 pixel cells: one red, one blue
    EXPECT_EQ(coarse->bounds().max, (Vec2{4, 2}));
    bool red = false, blue = false;
    for (const Vertex& v : coarse->mesh().vertices) {
        red |= v.color == Color{1, 0, 0, 1};
        blue |= v.color == Color{0, 0, 1, 1};
    }
    EXPECT_TRUE(red && blue);

    EXPECT_TRUE((Picture{3, 3, {}}).toSprite()->empty()) << "too few pixels for the size";
}

}  // namespace
}  // namespace ka
