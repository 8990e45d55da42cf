#pragma once
#include <optional>
#include "platform/services/Picture.h"

namespace ka {

// One picture fetch in flight. The services finish it on the main loop; a routine waits for
// finished() and then reads picture(), which stays empty when the fetch failed.
class PictureDownload {
public:
    bool finished() const { return finished_; }
    const std::optional<Picture>& picture() const { return picture_; }

    void finish(std::optional<Picture> picture) {
        picture_ = std::move(picture);
        finished_ = true;
    }

private:
    bool finished_ = false;
    std::optional<Picture> picture_;
};

}  // namespace ka
