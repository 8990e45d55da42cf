#!/usr/bin/env bash
# Shared set-up of ./play and ./check: install the missing Debian packages, then configure and
# build one build folder. Sourced, not run: the caller sets BUILD_DIR, BUILD_TYPE and CMAKE_EXTRA.
set -euo pipefail

KA_PACKAGES=(
  cmake ninja-build g++ pkg-config
  libsdl2-dev libsdl2-ttf-dev libsdl2-mixer-dev libsdl2-image-dev
  libpugixml-dev nlohmann-json3-dev libgtest-dev libgmock-dev libbenchmark-dev
  fonts-dejavu-core xvfb xauth xdotool python3
)

# The fuzz targets' compiler and libFuzzer (./check --fuzz).
KA_FUZZ_PACKAGES=(clang-14 libclang-rt-14-dev)

# Installs the given packages (by default KA_PACKAGES) that are missing.
ka_install_packages() {
  [ $# -eq 0 ] && set -- "${KA_PACKAGES[@]}"
  local missing=()
  for p in "$@"; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
      missing+=("$p")
    fi
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  echo "Installing missing Debian packages: ${missing[*]}"
  local run=()
  if [ "$(id -u)" -ne 0 ]; then
    if command -v sudo >/dev/null 2>&1; then
      run=(sudo)
    else
      echo "error: these Debian packages are missing and neither root nor sudo is available: ${missing[*]}" >&2
      echo "       install them with: apt-get install ${missing[*]}" >&2
      exit 1
    fi
  fi
  "${run[@]}" apt-get update -qq
  DEBIAN_FRONTEND=noninteractive "${run[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# Adds Debian 12's source-package lines (deb-src, security updates included: the desktop's libraries
# carry them) for tools/deps/build.sh.
ka_enable_source_packages() {
  local list=/etc/apt/sources.list.d/knockabout-sources.sources run=() wanted
  wanted=$(printf '%s\n' "Types: deb-src" "URIs: http://deb.debian.org/debian" \
    "Suites: bookworm bookworm-updates" "Components: main" \
    "Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg" "" \
    "Types: deb-src" "URIs: http://deb.debian.org/debian-security" "Suites: bookworm-security" \
    "Components: main" "Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg")
  [ "$(cat "$list" 2>/dev/null)" = "$wanted" ] && return 0
  [ "$(id -u)" -eq 0 ] || run=(sudo)
  echo "Adding Debian 12's source packages to apt ($list)"
  echo "$wanted" | "${run[@]}" tee "$list" >/dev/null
  "${run[@]}" flock /tmp/knockabout-apt.lock apt-get update -qq
}

# Box2D is built from Debian's source with our patches (tools/deps) for the desktop too: the build
# is configured against it, and again whenever the patched build changes.
ka_build() {
  local root box2d_dir
  root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
  box2d_dir="$("$root/tools/deps/build.sh" native box2d)/lib/cmake/box2d"
  if [ ! -f "$BUILD_DIR/build.ninja" ] || ! grep -qxF "box2d_DIR:PATH=$box2d_dir" "$BUILD_DIR/CMakeCache.txt"; then
    cmake -S "$root" -B "$BUILD_DIR" -G Ninja -DCMAKE_BUILD_TYPE="$BUILD_TYPE" -Dbox2d_DIR:PATH="$box2d_dir" ${CMAKE_EXTRA:-}
  fi
  cmake --build "$BUILD_DIR" --parallel "$(nproc)" ${BUILD_TARGETS:+--target $BUILD_TARGETS}
}
