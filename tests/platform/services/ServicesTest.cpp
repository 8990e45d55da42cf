#include "platform/services/DesktopServices.h"

#include <gtest/gtest.h>
#include "platform/Log.h"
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

TEST(ServicesTest, OnlyPlainStoreAddressesOpen) {
    const std::pair<std::string, bool> cases[] = {
        {"market://details?id=com.other.game", true},
        {"https://play.google.com/store/apps/details?id=com.other.game&hl=en", true},
        {"market://details?id=com.other&referrer=utm_source%moregame_Sup1", true},
        {"https://play.google.com/store/apps/details?id=com.other.game", true},
        {"https://play.google.com/store/apps/dev?id=5700313618786177705", true},
        {"https://play.google.com/store/", false},
        {"https://play.google.com.evil.example/store/x", false},
        {"https://evil.example/store?id=1", false},
        {"https://play.google.com/", false},
        {"http://play.google.com/store/apps", false},
        {"market://", false},
        {"market://details?id=x\n[info] Open address: forged", false},
        {"market://details?id=x\r", false},
        {std::string("market://details?id=x\0y", 23), false},
        {"market://details?id=x y", false},
        {"market://details?id=x;rm -rf ~", false},
        {"market://details?id=$(reboot)", false},
        {"market://details?id=`reboot`", false},
        {"market://details?id=x|y", false},
        {"market://details?id=\"quoted\"", false},
        {"market://details?id=caf\xc3\xa9", false},
        {"file:///usr/bin/xterm", false},
        {"/usr/bin/xterm", false},
        {" market://details?id=x", false},
    };
    SilentServices services;
    std::vector<std::string> opened;
    for (const auto& [address, opens] : cases) {
        Log::clear();
        EXPECT_EQ(services.openAddress(address), opens) << Log::escape(address);
        if (opens) opened.push_back(address);
        // A refused address is logged on one line, its controls escaped.
        EXPECT_EQ(Log::count(), opens ? 0u : 1u);
        if (!opens) {
            EXPECT_EQ(Log::lines()[0].text, "Refused to open address: " + Log::escape(address));
        }
    }
    EXPECT_EQ(services.openedAddresses(), opened);
}

TEST(ServicesTest, OnlyPlainHttpsPicturesAreFetched) {
    const std::pair<std::string, bool> cases[] = {
        {"https://cdn.example/cover.png", true},
        {"https://cdn.example/covers/1.png?size=2", true},
        {"https://cdn.example", true},
        {"http://cdn.example/cover.png", false},
        {"https://", false},
        {"https:///etc/passwd", false},
        {"https://user@cdn.example/cover.png", false},
        {"ftp://cdn.example/cover.png", false},
        {"file:/opt/game/assets/publisher/cover one.png", true},
        {"file:/opt/game/assets/cover.png\n[info] forged", false},
        {"https://cdn.example/cover.png\n[info] forged", false},
        {"https://cdn.example/a b.png", false},
        {"https://cdn.example/$(reboot).png", false},
    };
    SilentServices services;
    std::vector<std::string> fetched;
    for (const auto& [address, fetches] : cases) {
        Log::clear();
        auto download = services.fetchPicture(address);
        if (fetches) {
            fetched.push_back(address);
            EXPECT_FALSE(download->finished()) << address;
        } else {
            EXPECT_TRUE(download->finished() && !download->picture()) << Log::escape(address);
            ASSERT_EQ(Log::count(), 1u);
            EXPECT_EQ(Log::lines()[0].text, "Refused to fetch picture: " + Log::escape(address));
        }
    }
    EXPECT_EQ(services.fetchedAddresses(), fetched);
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
