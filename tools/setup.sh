#!/usr/bin/env bash
# Shared set-up of ./play and ./check: install the missing Debian packages, then configure and
# build one build folder. Sourced, not run: the caller sets BUILD_DIR, BUILD_TYPE and CMAKE_EXTRA.
set -euo pipefail

KA_PACKAGES=(
  cmake ninja-build g++ pkg-config
  libsdl2-dev libsdl2-ttf-dev libsdl2-mixer-dev libsdl2-image-dev
  libpugixml-dev nlohmann-json3-dev libgtest-dev libgmock-dev libbenchmark-dev libenet-dev libwebsockets-dev
  fonts-dejavu-core xvfb xauth xdotool python3
)

# The web build and its browser tests (./play --web, ./check --web): emscripten, the source
# packages' unpacker, node (emscripten's tools and the tests) and the browser.
KA_WEB_PACKAGES=(cmake ninja-build dpkg-dev emscripten nodejs chromium python3 fonts-dejavu-core)

# The fuzz targets' compiler and libFuzzer (./check --fuzz).
KA_FUZZ_PACKAGES=(clang-14 libclang-rt-14-dev)

# The cross-build check's (./check --cross): clang, qemu-user and the cross compiler, and the game's
# arm64 libraries through multiarch (ka_enable_arm64 first). apt does not find jackd2 for arm64's
# fluidsynth (under SDL_mixer) by itself, so it is named. libwebsockets-dev cannot sit beside the
# host's (both own /usr/include/lws_config.h): its libraries are installed, and the cross-build check
# unpacks its headers and CMake files apart (tools/crossbuild/check.sh).
KA_CROSS_PACKAGES=(clang-14 qemu-user-static g++-aarch64-linux-gnu)
KA_ARM64_PACKAGES=(libsdl2-dev:arm64 libsdl2-ttf-dev:arm64 libsdl2-mixer-dev:arm64 libsdl2-image-dev:arm64
  libpugixml-dev:arm64 libenet-dev:arm64 libjack-jackd2-dev:arm64 libwebsockets17:arm64
  libwebsockets-evlib-uv:arm64 libwebsockets-evlib-glib:arm64 libwebsockets-evlib-ev:arm64)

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

# Lets apt install arm64 packages beside the host's (multiarch).
ka_enable_arm64() {
  dpkg --print-foreign-architectures | grep -qx arm64 && return 0
  local run=()
  [ "$(id -u)" -eq 0 ] || run=(sudo)
  echo "Adding the arm64 architecture to dpkg (multiarch)"
  "${run[@]}" dpkg --add-architecture arm64
  "${run[@]}" flock /tmp/knockabout-apt.lock apt-get update -qq
}

# Box2D is built from Debian's source with our patches (tools/deps) for the desktop too: the build
# is configured against it, and configured again whenever that or CMAKE_EXTRA changes. DEPS_TARGET
# names the tools/deps target (default native); CMAKE_EXTRA then carries its tool chain.
ka_build() {
  local root box2d_dir configure
  root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
  box2d_dir="$("$root/tools/deps/build.sh" "${DEPS_TARGET:-native}" box2d)/lib/cmake/box2d"
  configure=(-DCMAKE_BUILD_TYPE="$BUILD_TYPE" -Dbox2d_DIR:PATH="$box2d_dir" ${CMAKE_EXTRA:-})
  if [ ! -f "$BUILD_DIR/build.ninja" ] || [ "$(cat "$BUILD_DIR/ka-configure.txt" 2>/dev/null)" != "${configure[*]}" ]; then
    cmake -S "$root" -B "$BUILD_DIR" -G Ninja "${configure[@]}"
    echo "${configure[*]}" > "$BUILD_DIR/ka-configure.txt"
  fi
  cmake --build "$BUILD_DIR" --parallel "$(nproc)" ${BUILD_TARGETS:+--target $BUILD_TARGETS}
}
