#!/usr/bin/env bash
# Screenshots of the fight scene on every arena (and the survival stand-in), one PNG each, into
# the folder given as argument. Usage: tools/arena_screenshots.sh OUT [path/to/knockabout]
set -euo pipefail
out=${1:?usage: $0 OUT_FOLDER [knockabout binary]}
game=${2:-$(dirname "$0")/../build/arenas/knockabout}
mkdir -p "$out"
for k in $(seq 0 31); do
    [ "$k" -eq 21 ] && continue  # "random" is not an arena of its own
    "$game" --headless --scene GamePlay --set map="$k" --steps 60 --screenshot "$out/map-$k.png"
done
"$game" --headless --scene GamePlay --set Survival=true --steps 60 --screenshot "$out/survival.png"
echo "screenshots in $out"
