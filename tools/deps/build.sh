#!/usr/bin/env bash
# Builds the game's libraries for one target from Debian 12's own source packages, each at the
# version the desktop build uses, and prints the install folders (joined by ';') on standard output.
#   tools/deps/build.sh TARGET [RECIPE...]
# TARGET names a file in tools/deps/targets/ (the tool chain); each RECIPE a file in
# tools/deps/recipes/ (how one library is configured). Without recipes the target's own list is built.
# Builds are cached outside the clone, in KA_DEPS_CACHE (default
# ${XDG_CACHE_HOME:-$HOME/.cache}/knockabout/deps), one folder per target, recipe, Debian version and
# a hash of everything that shapes the result (the recipe, its patches, the target's tool chain and
# flags, the dependencies), so CI reuses them and a changed recipe rebuilds only what it touches.
# A recipe file sets KA_RECIPE_SOURCE (the Debian source package), KA_RECIPE_VERSION_OF (the desktop's
# binary package whose version is built), KA_RECIPE_DEPENDS (recipes it builds against) and defines
# ka_recipe_build SOURCE_DIR BUILD_DIR PREFIX. Patches in tools/deps/patches/RECIPE/*.patch are
# applied (-p1) over Debian's own.
set -euo pipefail
deps_dir=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$deps_dir/../.." && pwd)

target=${1:-}
[ -n "$target" ] && [ -f "$deps_dir/targets/$target.sh" ] || {
  echo "usage: tools/deps/build.sh TARGET [RECIPE...]; targets: $(cd "$deps_dir/targets" && ls | sed 's/\.sh$//' | tr '\n' ' ')" >&2
  exit 2
}
shift

source "$root/tools/setup.sh"
source "$deps_dir/targets/$target.sh"
ka_install_packages dpkg-dev cmake ninja-build "${KA_TARGET_PACKAGES[@]}" >&2
ka_enable_source_packages >&2

cache=${KA_DEPS_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/knockabout/deps}
jobs=${KA_DEPS_JOBS:-$(nproc)}
mkdir -p "$cache/sources" "$cache/$target"
exec 9>"$cache/$target.lock"
flock 9

