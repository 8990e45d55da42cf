#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace ka {

// A sound: mono samples in -1..1 at kSampleRate. Each clip has its own serial number, by which
// a backend keeps the device copy it made of it.
class AudioClip {
public:
    static constexpr int kSampleRate = 44100;

    AudioClip(std::string name, std::vector<float> samples);

    const std::string& name() const { return name_; }
    const std::vector<float>& samples() const { return samples_; }
    float duration() const { return static_cast<float>(samples_.size()) / kSampleRate; }
    std::uint64_t serial() const { return serial_; }

private:
    std::string name_;
    std::vector<float> samples_;
    std::uint64_t serial_;
};

using AudioClipPtr = std::shared_ptr<const AudioClip>;

}  // namespace ka
