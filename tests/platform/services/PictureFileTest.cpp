/*
 * Feeds small handmade files to the picture reader and checks that each is refused with one exact
 * log line, then reads a real picture from the assets. The handmade files hold at most a header,
 * so the size messages can only come from the header's own numbers.
 */
#include "platform/services/PictureFile.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>
#include "platform/Assets.h"
#include "platform/Log.h"

namespace ka {
namespace {

// PNG stores its numbers highest byte first: 4097 becomes 00 00 10 01.
std::string bigEndian(std::uint32_t v) {
    return {static_cast<char>(v >> 24), static_cast<char>(v >> 16), static_cast<char>(v >> 8), static_cast<char>(v)};
}

// The start of a PNG file claiming this size, with nothing of the picture behind it.
std::string pngHeader(std::uint32_t width, std::uint32_t height) {
    // IHDR's length of 13 is two sizes of four bytes plus five more bytes. Those five contain
    // zeros, so the string needs its explicit length or it would end at the first. The checksums
    // are simply zero.
    return std::string("\x89PNG\r\n\x1a\n", 8) + bigEndian(13) + "IHDR" + bigEndian(width) + bigEndian(height) +
           std::string("\x01\x00\x00\x00\x00", 5) + bigEndian(0) + bigEndian(0) + "IEND" + bigEndian(0);
}

// The size is read from the header before anything is decoded: a 109 KB file describing a
// 30,000 x 30,000 picture took 4.4 GB when it was decoded first.
TEST(PictureFileTest, TheSizeIsCheckedBeforeTheDecoding) {
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("knockabout-pictures-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    struct Case {
        const char* what;
        std::string bytes;
        std::string problem;
    };
    // The 16 x 16 header passes the size check and fails only in decoding, hence its different
    // message. The cut one ends at 8 + 4 + 4 + 4 = 20 bytes, after the width and before the
    // height. The side of 2^32 - 1 must be printed unsigned, not as -1.
    const Case cases[] = {
        {"a huge picture", pngHeader(30000, 30000), "30000 x 30000 pixels, more than 4096 a side"},
        {"one side too long", pngHeader(4097, 1), "4097 x 1 pixels, more than 4096 a side"},
        {"a side of 2^32 - 1", pngHeader(0xffffffff, 2), "4294967295 x 2 pixels, more than 4096 a side"},
        {"no pixels", pngHeader(0, 16), "not a PNG picture"},
        {"a header and nothing behind it", pngHeader(16, 16), "not a picture"},
        {"another format", "GIF89a\x10\x00\x10\x00", "not a PNG picture"},
        {"a cut header", pngHeader(16, 16).substr(0, 20), "not a PNG picture"},
    };
    Log::setEcho(false);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::filesystem::path file = folder / "picture.png";
        // The temporary stream closes at the end of this statement, so the bytes are on file
        // before read() opens it.
        std::ofstream(file, std::ios::binary) << c.bytes;
        Log::clear();
        EXPECT_FALSE(PictureFile::read(file));
        ASSERT_EQ(Log::count(), 1u);
        EXPECT_EQ(Log::lines()[0].text, "Picture " + file.string() + " not read: " + c.problem);
    }
    Log::setEcho(true);
    std::filesystem::remove_all(folder);

    std::optional<Picture> icon = PictureFile::read(Assets::path("publisher/plane_icon.png"));
    ASSERT_TRUE(icon);
    EXPECT_GT(icon->width, 0);
    // Four bytes a pixel with no padding between rows; the cast makes the whole product size_t.
    EXPECT_EQ(icon->rgba.size(), static_cast<size_t>(icon->width) * icon->height * 4);
}

}  // namespace
}  // namespace ka
