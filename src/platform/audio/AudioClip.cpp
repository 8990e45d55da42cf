/*
 * Holds a clip's samples, given up front or made on first read, under an interned name and a
 * serial number from a shared counter.
 */
#include "platform/audio/AudioClip.h"

#include <atomic>
#include <set>

namespace ka {
namespace {

std::atomic<std::uint64_t> gNextSerial{1};

// Each distinct clip name once a run: a few hundred short strings.
const std::string* interned(std::string name) {
    static std::mutex guard;
    static std::set<std::string, std::less<>> names;
    std::lock_guard lock(guard);
    // Set nodes never move, so the pointer stays valid as names are added.
    return &*names.insert(std::move(name)).first;
}

}  // namespace

AudioClip::AudioClip(std::string name, std::vector<float> samples)
    : name_(interned(std::move(name))), samples_(std::move(samples)), made_(true), serial_(gNextSerial++) {}

AudioClip::AudioClip(std::string name, Maker maker)
    : name_(interned(std::move(name))), maker_(std::move(maker)), made_(false), serial_(gNextSerial++) {}

const std::vector<float>& AudioClip::samples() const {
    if (!made()) {
        std::call_once(once_, [this] {
            samples_ = maker_();
            maker_ = nullptr;
            // The release pairs with the acquire in made(): a thread that sees true also sees the
            // finished samples_.
            made_.store(true, std::memory_order_release);
        });
    }
    return samples_;
}

}  // namespace ka
