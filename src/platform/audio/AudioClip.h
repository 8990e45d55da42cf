#pragma once
#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace ka {

// A sound: mono samples in -1..1 at kSampleRate. Each clip has its own serial number, by which
// a backend keeps the device copy it made of it.
// A clip may be made from a maker instead of samples: the maker runs once, the first time the
// samples are read (a backend that plays, a test), so a silent run never synthesises anything.
// A backend that must not wait for a maker keeps a weak handle to a shared clip and plays it once made.
class AudioClip : public std::enable_shared_from_this<AudioClip> {
public:
    static constexpr int kSampleRate = 44100;
    using Maker = std::function<std::vector<float>()>;

    AudioClip(std::string name, std::vector<float> samples);
    AudioClip(std::string name, Maker maker);

    // Kept for the whole run, even after the clip is gone: a record of what played can point at it.
    const std::string& name() const { return *name_; }
    // Runs the maker first when it has not run yet (safe from any thread: one run, others wait).
    const std::vector<float>& samples() const;
    float duration() const { return static_cast<float>(samples().size()) / kSampleRate; }
    std::uint64_t serial() const { return serial_; }
    // True once the samples exist (always, for a clip given its samples).
    bool made() const { return made_.load(std::memory_order_acquire); }

private:
    const std::string* name_;
    mutable Maker maker_;
    mutable std::once_flag once_;
    mutable std::vector<float> samples_;
    mutable std::atomic<bool> made_;
    std::uint64_t serial_;
};

using AudioClipPtr = std::shared_ptr<const AudioClip>;

}  // namespace ka
