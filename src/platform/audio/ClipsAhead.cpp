/*
 * Runs one background thread that makes clips before they are played. Clips offered before start()
 * collect in offered_; start() launches the thread and moves them to queue_, which later offers
 * join directly, hurried ones at the front. One mutex guards the lists and flags, and the
 * destructor of the single static worker stops and joins the thread.
 */
#include "platform/audio/ClipsAhead.h"

#include <condition_variable>
#include <deque>
#include <mutex>
#include <string>
#include <system_error>
#include <thread>
#include <vector>
#include "platform/Log.h"

namespace ka {
namespace {

class Worker {
public:
    ~Worker() {
        {
            std::lock_guard lock(mutex_);
            stopping_ = true;
        }
        wake_.notify_all();
        // A clip being made is finished first; those still queued are left unmade.
        if (thread_.joinable()) thread_.join();
    }

    void start() {
        std::lock_guard lock(mutex_);
        if (thread_.joinable() || unavailable_) return;
        try {
            thread_ = std::thread([this] { run(); });
        } catch (const std::system_error& e) {
            // No threads here (a browser page without them): clips are made on first play.
            Log::info(std::string("Clips are made on first play: no thread for them (") + e.what() + ")");
            offered_.clear();
            // Final: later start() calls return early, and offer() answers false for unmade clips.
            unavailable_ = true;
            return;
        }
        // The new thread needs the mutex held here, so it first looks at the queue once it is
        // filled.
        for (AudioClipPtr& clip : offered_) queue_.push_back(std::move(clip));
        offered_.clear();
    }

    // False when no thread will make the clip.
    bool offer(const AudioClipPtr& clip, bool first) {
        if (!clip || clip->made()) return true;
        {
            std::lock_guard lock(mutex_);
            if (unavailable_) return false;
            if (!thread_.joinable()) {
                offered_.push_back(clip);
            } else if (first) {
                // A clip offered earlier may now be queued twice; the later turn finds its samples
                // already made.
                queue_.push_front(clip);
            } else {
                queue_.push_back(clip);
            }
        }
        wake_.notify_one();
        return true;
    }

private:
    void run() {
        std::unique_lock lock(mutex_);
        while (true) {
            wake_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
            if (stopping_) return;
            AudioClipPtr clip = std::move(queue_.front());
            queue_.pop_front();
            // Making a clip can take long, and an offer from a frame would wait for it if the lock
            // were held.
            lock.unlock();
            clip->samples();
            lock.lock();
        }
    }

    std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<AudioClipPtr> queue_;
    std::vector<AudioClipPtr> offered_;
    std::thread thread_;
    bool stopping_ = false;
    bool unavailable_ = false;
};

Worker& worker() {
    static Worker w;
    return w;
}

}  // namespace

void ClipsAhead::start() { worker().start(); }

void ClipsAhead::offer(const AudioClipPtr& clip) { worker().offer(clip, false); }

bool ClipsAhead::hurry(const AudioClipPtr& clip) { return worker().offer(clip, true); }

}  // namespace ka
