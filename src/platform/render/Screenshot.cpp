/*
 * Builds a temporary offscreen target of the requested size with fonts chosen by the engine's
 * settings, renders the scene into it once and passes on the result of saving the PNG.
 */
#include "platform/render/Screenshot.h"

#include "platform/Engine.h"
#include "platform/render/OffscreenTarget.h"

namespace ka {

bool writeScreenshot(Engine& engine, const std::filesystem::path& file, int width, int height) {
    OffscreenTarget target(width, height, FontPaths::fromSettings(engine.settings(), engine.fontDir()));
    target.render(engine.scene());
    return target.savePng(file);
}

}  // namespace ka
