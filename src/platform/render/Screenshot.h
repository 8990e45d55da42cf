#pragma once
#include <filesystem>

namespace ka {

class Engine;

// Renders the current frame of the engine's scene on the offscreen software surface and writes
// it as PNG. False (and a log line) when it could not be written.
bool writeScreenshot(Engine& engine, const std::filesystem::path& file, int width = 1280, int height = 720);

}  // namespace ka
