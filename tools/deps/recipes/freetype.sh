# FreeType: glyphs for SDL2_ttf; the game's fonts need nothing but the TrueType outlines. Its gzip
# module uses our zlib: left to itself it compiles in a copy whose symbols clash with zlib's.
KA_RECIPE_SOURCE=freetype
KA_RECIPE_VERSION_OF=libfreetype-dev
KA_RECIPE_DEPENDS=(zlib)

ka_recipe_build() {
  ka_cmake "$1" "$2" "$3" -DFT_REQUIRE_ZLIB=ON -DFT_DISABLE_BZIP2=ON -DFT_DISABLE_PNG=ON \
    -DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_BROTLI=ON
}
