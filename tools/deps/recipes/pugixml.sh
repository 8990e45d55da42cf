# pugixml: the string tables and the level document.
KA_RECIPE_SOURCE=pugixml
KA_RECIPE_VERSION_OF=libpugixml-dev
KA_RECIPE_DEPENDS=()

ka_recipe_build() {
  ka_cmake "$1" "$2" "$3" -DPUGIXML_BUILD_TESTS=OFF
}