[ $# -eq 0 ] && set -- "${KA_TARGET_RECIPES[@]}"

log() { echo "deps[$target]: $*" >&2; }


# The source version to build for a desktop binary package: the installed one's when Debian still
# serves it, else the newest source Debian serves (a fresh machine installs that one).
source_version_of() {
  local binary=$1 source=$2 installed served
  # One line per installed architecture; they share the version.
  installed=$(dpkg-query -W -f='${source:Version}\n' "$binary" 2>/dev/null | head -n 1 || true)
  served=$(apt-cache showsrc "$source" 2>/dev/null | sed -n 's/^Version: //p' | sort -u)
  [ -n "$served" ] || { echo "error: Debian serves no source package $source (deb-src lines?)" >&2; exit 1; }
  if [ -n "$installed" ] && grep -qxF "$installed" <<<"$served"; then echo "$installed"; return; fi
  local newest="" version
  for version in $served; do
    if [ -z "$newest" ] || dpkg --compare-versions "$version" gt "$newest"; then newest=$version; fi
  done
  [ -z "$installed" ] || log "$binary $installed is no longer served; building $source $newest"
  echo "$newest"
}

# Downloads (once) and unpacks Debian's source package with its patches applied into $3.
unpack_source() {
  local package=$1 version=$2 into=$3
  local store="$cache/sources/${package}_${version#*:}"
  if [ ! -f "$store/.complete" ]; then
    rm -rf "$store" && mkdir -p "$store"
    # As root, apt fetches as root into a folder its own user cannot enter; say so, not warn.
    local sandbox=()
    [ "$(id -u)" -ne 0 ] || sandbox=(-o APT::Sandbox::User=root)
    (cd "$store" && apt-get source "${sandbox[@]}" --download-only -qq "$package=$version" >&2)
    touch "$store/.complete"
  fi
  dpkg-source --no-check -x "$store"/*.dsc "$into" >/dev/null
}

# Configures, builds and installs a CMake project for the target against the recipe's dependencies.
#   ka_cmake SOURCE_DIR BUILD_DIR PREFIX [CMAKE_ARGS...]
ka_cmake() {
  local source_dir=$1 build_dir=$2 prefix=$3
  shift 3
  local find=()
  [ ${#dependency_prefixes[@]} -eq 0 ] || find=("$(ka_target_find_argument "${dependency_prefixes[@]}")")
  "${KA_TARGET_CMAKE_WRAPPER[@]}" cmake -S "$source_dir" -B "$build_dir" -G Ninja -Wno-dev \
    -DCMAKE_BUILD_TYPE="${KA_TARGET_BUILD_TYPE:-Release}" -DCMAKE_INSTALL_PREFIX="$prefix" \
    -DBUILD_SHARED_LIBS=OFF -DCMAKE_POSITION_INDEPENDENT_CODE=ON "${KA_TARGET_CMAKE_ARGS[@]}" "${find[@]}" "$@"
  cmake --build "$build_dir" --parallel "$jobs"
  cmake --install "$build_dir"
}

# Configures (in the source folder), builds and installs a project with its own configure script.
#   ka_configure SOURCE_DIR PREFIX [CONFIGURE_ARGS...]
ka_configure() {
  local source_dir=$1 prefix=$2
  shift 2
  (cd "$source_dir" && "${KA_TARGET_CONFIGURE_WRAPPER[@]}" ./configure --prefix="$prefix" "$@" &&
     "${KA_TARGET_MAKE_WRAPPER[@]}" make -j"$jobs" && "${KA_TARGET_MAKE_WRAPPER[@]}" make install)
}

declare -A built_prefix=() built_key=()
build_order=()

# Builds one recipe (after its dependencies) unless its cached install is complete.
build_recipe() {
  local recipe=$1
  [ -n "${built_prefix[$recipe]:-}" ] && return 0
  local recipe_file="$deps_dir/recipes/$recipe.sh"
  [ -f "$recipe_file" ] || { echo "error: no recipe tools/deps/recipes/$recipe.sh" >&2; exit 2; }
  local KA_RECIPE_SOURCE="" KA_RECIPE_VERSION_OF="" KA_RECIPE_DEPENDS=()
  source "$recipe_file"
  local dependency
  for dependency in "${KA_RECIPE_DEPENDS[@]}"; do build_recipe "$dependency"; done
  source "$recipe_file" # again: a dependency's recipe replaced ka_recipe_build
  local version dependency_prefixes=() dependency_keys=""
  version=$(source_version_of "$KA_RECIPE_VERSION_OF" "$KA_RECIPE_SOURCE")
  for dependency in "${KA_RECIPE_DEPENDS[@]}"; do
    dependency_prefixes+=("${built_prefix[$dependency]}")
    dependency_keys+="${built_key[$dependency]} "
  done
  local hash
  # The target's tool chain and flags count, its list of recipes does not.
  hash=$( { cat "$recipe_file"
            [ -d "$deps_dir/patches/$recipe" ] && cat "$deps_dir/patches/$recipe"/*.patch
            ka_target_identity; echo "${KA_TARGET_CMAKE_WRAPPER[*]} ${KA_TARGET_CMAKE_ARGS[*]} ${KA_TARGET_BUILD_TYPE:-Release}"
            echo "$dependency_keys"; } | sha256sum | cut -c1-12)
  local key="$recipe-${version#*:}-$hash"
  local prefix="$cache/$target/$key"
  built_prefix[$recipe]=$prefix
  built_key[$recipe]=$key
  build_order+=("$prefix")
  [ -f "$prefix/.complete" ] && { log "$key cached"; return 0; }

  log "building $key"
  local started=$SECONDS work="$cache/$target/.work/$key"
  rm -rf "$prefix" "$work" && mkdir -p "$work"
  unpack_source "$KA_RECIPE_SOURCE" "$version" "$work/source"
  local patch
  for patch in "$deps_dir/patches/$recipe"/*.patch; do
    if [ -f "$patch" ]; then patch -d "$work/source" -p1 --quiet < "$patch"; fi
  done
  # A subshell outside any condition, so that the recipe stops at its first failing command.
  local status
  set +e
  (set -e; ka_recipe_build "$work/source" "$work/build" "$prefix") > "$work/build.log" 2>&1
  status=$?
  set -e
  if [ "$status" -ne 0 ]; then
    tail -n 60 "$work/build.log" >&2
    echo "error: $key failed to build; the whole log is $work/build.log" >&2
    exit 1
  fi
  touch "$prefix/.complete"
  rm -rf "$work"
  log "$key built in $((SECONDS - started)) s"
}

for recipe in "$@"; do build_recipe "$recipe"; done
# Every install, dependencies included: static libraries need theirs at the final link.
(IFS=';'; echo "${build_order[*]}")
