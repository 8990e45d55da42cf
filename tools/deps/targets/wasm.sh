# WebAssembly through Debian's emscripten (3.1.6). Its ports download from the internet and are never
# used: every library comes from a recipe here. Debian freezes emscripten's system-library cache, so
# nothing may ask it for a library variant it does not ship (pthreads among them).
KA_TARGET_PACKAGES=(emscripten)
KA_TARGET_RECIPES=(box2d sdl2 sdl2_ttf sdl2_image sdl2_mixer pugixml nlohmann_json enet libwebsockets)
KA_TARGET_CMAKE_WRAPPER=(emcmake)
KA_TARGET_CONFIGURE_WRAPPER=(emconfigure)
KA_TARGET_MAKE_WRAPPER=(emmake)
KA_TARGET_CMAKE_ARGS=()
# emscripten's tools run on node and need Debian's node modules.
export NODE_PATH=/usr/share/nodejs

# The tool chain's version: part of every cache key.
ka_target_identity() { emcc --version | head -n 1; }

# emscripten's tool chain looks for packages only under CMAKE_FIND_ROOT_PATH.
ka_target_find_argument() { (IFS=';'; echo "-DCMAKE_FIND_ROOT_PATH=$*"); }
