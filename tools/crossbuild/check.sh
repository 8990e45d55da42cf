#!/usr/bin/env bash
# The same match on every build (./check --cross). Builds the game for x86-64 with clang, for
# aarch64 (Debian's cross compiler, run under qemu-user) and for wasm32 (run under node), plays
# every run of runs.txt beside it on each and on the reference build (x86-64 g++), and fails when a build ends a run with another
# world_hash, other bouts or other survival figures; then the balance tool's CSVs for a small
# matrix must be the same bytes on x86-64 and under qemu.
#   tools/crossbuild/check.sh REFERENCE_BUILD_DIR
# Each run's hashes every 100 steps are kept in build/cross/ (NAME.BUILD.hashes), so that
# diff names the first step at which two builds part.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
reference=${1:?usage: tools/crossbuild/check.sh REFERENCE_BUILD_DIR}
source "$root/tools/setup.sh"
ka_install_packages "${KA_CROSS_PACKAGES[@]}"
ka_enable_arm64
ka_install_packages "${KA_ARM64_PACKAGES[@]}"

# arm64's libwebsockets-dev, unpacked apart (it cannot be installed beside the host's), its
# libraries linked to the installed ones.
websockets="$root/build/cross-aarch64-websockets"
if [ ! -f "$websockets/.complete" ]; then
  rm -rf "$websockets" && mkdir -p "$websockets"
  (cd "$websockets" && apt-get download -qq libwebsockets-dev:arm64 && dpkg-deb -x libwebsockets-dev_*_arm64.deb .)
  for library in /usr/lib/aarch64-linux-gnu/libwebsockets*.so*; do
    [ -e "$websockets/usr/lib/aarch64-linux-gnu/$(basename "$library")" ] || ln -s "$library" "$websockets/usr/lib/aarch64-linux-gnu/"
  done
  touch "$websockets/.complete"
fi

release="-DKA_TESTS=OFF -DKA_BENCH=OFF"
BUILD_DIR="$root/build/cross-clang" BUILD_TYPE=Release DEPS_TARGET=clang BUILD_TARGETS=knockabout \
  CMAKE_EXTRA="$release -DCMAKE_CXX_COMPILER=clang++-14" ka_build
BUILD_DIR="$root/build/cross-aarch64" BUILD_TYPE=Release DEPS_TARGET=aarch64 BUILD_TARGETS="knockabout balance" \
  CMAKE_EXTRA="$release -DCMAKE_TOOLCHAIN_FILE=$root/tools/cross/aarch64-linux-gnu.cmake
  -Dlibwebsockets_DIR=$websockets/usr/lib/aarch64-linux-gnu/cmake/libwebsockets" ka_build

# wasm32: the web build's game for node (tools/web.sh; ./check --web builds the same).
source "$root/tools/web.sh"
ka_build_web

# Each build: its name and the command that starts its game.
builds=("x86-64-g++" "x86-64-clang" "aarch64" "wasm32")
declare -A program=(
  ["x86-64-g++"]="$reference/knockabout"
  ["x86-64-clang"]="$root/build/cross-clang/knockabout"
  ["aarch64"]="qemu-aarch64-static $root/build/cross-aarch64/knockabout"
  # Node's own fetch would take the wasm file's path for an address.
  ["wasm32"]="node --no-experimental-fetch $KA_WEB_DIR/knockabout-node.js"
)

out="$root/build/cross"
rm -rf "$out" && mkdir -p "$out"
jobs="$out/jobs"
while read -r name arguments; do
  [[ -z "$name" || "$name" == \#* ]] && continue
  for build in "${builds[@]}"; do
    # A data folder of its own: the stored best score must not carry from one run to the next.
    echo "${program[$build]} --headless --scene GamePlay --data-dir $out/data.$name.$build $arguments" \
      "--hash-every 100 --report $out/$name.$build.json > $out/$name.$build.hashes 2> $out/$name.$build.log"
  done
done < "$here/runs.txt" > "$jobs"
cd "$root"
started=$SECONDS
xargs -P "$(nproc)" -I{} -d '\n' bash -c '{}' < "$jobs" || true
echo "cross-build check: $(wc -l < "$jobs") runs in $((SECONDS - started)) s"

passed=0 failed=0
if python3 - "$out" "$here/runs.txt" "${builds[@]}" <<'PYTHON'; then passed=$((passed + 1)); else failed=$((failed + 1)); fi
import json, pathlib, sys
out, runs, builds = pathlib.Path(sys.argv[1]), sys.argv[2], sys.argv[3:]
names = [line.split()[0] for line in open(runs) if line.strip() and not line.startswith("#")]

def outcome(name, build):
    try:
        report = json.loads((out / f"{name}.{build}.json").read_text())
    except (OSError, ValueError):
        return None
    return {"world_hash": report["world_hash"], "bouts": report["match"]["bouts"], "survival": report.get("survival")}

def first_parting(name, build):
    ours = (out / f"{name}.{build}.hashes").read_text().splitlines()
    theirs = (out / f"{name}.{builds[0]}.hashes").read_text().splitlines()
    for a, b in zip(ours, theirs):
        if a != b:
            return "from step " + b.split()[1]
    return "at the end"

print(f"{'run':24}" + "".join(f"{b:20}" for b in builds))
failed = 0
for name in names:
    reference = outcome(name, builds[0])
    cells = [reference["world_hash"] if reference else "NO REPORT"]
    for build in builds[1:]:
        other = outcome(name, build)
        if other is None or reference is None:
            cells.append("NO REPORT")
            failed += 1
        elif other == reference:
            cells.append("same")
        else:
            what = [k for k in ("world_hash", "bouts", "survival") if other[k] != reference[k]]
            cells.append("DIFFERS " + first_parting(name, build) + " (" + ", ".join(what) + ")")
            failed += 1
    print(f"{name:24}" + "".join(f"{c:20}" for c in cells))
if failed:
    print(f"{failed} run(s) part between builds; the hashes every 100 steps are in {out}/NAME.BUILD.hashes")
    sys.exit(1)
print(f"every run ends alike on {len(builds)} builds")
PYTHON

# The balance tool's CSVs: a small matrix, x86-64 against aarch64 under qemu.
matrix=(--weapons 1,4,9,26 --bouts 2 --max-seconds 40 --jobs "$(nproc)" --no-pictures --quiet)
"$reference/balance" "${matrix[@]}" --out "$out/balance.x86-64" > /dev/null
qemu-aarch64-static "$root/build/cross-aarch64/balance" "${matrix[@]}" --out "$out/balance.aarch64" > /dev/null
for csv in bouts.csv matrix.csv weapons.csv; do
  if cmp -s "$out/balance.x86-64/$csv" "$out/balance.aarch64/$csv"; then
    echo "balance $csv: the same bytes on x86-64 and aarch64 ($(($(wc -l < "$out/balance.x86-64/$csv") - 1)) rows)"
    passed=$((passed + 1))
  else
    echo "balance $csv DIFFERS between x86-64 and aarch64: diff $out/balance.x86-64/$csv $out/balance.aarch64/$csv"
    failed=$((failed + 1))
  fi
done
# One check for all the runs, one for each CSV.
echo "cross-build: $passed passed, $failed failed"
[ "$failed" -eq 0 ]
