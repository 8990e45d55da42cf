#pragma once

namespace ka {

// The game's scenes, settable fields and report sections, registered once into the game's own
// registries: the game and the tools that run it headless start the same game.
class GameRegistries {
public:
    static void registerAll();
};

}  // namespace ka
