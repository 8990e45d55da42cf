/*
 * Shows how far a run has come by rewriting one terminal line. The constructor draws the empty
 * bar, advance counts one finished bout, and finish draws a last time and ends the line. When not
 * shown, it counts but prints nothing.
 */
#include "balance/ProgressBar.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

namespace ka::balance {
namespace {

constexpr int kWidth = 40;
constexpr auto kRedrawEvery = std::chrono::milliseconds(200);

}  // namespace

ProgressBar::ProgressBar(std::ostream& out, int total, bool shown)
    : out_(out), total_(total), shown_(shown), started_(std::chrono::steady_clock::now()), drawn_(started_) {
    if (shown_) draw();
}

void ProgressBar::advance() {
    ++done_;
    auto now = std::chrono::steady_clock::now();
    // Redraws are held to one per 200 ms, but the last bout is drawn at once.
    if (shown_ && (now - drawn_ >= kRedrawEvery || done_ == total_)) draw();
}

void ProgressBar::finish() {
    if (!shown_) return;
    draw();
    out_ << "\n" << std::flush;
}

std::string ProgressBar::clock(double seconds) {
    // Rounded to whole seconds first, so 59.6 gives "1:00" and not "0:60".
    long s = std::lround(std::max(0.0, seconds));
    char text[32];
    if (s >= 3600) {
        std::snprintf(text, sizeof text, "%ld:%02ld:%02ld", s / 3600, s / 60 % 60, s % 60);
    } else {
        std::snprintf(text, sizeof text, "%ld:%02ld", s / 60, s % 60);
    }
    return text;
}

void ProgressBar::draw() {
    auto now = std::chrono::steady_clock::now();
    drawn_ = now;
    double elapsed = std::chrono::duration<double>(now - started_).count();
    double share = total_ > 0 ? static_cast<double>(done_) / total_ : 1;
    int filled = static_cast<int>(share * kWidth);
    // 10 of 40 bouts done in 20 s leave 30 at 2 s each, shown as "1:00 left". There is no pace
    // before the first bout.
    std::string left = done_ > 0 ? clock(elapsed / done_ * (total_ - done_)) + " left" : "--:-- left";
    // The carriage return goes back to the line's start, and the closing spaces cover the tail of
    // a slightly longer earlier line.
    out_ << "\r[" << std::string(static_cast<std::size_t>(filled), '#')
         << std::string(static_cast<std::size_t>(kWidth - filled), '.') << "] " << done_ << "/" << total_ << " bouts "
         << static_cast<int>(share * 100) << "%  " << clock(elapsed) << " gone, " << left << "   " << std::flush;
}

}  // namespace ka::balance
