#include "platform/render/Screenshot.h"

#include "platform/Log.h"

namespace ka {

bool writeScreenshot(Engine&, const std::filesystem::path& file, int, int) {
    Log::error("Screenshot " + file.string() + " not written: no offscreen renderer");
    return false;
}

}  // namespace ka
