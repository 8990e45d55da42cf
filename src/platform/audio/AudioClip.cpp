#include "platform/audio/AudioClip.h"

#include <atomic>

namespace ka {
namespace {
std::atomic<std::uint64_t> gNextSerial{1};
}

AudioClip::AudioClip(std::string name, std::vector<float> samples)
    : name_(std::move(name)), samples_(std::move(samples)), serial_(gNextSerial++) {}

}  // namespace ka
