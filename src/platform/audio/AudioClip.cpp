#include "platform/audio/AudioClip.h"

#include <atomic>

namespace ka {
namespace {
std::atomic<std::uint64_t> gNextSerial{1};
}

AudioClip::AudioClip(std::string name, std::vector<float> samples)
    : name_(std::move(name)), samples_(std::move(samples)), made_(true), serial_(gNextSerial++) {}

AudioClip::AudioClip(std::string name, Maker maker)
    : name_(std::move(name)), maker_(std::move(maker)), made_(false), serial_(gNextSerial++) {}

const std::vector<float>& AudioClip::samples() const {
    if (!made()) {
        std::call_once(once_, [this] {
            samples_ = maker_();
            maker_ = nullptr;
            made_.store(true, std::memory_order_release);
        });
    }
    return samples_;
}

}  // namespace ka
