# ENet: the online play's transport. Its CMake build makes the library and installs nothing, so
# the library, its headers and the pkg-config file the game looks for are put in place here.
KA_RECIPE_SOURCE=enet
KA_RECIPE_VERSION_OF=libenet-dev
KA_RECIPE_DEPENDS=()

ka_recipe_build() {
  ka_cmake "$1" "$2" "$3"
  mkdir -p "$3/lib/pkgconfig" "$3/include"
  cp "$2/libenet.a" "$3/lib/"
  cp -r "$1/include/enet" "$3/include/"
  printf '%s\n' "prefix=$3" "libdir=\${prefix}/lib" "includedir=\${prefix}/include" "" "Name: libenet" \
    "Description: Low-latency UDP networking library supporting optional reliability" "Version: 1.3.17" \
    "Libs: -L\${libdir} -lenet" "Cflags: -I\${includedir}" > "$3/lib/pkgconfig/libenet.pc"
}
