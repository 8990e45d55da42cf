# zlib: PNG's compression. Its own configure: Debian's source drops the files its CMake build lists.
KA_RECIPE_SOURCE=zlib
KA_RECIPE_VERSION_OF=zlib1g-dev
KA_RECIPE_DEPENDS=()

ka_recipe_build() {
  ka_configure "$1" "$3" --static
}
