#!/usr/bin/env bash
# The web build, shared by ./play --web and ./check --web. Sourced after tools/setup.sh.
#   ka_build_web   builds the libraries (tools/deps/build.sh wasm), then the game for the page and
#                  for node into build/wasm (web/ holds the page)
#   ka_test_web    a recorded duel headless under node, then web/tests in headless Chromium (the
#                  online test through the relay of the normal test build, built if need be)
#   ka_serve_web HOST PORT   serves build/wasm/web on HOST:PORT until stopped
set -euo pipefail

KA_WEB_DIR="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)/build/wasm"
# emscripten's tools run on node and need Debian's node modules.
export NODE_PATH=/usr/share/nodejs

ka_build_web() {
  local root deps
  root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
  ka_install_packages "${KA_WEB_PACKAGES[@]}"
  # npm comes with Debian's nodejs as its own package; a node from elsewhere brings its own.
  command -v npm >/dev/null || ka_install_packages npm
  deps=$("$root/tools/deps/build.sh" wasm)
  # A changed library is a new folder: configure afresh so that every package is found again.
  if [ "$(cat "$KA_WEB_DIR/deps.txt" 2>/dev/null)" != "$deps" ]; then rm -rf "$KA_WEB_DIR/CMakeCache.txt"; fi
  if [ ! -f "$KA_WEB_DIR/build.ninja" ] || [ ! -f "$KA_WEB_DIR/CMakeCache.txt" ]; then
    # pkg-config (ENet) looks only at the libraries built for the page.
    PKG_CONFIG_LIBDIR=$(echo "$deps" | sed 's#;#/lib/pkgconfig:#g; s#$#/lib/pkgconfig#') \
    emcmake cmake -S "$root" -B "$KA_WEB_DIR" -G Ninja -DCMAKE_BUILD_TYPE=Release -DKA_TESTS=OFF -DKA_BENCH=OFF \
      -DKA_TOOLS=OFF "-DCMAKE_FIND_ROOT_PATH=$deps" >/dev/null
    echo "$deps" > "$KA_WEB_DIR/deps.txt"
  fi
  cmake --build "$KA_WEB_DIR" --parallel "$(nproc)"
}

ka_test_web() {
  local root work status=0
  root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
  work=$(mktemp -d)
  echo "== a recorded duel headless under node (tools/fallout_pit.input on the volcano)"
  # Node's own fetch would take the wasm file's path for an address.
  node --no-experimental-fetch "$KA_WEB_DIR/knockabout-node.js" --headless --scene GamePlay --set map=13 \
    --input "$root/tools/fallout_pit.input" --steps 400 --data-dir "$work" --report "$work/report.json" 2>"$work/log" || status=$?
  if [ "$status" -ne 0 ] || ! python3 - "$work/report.json" <<'CHECK'
import json, sys
bouts = json.load(open(sys.argv[1]))["match"]["bouts"]
print("   bouts:", json.dumps(bouts))
sys.exit(0 if bouts and bouts[0]["how"] == "fall" and bouts[0]["winner"] == "red" else 1)
CHECK
  then
    tail -n 20 "$work/log"
    echo "1 passed, 1 failed"
    rm -rf "$work"
    return 1
  fi
  rm -rf "$work"
  # The online test plays through the desktop's relay program, from the normal test build.
  ka_install_packages
  BUILD_DIR="$root/build/check" BUILD_TYPE=RelWithDebInfo CMAKE_EXTRA="-DKA_DEBUG_INFO=OFF" BUILD_TARGETS=knockabout-relay \
    ka_build >/dev/null
  echo "== the page in headless Chromium"
  (cd "$root/web/tests" && npm ci --no-audit --no-fund --silent)
  KA_SHOTS_DIR="$KA_WEB_DIR/browser-shots" KA_WEB_DIR="$KA_WEB_DIR/web" KA_RELAY="$root/build/check/knockabout-relay" \
    node --test "$root/web/tests/"
}

ka_serve_web() {
  local root
  root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
  python3 "$root/tools/web_server.py" --host "$1" --port "$2" "$KA_WEB_DIR/web"
}
