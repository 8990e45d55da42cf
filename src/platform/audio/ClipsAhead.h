#pragma once
#include "platform/audio/AudioClip.h"

namespace ka {

// Clips made from makers (synthesised sounds, the music) are made on first read. With a sound
// device open, that read would fall in a frame; so once start() has been called, every clip
// offered (before or after) is made ahead on one background thread, and the first play finds it
// ready. Without a device (headless runs, tests) nothing is made until something reads it.
class ClipsAhead {
public:
    static void start();
    static void offer(const AudioClipPtr& clip);
    // Makes the clip before every other waiting one, as something is about to play it; false when
    // no background thread will make it.
    static bool hurry(const AudioClipPtr& clip);
};

}  // namespace ka
