# SDL2_ttf: text, through FreeType without HarfBuzz.
KA_RECIPE_SOURCE=libsdl2-ttf
KA_RECIPE_VERSION_OF=libsdl2-ttf-dev
KA_RECIPE_DEPENDS=(sdl2 freetype)

ka_recipe_build() {
  ka_cmake "$1" "$2" "$3" -DSDL2TTF_SAMPLES=OFF -DSDL2TTF_VENDORED=OFF -DSDL2TTF_HARFBUZZ=OFF
}
