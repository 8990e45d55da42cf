# SDL2_image: PNG pictures in and screenshots out, through libpng; every other format off.
KA_RECIPE_SOURCE=libsdl2-image
KA_RECIPE_VERSION_OF=libsdl2-image-dev
KA_RECIPE_DEPENDS=(sdl2 libpng zlib)

ka_recipe_build() {
  local off=() format
  for format in AVIF BMP GIF JPG JXL LBM PCX PNM QOI SVG TGA TIF WEBP XCF XPM XV; do off+=("-DSDL2IMAGE_$format=OFF"); done
  ka_cmake "$1" "$2" "$3" -DSDL2IMAGE_SAMPLES=OFF -DSDL2IMAGE_VENDORED=OFF -DSDL2IMAGE_DEPS_SHARED=OFF \
    -DSDL2IMAGE_BACKEND_STB=OFF -DSDL2IMAGE_PNG=ON -DSDL2IMAGE_PNG_SAVE=ON "${off[@]}"
}
