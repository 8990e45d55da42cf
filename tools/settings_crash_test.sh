#!/usr/bin/env bash
# Kills a settings writer at random moments, again and again, and checks after each kill that the
# store is neither lost nor corrupt and that a temporary file left by the kill changes nothing.
# Every other writer starts from a store with a damaged line and is killed early, while it keeps
# the original aside and writes the cleaned store.
#   tools/settings_crash_test.sh [KILLS] [BUILD_DIR]     (default 1000 kills, build/check)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
kills=${1:-1000}
build=${2:-$root/build/check}
writer="$build/settings_writer"
[ -x "$writer" ] || { echo "error: $writer is missing (build the project first)" >&2; exit 2; }
folder=$(mktemp -d /tmp/knockabout-crash-XXXXXX)
trap 'rm -rf "$folder"' EXIT
lost=0 stale=0 acknowledged=0 damaged_starts=0
for ((kill = 1; kill <= kills; ++kill)); do
  damaged=""
  if ((kill % 2 == 0)) && [ -f "$folder/settings.txt" ]; then
    damaged=damaged
    damaged_starts=$((damaged_starts + 1))
    echo "this line is damaged" >> "$folder/settings.txt"
  fi
  "$writer" write "$folder" > "$folder/acknowledged" 2>/dev/null &
  pid=$!
  # Anywhere from before the first write to deep inside one; a damaged store's clean-up comes
  # at start-up.
  if [ -n "$damaged" ]; then sleep "0.$(printf '%03d' $((RANDOM % 25)))"; else sleep "0.$(printf '%03d' $((RANDOM % 60)))"; fi
  kill -KILL "$pid" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true
  last=$(tail -n 1 "$folder/acknowledged" 2>/dev/null || true)
  [ -n "$last" ] && acknowledged=$last
  [ -e "$folder/settings.txt.tmp" ] && stale=$((stale + 1))
  # The store may hold a write that returned just before the kill, unprinted: it is the new floor.
  if found=$("$writer" check "$folder" "$acknowledged" $damaged); then
    acknowledged=$found
  else
    echo "$found"
    lost=$((lost + 1))
  fi
  # The originals kept aside by the damaged starts.
  rm -f "$folder"/settings.txt.unreadable-*
done
echo "settings crash test: $kills kills ($damaged_starts from a store with a damaged line), $lost stores lost or corrupt," \
  "$stale temporary files left by a kill (read past)"
[ "$lost" -eq 0 ]
