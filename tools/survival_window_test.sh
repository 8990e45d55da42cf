#!/usr/bin/env bash
# Survival played to its game over in a real window on a virtual 1280x720 display, on a player's
# fourth launch (no more-games popup, only the dark backdrop over the fight): the player stands
# idle until the creatures have worn the bar down, then Revive is clicked (it must ask the
# publisher for a video) and Replay (it must start a new game). With SHOTS_DIR, the game over is
# photographed.
#   tools/survival_window_test.sh BUILD_DIR [SHOTS_DIR]
# Exit status 0 passed, 1 failed, 77 skipped (no virtual display or xdotool).
set -euo pipefail
build=${1:?usage: survival_window_test.sh BUILD_DIR [SHOTS_DIR]}
shots=${2:-}
window_test_tools="xdotool"
source "$(dirname "$0")/virtual_display.sh"

work=$(mktemp -d)
trap 'kill "$game" 2>/dev/null || true; rm -rf "$work"' EXIT
printf 'int CountMoregame=4\n' > "$work/settings.txt"
env -u SDL_VIDEODRIVER SDL_AUDIODRIVER=dummy LANG=C "$build/knockabout" --publisher none --data-dir "$work" \
    --scene GamePlay --set Survival=true --set OnePlayer=true 2>"$work/log" &
game=$!
window=$(timeout 60 xdotool search --sync --onlyvisible --name '^Knockabout$' | head -1)
[ -n "$window" ] || { echo "FAILED no game window"; exit 1; }

# The game-over view's buttons, in pixels from the window's upper left corner.
revive=(785 470)
replay=(495 470)
click() { xdotool mousemove --window "$window" "$1" "$2" click 1; sleep 0.3; }
count() { grep -c -x -F "$1" "$work/log" || true; }
# Clicks at $1,$2 until the log holds line $3 $4 times; the game over comes when the creatures
# have had the player, which takes some 20 seconds of game time.
click_until() {
    local deadline=$((SECONDS + 150))
    while [ "$(count "$3")" -lt "$4" ]; do
        kill -0 "$game" 2>/dev/null || { echo "FAILED the game ended early"; tail -n 20 "$work/log"; exit 1; }
        [ "$SECONDS" -lt "$deadline" ] || { echo "FAILED no '$3' after clicks at $1,$2"; tail -n 20 "$work/log"; exit 1; }
        click "$1" "$2"
    done
}

click_until "${revive[@]}" "[info] RewardAds FuncionShow" 1
if [ -n "$shots" ] && command -v import >/dev/null; then import -window root "$shots/survival-game-over.png"; fi
click_until "${replay[@]}" "[info] Scene GamePlay loaded" 2
kill -TERM "$game"
wait "$game" || true
echo "passed"
