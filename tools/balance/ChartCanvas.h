#pragma once
#include <filesystem>
#include <string>
#include <vector>
#include "platform/Math.h"
#include "platform/render/Painter.h"
#include "platform/render/Sprite.h"

namespace ka::balance {

// A picture drawn with the game's own renderer and fonts: boxes, lines and text placed in pixels
// from the top left corner, then rendered as a scene on the offscreen surface and saved as PNG.
class ChartCanvas {
public:
    ChartCanvas(int width, int height, Color background);

    int width() const { return width_; }
    int height() const { return height_; }

    void box(Vec2 topLeft, Vec2 size, Color color);
    void line(Vec2 from, Vec2 to, float thickness, Color color);
    // The text's box is centred vertically on at.y and aligned on at.x.
    void text(std::string text, Vec2 at, float sizePixels, Color color, TextAlign align = TextAlign::Center,
              bool bold = false);

    // dataDir is the scratch folder of the engine that renders it. False (and a log line) when
    // the file could not be written.
    bool savePng(const std::filesystem::path& file, const std::filesystem::path& dataDir) const;

private:
    struct Label {
        std::string text;
        Vec2 at;
        float size;
        Color color;
        TextAlign align;
        bool bold;
    };
    Vec2 world(Vec2 topLeft) const { return {topLeft.x, static_cast<float>(height_) - topLeft.y}; }

    int width_;
    int height_;
    Color background_;
    Sprite shapes_;
    std::vector<Label> labels_;
};

}  // namespace ka::balance
