#!/bin/sh
# Frame times in a real window on a virtual 1280x720 display, with vsync and without (the work
# itself): the render benchmark's fight scene, the game from its first scene (the publisher's
# start-up panel), then the game's own fight scene. Each prints the average, median, 95th
# percentile and worst time of one loop frame, presenting included.
#   bench/window_frame_time.sh [build folder] [frames]
set -eu
here=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$here/build/render}
frames=${2:-600}
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
display() { SDL_AUDIODRIVER=dummy xvfb-run -a -s "-screen 0 1280x720x24" "$@"; }
for vsync in 1 0; do
    echo "fight scene, vsync $vsync: $(SDL_RENDER_VSYNC=$vsync display "$build/render_bench" --window_frames="$frames" 2>/dev/null)"
    echo "game, vsync $vsync: $(KA_FRAME_STATS=$frames SDL_RENDER_VSYNC=$vsync display "$build/knockabout" --data-dir "$data" 2>/dev/null)"
    echo "game's fight, vsync $vsync: $(KA_FRAME_STATS=$frames SDL_RENDER_VSYNC=$vsync display "$build/knockabout" --data-dir "$data" --scene GamePlay 2>/dev/null)"
done
