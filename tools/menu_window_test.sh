#!/usr/bin/env bash
# The menu played in a real window on a virtual 1280x720 display, with mouse clicks only: one
# player, weapon 14 (the katana) and skin 5 for blue, arena 7, computer level 9, health bars on,
# Go; in the fight, the home button. The run report must show that fight and the menu again with
# the choices kept. With SHOTS_DIR, every screen on the way is photographed.
#   tools/menu_window_test.sh BUILD_DIR [SHOTS_DIR]
# Exit status 0 passed, 1 failed, 77 skipped (no virtual display, xdotool or python3).
set -euo pipefail
build=${1:?usage: menu_window_test.sh BUILD_DIR [SHOTS_DIR]}
shots=${2:-}
window_test_tools="xdotool python3"
source "$(dirname "$0")/virtual_display.sh"

work=$(mktemp -d)
trap 'kill "$game" 2>/dev/null || true; rm -rf "$work"' EXIT
# A real window: the test suite's dummy video driver would open none.
env -u SDL_VIDEODRIVER SDL_AUDIODRIVER=dummy LANG=C "$build/knockabout" --publisher none --data-dir "$work" --report "$work/report.json" 2>"$work/log" &
game=$!
window=$(timeout 60 xdotool search --sync --onlyvisible --name '^Knockabout$' | head -1)
[ -n "$window" ] || { echo "FAILED no game window"; exit 1; }

# Positions in pixels from the window's upper left corner.
click() {
    local times=${3:-1}
    for ((i = 0; i < times; i++)); do
        xdotool mousemove --window "$window" "$1" "$2" click 1
        sleep 0.15
    done
}
shot() {
    if [ -n "$shots" ] && command -v import >/dev/null; then import -window root "$shots/$1.png"; fi
}
# The game logs every scene it loads; the script follows those lines instead of guessing how
# long a busy machine takes.
loads() { grep -c -x "\[info\] Scene $1 loaded" "$work/log" || true; }
# Waits until scene $1 has been loaded $2 times in all, for at most $3 seconds.
await_load() {
    local deadline=$((SECONDS + $3))
    while [ "$(loads "$1")" -lt "$2" ]; do
        kill -0 "$game" 2>/dev/null || { echo "FAILED the game ended early"; tail -n 20 "$work/log"; exit 1; }
        [ "$SECONDS" -lt "$deadline" ] || return 1
        sleep 0.2
    done
}
# A click that loads scene $3 for the $4th time; clicked again only while that load has not come
# for a while (the button was not there yet or the press was refused).
click_to_load() {
    local deadline=$((SECONDS + 90))
    until click "$1" "$2"; await_load "$3" "$4" 4; do
        [ "$SECONDS" -lt "$deadline" ] || { echo "FAILED no $3 after clicks at $1,$2"; tail -n 20 "$work/log"; exit 1; }
    done
}
need_load() { await_load "$1" "$2" 120 || { echo "FAILED no $1 load"; tail -n 20 "$work/log"; exit 1; }; }

# Without a publisher plug-in the start-up gives up waiting for it after 7 seconds and offers to
# play offline; until then Start is not there.
need_load SplashPage 1
sleep 7
shot 0-offline
click_to_load 640 440 Loading 1   # Start
shot 1-loading
need_load Menu1 1                 # after the loading card
sleep 1
shot 1-mode-choice
click 415 370          # 1 PLAYER
sleep 1
shot 2-customisation
click 355 350 14       # blue weapon +, 14 times: the katana
click 355 430 5        # blue skin +, 5 times: palette entry 5
click 455 252 14       # arena -, from random (21) down to 7
click 1065 150 6       # computer level 3 -> 9
click 640 400          # health bars on
sleep 0.5
shot 3-choices
click 640 628          # GO!
need_load GamePlay 1
sleep 1
shot 4-fight
# Home answers in every moment of the fight, a bout's end and its reload included.
click_to_load 64 64 Menu1 2
sleep 1
shot 5-menu-again
kill -TERM "$game"
wait "$game" || true

python3 - "$work/report.json" <<'CHECK'
import json, sys
report = json.load(open(sys.argv[1]))
lineup = report["lineup"]
fight, choices = lineup["last_fight"], lineup["choices"]
expected = [
    ("the fight ran", fight.get("scene"), "GamePlay"),
    ("on arena 7", fight.get("arena"), 7),
    ("blue holds the katana", fight["blue"]["weapon"], 14),
    ("in skin 5", [round(c, 2) for c in fight["blue"]["skin"]], [1.0, 0.7, 0.0]),
    ("against a computer red at level 9", fight["red"]["computer_level"], 9),
    ("with health bars", fight.get("HealthBar"), True),
    ("back in the menu", report.get("scene"), "Menu1"),
    ("choices kept", (choices["weaponB"], choices["player1Skin"], choices["map"], choices["AiLevel"]), (14, 5, 7, 9)),
]
failed = [f"{what}: got {got!r}, expected {want!r}" for what, got, want in expected if got != want]
for line in failed:
    print("FAILED", line)
sys.exit(1 if failed else 0)
CHECK
echo "passed"
