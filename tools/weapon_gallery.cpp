// Screenshots of the thirty weapons, each held by a fighter, one picture per side.
//   weapon_gallery OUT_FOLDER [steps]
#include <cstdio>
#include <cstdlib>
#include <string>
#include "content/weapons/WeaponGallery.h"
#include "platform/Engine.h"
#include "platform/Scene.h"
#include "platform/SceneRegistry.h"
#include "platform/render/Screenshot.h"

int main(int argc, char** argv) {
    using namespace ka;
    if (argc < 2) {
        std::fprintf(stderr, "usage: weapon_gallery OUT_FOLDER [steps]\n");
        return 2;
    }
    const std::string out = argv[1];
    const int steps = argc > 2 ? std::atoi(argv[2]) : 1;
    for (bool red : {false, true}) {
        // Each side gets its own registry and engine, so nothing in them carries over from the
        // blue picture to the red. The registry is declared first and so destroyed last: the
        // engine is handed its address.
        SceneRegistry scenes;
        scenes.add("WeaponGallery", 0, [red](Scene& scene) { buildWeaponGallery(scene, red); });
        Engine engine({.seed = 1, .dataDir = "/tmp/knockabout-weapon-gallery", .scenes = &scenes});
        engine.loadSceneNow("WeaponGallery");
        engine.runSteps(steps);
        std::string file = out + (red ? "/weapons-red.png" : "/weapons-blue.png");
        // The first picture that cannot be written ends the run with status 1; if that is the blue
        // one, the red is not tried.
        if (!writeScreenshot(engine, file)) return 1;
        std::printf("%s\n", file.c_str());
    }
    return 0;
}
