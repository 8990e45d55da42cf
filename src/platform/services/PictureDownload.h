#pragma once
#include <functional>
#include <optional>
#include "platform/services/Picture.h"

namespace ka {

// One picture fetch in flight. The services finish it on the main loop; a routine waits for
// finished() and then reads picture(), which stays empty when the fetch failed. A picture at hand
// may be finished undecoded: it is decoded at the first picture(), so one never shown costs nothing.
class PictureDownload {
public:
    bool finished() const { return finished_; }
    const std::optional<Picture>& picture() const {
        if (decode_) {
            picture_ = decode_();
            decode_ = nullptr;
        }
        return picture_;
    }

    void finish(std::optional<Picture> picture) {
        picture_ = std::move(picture);
        finished_ = true;
    }
    void finishUndecoded(std::function<std::optional<Picture>()> decode) {
        decode_ = std::move(decode);
        finished_ = true;
    }

private:
    bool finished_ = false;
    mutable std::optional<Picture> picture_;
    mutable std::function<std::optional<Picture>()> decode_;
};

}  // namespace ka
