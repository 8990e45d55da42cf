#!/usr/bin/env bash
# Kills a settings writer at random moments, again and again, and checks after each kill that the
# store is neither lost nor corrupt and that a temporary file left by the kill changes nothing.
#   tools/settings_crash_test.sh [KILLS] [BUILD_DIR]     (default 1000 kills, build/check)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
kills=${1:-1000}
build=${2:-$root/build/check}
writer="$build/settings_writer"
[ -x "$writer" ] || { echo "error: $writer is missing (build the project first)" >&2; exit 2; }
folder=$(mktemp -d /tmp/knockabout-crash-XXXXXX)
trap 'rm -rf "$folder"' EXIT
lost=0 stale=0 acknowledged=0
for ((kill = 1; kill <= kills; ++kill)); do
  "$writer" write "$folder" > "$folder/acknowledged" &
  pid=$!
  # Anywhere from before the first write to deep inside one.
  sleep "0.$(printf '%03d' $((RANDOM % 60)))"
  kill -KILL "$pid" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true
  last=$(tail -n 1 "$folder/acknowledged" 2>/dev/null || true)
  [ -n "$last" ] && acknowledged=$last
  [ -e "$folder/settings.txt.tmp" ] && stale=$((stale + 1))
  # The store may hold a write that returned just before the kill, unprinted: it is the new floor.
  if found=$("$writer" check "$folder" "$acknowledged"); then
    acknowledged=$found
  else
    echo "$found"
    lost=$((lost + 1))
  fi
done
echo "settings crash test: $kills kills, $lost stores lost or corrupt, $stale temporary files left by a kill (read past)"
[ "$lost" -eq 0 ]
