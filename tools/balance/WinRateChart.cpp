/*
 * Draws one horizontal bar for each weapon that met another weapon in the run and saves the
 * picture as a PNG. The lines come from the matrix, are filtered and sorted, and their number then
 * sets the canvas height, so this has to happen before the canvas exists. One mapping from share
 * to x places the band, grid, bars and whiskers, which keeps them aligned.
 */
#include "balance/WinRateChart.h"

#include <algorithm>
#include <cstdio>
#include "balance/BalanceCsv.h"
#include "balance/BalanceSummary.h"
#include "balance/ChartCanvas.h"
#include "balance/ChartStyle.h"
#include "balance/WinMatrix.h"

namespace ka::balance {
namespace {

// In pixels: the left margin holds the weapon names and the right one the percentages, so the
// picture is 200 + 720 + 110 = 1030 wide.
constexpr float kLeft = 200;
constexpr float kTop = 110;
constexpr float kBarsWidth = 720;
constexpr float kRight = 110;
constexpr float kBottom = 60;
constexpr float kRow = 26;
constexpr float kBarHeight = 16;

std::string percent(double share) {
    char text[16];
    std::snprintf(text, sizeof text, "%.1f %%", share * 100);
    return text;
}

}  // namespace

bool WinRateChart::write(const WinMatrix& matrix, const std::string& caption, const std::filesystem::path& file,
                         const std::filesystem::path& dataDir) {
    std::vector<WinMatrix::WeaponLine> lines = matrix.againstTheField();
    // A weapon without bouts has no rate to plot; dropping it here also keeps it out of the
    // height.
    std::erase_if(lines, [](const WinMatrix::WeaponLine& w) { return w.bouts == 0; });
    std::sort(lines.begin(), lines.end(), [](const auto& a, const auto& b) { return a.winRate.value > b.winRate.value; });
    // At least one row, so an empty matrix still gives a canvas 110 + 26 + 60 = 196 high.
    float bars = kRow * static_cast<float>(std::max<std::size_t>(lines.size(), 1));
    ChartCanvas canvas(static_cast<int>(kLeft + kBarsWidth + kRight), static_cast<int>(kTop + bars + kBottom),
                       ChartStyle::kPage);
    // A share of 0.5 lands at 200 + 720 * 0.5 = 560.
    auto xOf = [](double share) { return kLeft + kBarsWidth * static_cast<float>(share); };

    canvas.text("Win rate against the field", {kLeft, 28}, 22, ChartStyle::kText, TextAlign::Left, true);
    canvas.text(caption, {kLeft, 56}, 14, ChartStyle::kFaintText, TextAlign::Left);

    // The band goes down first so that the grid and bars are drawn over it.
    float low = xOf(BalanceSummary::kLowBand), high = xOf(BalanceSummary::kHighBand);
    canvas.box({low, kTop - 6}, {high - low, bars + 6}, ChartStyle::kBand);
    for (int tick = 0; tick <= 4; ++tick) {
        float x = xOf(tick / 4.0);
        canvas.line({x, kTop - 6}, {x, kTop + bars}, tick == 2 ? 2.0f : 1.0f, ChartStyle::kGrid);
        canvas.text(std::to_string(tick * 25) + " %", {x, kTop + bars + 16}, 13, ChartStyle::kFaintText);
    }
    canvas.text("35-65 %", {(low + high) / 2, kTop - 18}, 13, ChartStyle::kFaintText);

    for (std::size_t i = 0; i < lines.size(); ++i) {
        const WinMatrix::WeaponLine& w = lines[i];
        // The middle of the row: the first bar is centred at 110 + 13 = 123, the second at 149.
        float centre = kTop + kRow * (static_cast<float>(i) + 0.5f);
        canvas.text(BalanceCsv::weaponName(w.weapon), {kLeft - 10, centre}, 14, ChartStyle::kText, TextAlign::Right);
        canvas.box({kLeft, centre - kBarHeight / 2}, {xOf(w.winRate.value) - kLeft, kBarHeight},
                   ChartStyle::scale(w.winRate.value));
        float from = xOf(w.winRate.low), to = xOf(w.winRate.high);
        canvas.line({from, centre}, {to, centre}, 2, ChartStyle::kText);
        canvas.line({from, centre - 5}, {from, centre + 5}, 2, ChartStyle::kText);
        canvas.line({to, centre - 5}, {to, centre + 5}, 2, ChartStyle::kText);
        canvas.text(percent(w.winRate.value), {xOf(1) + 10, centre}, 13, ChartStyle::kText, TextAlign::Left);
    }
    canvas.text("bars: wins against every other weapon (a draw counts half)  ·  whiskers: 95 % interval",
                {kLeft, kTop + bars + 40}, 13, ChartStyle::kFaintText, TextAlign::Left);
    return canvas.savePng(file, dataDir);
}

}  // namespace ka::balance
