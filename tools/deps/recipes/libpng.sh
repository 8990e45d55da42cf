# libpng: the screenshots' PNG writer, under SDL2_image.
KA_RECIPE_SOURCE=libpng1.6
KA_RECIPE_VERSION_OF=libpng-dev
KA_RECIPE_DEPENDS=(zlib)

ka_recipe_build() {
  ka_cmake "$1" "$2" "$3" -DPNG_SHARED=OFF -DPNG_STATIC=ON -DPNG_EXECUTABLES=OFF -DPNG_TESTS=OFF \
    -DPNG_HARDWARE_OPTIMIZATIONS=OFF -Dld-version-script=OFF
}
