# SDL2: window, events, renderer and audio device. No threads: the page runs on the browser's one.
KA_RECIPE_SOURCE=libsdl2
KA_RECIPE_VERSION_OF=libsdl2-dev
KA_RECIPE_DEPENDS=()

ka_recipe_build() {
  ka_cmake "$1" "$2" "$3" -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF -DSDL_THREADS=OFF
}
