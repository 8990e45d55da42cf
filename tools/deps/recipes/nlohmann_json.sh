# nlohmann-json: headers only; installed for its CMake package.
KA_RECIPE_SOURCE=nlohmann-json3
KA_RECIPE_VERSION_OF=nlohmann-json3-dev
KA_RECIPE_DEPENDS=()

ka_recipe_build() {
  ka_cmake "$1" "$2" "$3" -DJSON_BuildTests=OFF -DJSON_Install=ON
}
