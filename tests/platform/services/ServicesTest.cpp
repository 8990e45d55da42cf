/*
 * Checks the platform services in a desktop form and in a silent form that records requests:
 * language and region from a locale, which addresses may be opened or fetched, and how a picture
 * becomes a bitmap. The address tests run a table through one service object, check the answer and
 * the log for each row, and at the end compare the recorded list with the accepted rows. A silent
 * picture fetch stays pending until the test finishes it, then carries a picture or none.
 */
#include "platform/services/DesktopServices.h"

#include <gtest/gtest.h>
#include "platform/Log.h"
#include "platform/services/SilentServices.h"

namespace ka {
namespace {

TEST(ServicesTest, DesktopLanguageComesFromTheLocale) {
    // The language is the part before the underscore, dot or at sign. C, POSIX and an empty locale
    // name no language and give en, also when an encoding follows the C.
    const std::pair<const char*, const char*> cases[] = {
        {"es_ES.UTF-8", "es"}, {"pt_BR", "pt"}, {"de", "de"}, {"sr_RS@latin", "sr"},
        {"C", "en"},           {"POSIX", "en"}, {"", "en"},   {"C.UTF-8", "en"},
    };
    for (auto [locale, code] : cases) EXPECT_EQ(DesktopServices::languageFromLocale(locale), code) << locale;
}

TEST(ServicesTest, DesktopRegionComesFromTheLocale) {
    // The region is the part after the underscore, put into capitals and cut before an encoding or
    // modifier. A locale without that part gives US, even when it names a language.
    const std::pair<const char*, const char*> cases[] = {
        {"es_ES.UTF-8", "ES"}, {"pt_br", "BR"}, {"sr_RS@latin", "RS"},
        {"de", "US"},          {"C", "US"},     {"", "US"},
    };
    for (auto [locale, code] : cases) EXPECT_EQ(DesktopServices::regionFromLocale(locale), code) << locale;
}

TEST(ServicesTest, OnlyPlainStoreAddressesOpen) {
    // An accepted address needs one of the two store prefixes with something after it, and spaces,
    // quotes, shell signs, control characters and bytes outside ASCII are refused. The percent
    // sign, & and = pass, since query strings use them. The row with a zero byte gives its length
    // of 23, because a plain literal would end at the zero after 21 characters and be accepted.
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
    // Collects the accepted rows in table order. The service keeps its record over the whole loop,
    // so a refused address that got into it would show in the comparison at the end.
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
    // A web address needs a host right after the two slashes, without a user name before it.
    // Spaces are refused there but allowed in the path of a file address, and line breaks are
    // refused in both.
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
            // A refused fetch still returns a download object, finished from the start and without
            // a picture, so a caller can treat it like one that failed.
            EXPECT_TRUE(download->finished() && !download->picture()) << Log::escape(address);
            // An ASSERT, because the next line reads the first log entry and needs it to exist.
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
    // The silent service accepts this address, so its form is not what keeps the desktop from
    // delivering a picture.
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
    // Ends both pending fetches together. An address missing from pictures is finished too, just
    // without a picture.
    services.finishFetches();
    ASSERT_TRUE(known->finished() && unknown->finished());
    ASSERT_TRUE(known->picture().has_value());
    EXPECT_EQ(known->picture()->rgba, (std::vector<std::uint8_t>{1, 2, 3, 4}));
    EXPECT_FALSE(unknown->picture().has_value());
}

TEST(ServicesTest, PictureBitmapIsTheMosaicOfAveragedCells) {
    // 4 × 2: the left half red, the right half blue, one green pixel at the top right.
    Picture picture{4, 2, {}};
    for (int y = 0; y < 2; ++y) {
        for (int x = 0; x < 4; ++x) {
            bool left = x < 2, green = x == 3 && y == 0;
            // Each pixel is appended as four bytes, red, green, blue and alpha, row by row from
            // the top.
            picture.rgba.insert(picture.rgba.end(),
                                {std::uint8_t(left ? 255 : 0), std::uint8_t(green ? 255 : 0), std::uint8_t(left || green ? 0 : 255), 255});
        }
    }
    auto pixel = [](const Bitmap& b, int x, int y) {
        // Whole rows are counted first, then pixels of 4 bytes. The values are returned as int so
        // that a failed check prints plain numbers.
        const std::uint8_t* p = &b.rgba()[(static_cast<size_t>(y) * b.width() + x) * 4];
        return std::vector<int>{p[0], p[1], p[2], p[3]};
    };
    BitmapPtr fine = picture.toBitmap();
    ASSERT_EQ(fine->width(), 4);
    ASSERT_EQ(fine->height(), 2);
    EXPECT_EQ(fine->rgba(), picture.rgba) << "one pixel a cell";

    BitmapPtr coarse = picture.toBitmap(2);  // 2 × 2 pixel cells
    // The bitmap keeps the picture's size and a cell's average fills all its pixels, which is why
    // columns 0 and 1 match, as do 2 and 3.
    ASSERT_EQ(coarse->width(), 4);
    for (int y = 0; y < 2; ++y) {
        EXPECT_EQ(pixel(*coarse, 0, y), (std::vector<int>{255, 0, 0, 255}));
        EXPECT_EQ(pixel(*coarse, 1, y), (std::vector<int>{255, 0, 0, 255}));
        // The right cell holds three blue pixels and one green: green is 255 / 4 = 63.75, rounded
        // to 64, and blue 3 * 255 / 4 = 191.25, rounded to 191.
        EXPECT_EQ(pixel(*coarse, 2, y), (std::vector<int>{0, 64, 191, 255})) << "a quarter green";
        EXPECT_EQ(pixel(*coarse, 3, y), (std::vector<int>{0, 64, 191, 255}));
    }
    EXPECT_NE(fine->id(), coarse->id()) << "each bitmap is uploaded on its own";

    // A 3 by 3 picture needs 36 bytes and has none, so the result is an empty bitmap and not a
    // null pointer. The extra parentheses keep the commas in the braces from splitting the macro's
    // arguments.
    EXPECT_EQ((Picture{3, 3, {}}).toBitmap()->width(), 0) << "too few pixels for the size";
}

}  // namespace
}  // namespace ka
