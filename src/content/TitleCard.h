#pragma once

namespace ka {

class Scene;
class Transform;

// The game's title card: a night-blue sky, the title and tagline and the crossed-sticks mark,
// which turns while the start takes long. The start-up scenes open on it.
namespace title_card {

// Builds the camera, the sky, the mark and a canvas with the title; returns the canvas.
Transform& build(Scene& scene);

}  // namespace title_card
}  // namespace ka
