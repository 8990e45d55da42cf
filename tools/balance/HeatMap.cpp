/*
 * Lays the win matrix out as a grid of squares and saves it as a picture. The number of weapons
 * sets the cell size, and from that follow the grid, the canvas and the text sizes. Titles, column
 * names, rows of cells, footnote and colour scale are then drawn on one canvas, which is saved
 * last; its success is the return value.
 */
#include "balance/HeatMap.h"

#include <algorithm>
#include <cmath>
#include "balance/BalanceCsv.h"
#include "balance/ChartCanvas.h"
#include "balance/ChartStyle.h"
#include "balance/WinMatrix.h"

namespace ka::balance {
namespace {

// Margins around the grid in pixels: row names stand in the left one, the titles and column names
// in the top one, the colour scale in the right one and the footnote in the bottom one.
constexpr float kLeft = 200;
constexpr float kTop = 170;
constexpr float kRight = 150;
constexpr float kBottom = 70;
// Column names take turns on three lines so that long names fit over narrow columns.
constexpr int kNameLines = 3;
constexpr float kNameLineHeight = 19;
constexpr float kScaleWidth = 26;
constexpr int kScaleSteps = 60;
// Room for the title over a small matrix.
constexpr int kLeastWidth = 1000;

// 30 weapons get 35 pixels each; 10 would get 105 and are held to 64, 50 would get 21 and are
// raised to 24.
float cellSize(std::size_t weapons) { return std::clamp(1050.0f / static_cast<float>(weapons), 24.0f, 64.0f); }

void drawScale(ChartCanvas& canvas, float x, float top, float height) {
    for (int i = 0; i < kScaleSteps; ++i) {
        // Each strip takes the share at its middle, from about 0.99 at the top to 0.01 at the
        // bottom. The extra pixel of height makes strips overlap, so no page colour shows between
        // them.
        double share = 1 - (i + 0.5) / kScaleSteps;
        canvas.box({x, top + height * i / kScaleSteps}, {kScaleWidth, height / kScaleSteps + 1},
                   ChartStyle::scale(share));
    }
    for (int tick = 0; tick <= 4; ++tick) {
        float y = top + height * (1 - tick / 4.0f);
        canvas.line({x + kScaleWidth, y}, {x + kScaleWidth + 6, y}, 1.5f, ChartStyle::kText);
        canvas.text(std::to_string(tick * 25) + " %", {x + kScaleWidth + 10, y}, 14, ChartStyle::kText,
                    TextAlign::Left);
    }
    canvas.text("row wins", {x + kScaleWidth / 2, top - 16}, 13, ChartStyle::kFaintText);
}

}  // namespace

bool HeatMap::write(const WinMatrix& matrix, const std::string& caption, const std::filesystem::path& file,
                    const std::filesystem::path& dataDir) {
    const auto& weapons = matrix.weapons();
    float cell = cellSize(weapons.size());
    float grid = cell * static_cast<float>(weapons.size());
    // 30 weapons make a grid of 1050 and a width of 1400; 10 weapons need only 990 and get the
    // least width.
    int width = std::max(kLeastWidth, static_cast<int>(kLeft + grid + kRight));
    int height = static_cast<int>(kTop + grid + kBottom);
    ChartCanvas canvas(width, height, ChartStyle::kPage);

    canvas.text("Win rate of the row weapon against the column weapon", {kLeft, 26}, 22, ChartStyle::kText,
                TextAlign::Left, true);
    canvas.text(caption, {kLeft, 54}, 14, ChartStyle::kFaintText, TextAlign::Left);

    float nameSize = std::min(13.0f, cell * 0.5f);
    for (std::size_t c = 0; c < weapons.size(); ++c) {
        float x = kLeft + cell * (static_cast<float>(c) + 0.5f);
        // Columns 0, 1 and 2 put their names at y = 118, 137 and 156, and column 3 starts again at
        // 118. A thin line leads from each name down to its column.
        float y = kTop - 14 - kNameLineHeight * static_cast<float>(kNameLines - 1 - static_cast<int>(c) % kNameLines);
        canvas.line({x, y + 8}, {x, kTop - 2}, 1, ChartStyle::kGrid);
        canvas.text(BalanceCsv::weaponName(weapons[c]), {x, y}, nameSize, ChartStyle::kText);
    }
    for (std::size_t r = 0; r < weapons.size(); ++r) {
        float y = kTop + cell * static_cast<float>(r);
        canvas.text(BalanceCsv::weaponName(weapons[r]), {kLeft - 10, y + cell / 2}, nameSize + 1, ChartStyle::kText,
                    TextAlign::Right);
        for (std::size_t c = 0; c < weapons.size(); ++c) {
            float x = kLeft + cell * static_cast<float>(c);
            std::optional<double> rate = matrix.cell(weapons[r], weapons[c]).rowRate();
            Color colour = rate ? ChartStyle::scale(*rate) : ChartStyle::kEmpty;
            // One pixel is left free on each side, so neighbouring squares stand two pixels apart.
            canvas.box({x + 1, y + 1}, {cell - 2, cell - 2}, colour);
            // A cell without bouts keeps the empty colour and gets no number, as off the diagonal
            // in a same-weapon run.
            if (!rate) continue;
            Color ink = ChartStyle::wantsDarkText(colour) ? ChartStyle::kDarkText : ChartStyle::kText;
            canvas.text(std::to_string(static_cast<int>(std::lround(*rate * 100))), {x + cell / 2, y + cell / 2},
                        cell * 0.36f, ink);
        }
    }
    canvas.text("rows: the weapon whose wins are counted  ·  columns: its opponent  ·  a draw counts half",
                {kLeft, kTop + grid + 30}, 14, ChartStyle::kFaintText, TextAlign::Left);
    drawScale(canvas, kLeft + grid + 30, kTop + 20, std::min(grid - 40, 420.0f));
    return canvas.savePng(file, dataDir);
}

}  // namespace ka::balance
