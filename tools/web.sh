#!/usr/bin/env bash
# The web build, shared by ./play --web and ./check --web. Sourced after tools/setup.sh.
#   ka_build_web   builds the libraries (tools/deps/build.sh wasm), then the game for the page and
#                  for node into build/wasm (web/ holds the page)
#   ka_serve_web HOST PORT   serves build/wasm/web on HOST:PORT until stopped
set -euo pipefail

KA_WEB_DIR="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)/build/wasm"
# emscripten's tools run on node and need Debian's node modules.
export NODE_PATH=/usr/share/nodejs

ka_build_web() {
  local root deps
  root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
  ka_install_packages cmake ninja-build emscripten nodejs python3 fonts-dejavu-core
  deps=$("$root/tools/deps/build.sh" wasm)
  # A changed library is a new folder: configure afresh so that every package is found again.
  if [ "$(cat "$KA_WEB_DIR/deps.txt" 2>/dev/null)" != "$deps" ]; then rm -rf "$KA_WEB_DIR/CMakeCache.txt"; fi
  if [ ! -f "$KA_WEB_DIR/build.ninja" ] || [ ! -f "$KA_WEB_DIR/CMakeCache.txt" ]; then
    emcmake cmake -S "$root" -B "$KA_WEB_DIR" -G Ninja -DCMAKE_BUILD_TYPE=Release -DKA_TESTS=OFF -DKA_BENCH=OFF \
      -DKA_TOOLS=OFF "-DCMAKE_FIND_ROOT_PATH=$deps" >/dev/null
    echo "$deps" > "$KA_WEB_DIR/deps.txt"
  fi
  cmake --build "$KA_WEB_DIR" --parallel "$(nproc)"
}

ka_serve_web() {
  local root
  root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
  exec python3 "$root/tools/web_server.py" --host "$1" --port "$2" "$KA_WEB_DIR/web"
}
