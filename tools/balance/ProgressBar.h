#pragma once
#include <chrono>
#include <ostream>

namespace ka::balance {

// One line on a terminal, redrawn in place: a bar, the count done, and the time left at the
// pace so far.
class ProgressBar {
public:
    ProgressBar(std::ostream& out, int total, bool shown);

    void advance();
    // The last drawing, and the line ended.
    void finish();

    // "1:05" or "12:40:03".
    static std::string clock(double seconds);

private:
    void draw();

    std::ostream& out_;
    int total_;
    int done_ = 0;
    bool shown_;
    std::chrono::steady_clock::time_point started_;
    std::chrono::steady_clock::time_point drawn_;
};

}  // namespace ka::balance
