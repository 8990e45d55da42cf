#pragma once
#include <string>
#include <vector>

namespace ka {

// Collects frame times (seconds) for a fixed number of frames and summarises them.
class FrameStats {
public:
    explicit FrameStats(int frames);

    void record(double seconds);
    bool complete() const { return static_cast<int>(times_.size()) >= frames_; }
    // "frames N  average A ms  median M ms  95th percentile P ms  worst W ms  first F ms".
    std::string summary() const;

private:
    int frames_;
    std::vector<double> times_;
};

}  // namespace ka
