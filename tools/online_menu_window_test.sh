#!/usr/bin/env bash
# An online match started from the menus of two windows on one virtual display. The host picks
# ONLINE, Host, and Go on the two-player screen (its arena, the volcano, comes from --set); its
# panel shows where it can be reached. The joiner picks ONLINE, Join: the host's game must show
# in its list of games on the local network (a port of the test's own for the announcements);
# it types the host's address and port and presses Return. Both load the fight from the host's
# header; red steps back with the mouse on its pad, blue walks into the pit with the D key, and
# both screens end the bout alike (red by the fall). Then the host leaves with Escape: the joiner
# is told and goes back to the menu.
# With "relay", both go through a knockabout-relay of the test's own: the host's panel shows a
# room code, which the joiner types instead of an address.
#   tools/online_menu_window_test.sh BUILD_DIR [lan|relay] [SHOTS_DIR]
# Exit status 0 passed, 1 failed, 77 skipped (no virtual display, xdotool or python3).
set -euo pipefail
build=${1:?usage: online_menu_window_test.sh BUILD_DIR [lan|relay] [SHOTS_DIR]}
mode=${2:-lan}
shots=${3:-}
[ "$mode" = lan ] || [ "$mode" = relay ] || { echo "error: the mode is lan or relay, not '$mode'" >&2; exit 2; }
window_test_tools="xdotool python3"
source "$(dirname "$0")/virtual_display.sh"
source "$(dirname "$0")/online_window_play.sh"

work=$(mktemp -d)
host="" join="" relay=""
trap 'kill "$host" "$join" $relay 2>/dev/null || true; rm -rf "$work"' EXIT
# A free port of this machine for the announcements, so that other games on the machine (other
# tests) do not show in the list. The host offers its game on 7531, or on a free port when that
# one is taken, and says which.
lan_port=$(python3 -c 'import socket; s = socket.socket(socket.AF_INET, socket.SOCK_DGRAM); s.bind(("", 0)); print(s.getsockname()[1])')
run() {  # folder, then the arguments; a real window: the suite's dummy video driver opens none
    mkdir -p "$work/$1"
    local dir="$work/$1"; shift
    env -u SDL_VIDEODRIVER SDL_AUDIODRIVER=dummy LANG=C "$build/knockabout" --scene Menu1 --publisher none \
        --data-dir "$dir" --report "$dir/report.json" --lan-port "$lan_port" $through "$@" 2>"$dir/log" &
}
through=""
if [ "$mode" = relay ]; then
    mkdir -p "$work/relay"
    "$build/knockabout-relay" --port 0 2>"$work/relay/log" &
    relay=$!
    deadline=$((SECONDS + 10))
    until grep -q "listening on port" "$work/relay/log"; do
        [ "$SECONDS" -lt "$deadline" ] || fail "the relay did not start"
        sleep 0.1
    done
    through="--relay 127.0.0.1:$(grep -o 'listening on port [0-9]*' "$work/relay/log" | grep -o '[0-9]*$')"
fi
# Positions in pixels from the window's upper left corner.
click() {
    xdotool windowraise "$1"
    xdotool mousemove --window "$1" "$2" "$3" click 1
    sleep 0.3
}
shot() {  # the display as it is, when pictures are asked for
    if [ -n "$shots" ] && command -v import >/dev/null; then import -window root "$shots/$1.png"; fi
}

run host --set map=13
host=$!
await host "Scene Menu1 loaded" 60 || fail "the host's menu did not open"
host_window=$(window_of "$host")
[ -n "$host_window" ] || fail "no host window"
sleep 1
click "$host_window" 640 625      # ONLINE
click "$host_window" 430 350      # Host a game
click "$host_window" 640 628      # GO! on the two-player screen
if [ "$mode" = relay ]; then
    await host "online: room [A-Z0-9]* at the relay" 20 || fail "the host got no room"
    entered=$(grep -o 'online: room [A-Z0-9]*' "$work/host/log" | grep -o '[A-Z0-9]*$')
else
    await host "hosting on port" 20 || fail "the host did not offer its game"
    game_port=$(grep -o 'hosting on port [0-9]*' "$work/host/log" | grep -o '[0-9]*$')
    entered="127.0.0.1:$game_port"
fi
sleep 0.5
shot host-panel

run join
join=$!
await join "Scene Menu1 loaded" 60 || fail "the joiner's menu did not open"
join_window=$(window_of "$join")
[ -n "$join_window" ] && [ "$join_window" != "$host_window" ] || fail "no joining window"
sleep 1
click "$join_window" 640 625      # ONLINE
click "$join_window" 850 350      # Join a game
if [ "$mode" = lan ]; then
    await join "online: found .* at [0-9.]*:$game_port" 10 || fail "the host's game is not in the joiner's list"
fi
sleep 0.5
xdotool windowfocus --sync "$join_window"
xdotool type --delay 60 "$entered"
sleep 0.3
shot join-panel
xdotool key Return

await host "Scene GamePlay loaded" 60 && await join "Scene GamePlay loaded" 60 || fail "no fight opened"
play_bout_and_leave "$host_window" "$join_window" 2

python3 - "$work" <<'PY' || fail "the two screens disagree"
import json, sys
work = sys.argv[1]
def report(side):
    return json.load(open(f"{work}/{side}/report.json"))
host, join = report("host")["match"]["bouts"], report("join")["match"]["bouts"]
assert host and join, "no bout in a report"
assert (host[0]["winner"], host[0]["how"]) == ("red", "fall"), host[0]
assert host[0] == join[0], (host[0], join[0])
print("bout:", host[0]["winner"], "by", host[0]["how"], "at step", host[0]["step"], "on both screens")
PY
echo "passed"
