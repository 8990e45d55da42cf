#!/usr/bin/env bash
# An online match between two windows on one virtual display: a host window (blue) and a joining
# window (red) on loopback, on the volcano (map 13). Red steps back with the mouse on its movement
# pad (a finger), blue walks off the rim of the pit with the D key; red wins the bout by the fall
# on both screens. Then the host leaves by the back key: the joiner is told and goes back to the
# menu. Both recordings must hold both sides' sticks and the same bout.
#   tools/online_window_test.sh BUILD_DIR
# Exit status 0 passed, 1 failed, 77 skipped (no virtual display, xdotool or python3).
set -euo pipefail
build=${1:?usage: online_window_test.sh BUILD_DIR}
window_test_tools="xdotool python3"
source "$(dirname "$0")/virtual_display.sh"

work=$(mktemp -d)
host="" join=""
trap 'kill "$host" "$join" 2>/dev/null || true; rm -rf "$work"' EXIT
run() {  # folder, then the arguments; a real window: the suite's dummy video driver opens none
    mkdir -p "$work/$1"
    local dir="$work/$1"; shift
    env -u SDL_VIDEODRIVER SDL_AUDIODRIVER=dummy LANG=C "$build/knockabout" --publisher none --data-dir "$dir" \
        --report "$dir/report.json" --record "$dir/sticks.input" "$@" 2>"$dir/log" &
}
fail() { echo "FAILED $*"; for side in host join; do echo "--- $side"; tail -n 8 "$work/$side/log"; done; exit 1; }
# Waits up to $3 s for a line matching $2 to appear $4 times (default once) in side $1's log.
await() {
    local deadline=$((SECONDS + $3))
    until [ "$(grep -c -- "$2" "$work/$1/log" 2>/dev/null || true)" -ge "${4:-1}" ]; do
        [ "$SECONDS" -lt "$deadline" ] || return 1
        sleep 0.2
    done
}

run host --host 0 --set map=13
host=$!
await host "hosting on port" 20 || fail "the host did not listen"
port=$(grep -o 'hosting on port [0-9]*' "$work/host/log" | grep -o '[0-9]*$')
run join --join "127.0.0.1:$port"
join=$!
await host "Scene GamePlay loaded" 60 && await join "Scene GamePlay loaded" 60 || fail "no fight opened"
# Each process's window, told apart by the process that owns it.
window_of() {
    local deadline=$((SECONDS + 30)) w
    while [ "$SECONDS" -lt "$deadline" ]; do
        for w in $(xdotool search --onlyvisible --name '^Knockabout$' 2>/dev/null); do
            [ "$(xdotool getwindowpid "$w" 2>/dev/null)" = "$1" ] && { echo "$w"; return; }
        done
        sleep 0.2
    done
}
host_window=$(window_of "$host")
join_window=$(window_of "$join")
[ -n "$host_window" ] && [ -n "$join_window" ] && [ "$host_window" != "$join_window" ] || fail "no two windows"
# Keys go to the window that has the focus.
hold() {  # window, key, seconds
    xdotool windowfocus --sync "$1"
    xdotool keydown "$2"
    sleep "$3"
    xdotool keyup "$2"
}
# The fighters are held still for the first 30 steps of a bout.
sleep 1.5
# Red's movement pad sits at the joiner's lower right corner; a drag to the right steps red back.
xdotool windowraise "$join_window"
xdotool mousemove --window "$join_window" 1150 590 mousedown 1
xdotool mousemove --window "$join_window" 1200 590
sleep 0.5
xdotool mouseup 1
hold "$host_window" d 0.9
# The bout ends by the fall and the fight reloads (198 steps later) on both screens.
await host "Scene GamePlay loaded" 40 2 && await join "Scene GamePlay loaded" 40 2 || fail "the bout did not end on both screens"
xdotool windowfocus --sync "$host_window"
xdotool key Escape
await join "online: the other player left the match" 20 || fail "the joiner was not told that the host left"
await join "Scene Menu1 loaded" 20 || fail "the joiner did not go back to the menu"
await host "online: you left the match" 20 || fail "the host did not leave"
kill -TERM "$host" "$join"
wait "$host" || true
wait "$join" || true

python3 - "$work" <<'PY' || fail "the recordings or reports disagree"
import json, sys
work = sys.argv[1]
def bouts(side):
    return json.load(open(f"{work}/{side}/report.json"))["match"]["bouts"]
def match_lines(side):
    # The recorded sticks up to the bout's end: the match both sides played.
    lines = [l.split() for l in open(f"{work}/{side}/sticks.input") if l[0].isdigit()]
    return [l for l in lines if l[1].endswith(("-move", "-weapon"))]
host, join = bouts("host"), bouts("join")
assert host and join, "no bout in a report"
assert (host[0]["winner"], host[0]["how"]) == ("red", "fall"), host[0]
assert host[0] == join[0], (host[0], join[0])
h, j = match_lines("host"), match_lines("join")
end = host[0]["step"]
h_bout = [l for l in h if int(l[0]) <= end]
j_bout = [l for l in j if int(l[0]) <= end]
assert h_bout == j_bout, "the sides recorded different sticks"
assert any(l[1] == "blue-move" for l in h_bout) and any(l[1] == "red-move" for l in h_bout), h_bout
print("bout:", host[0]["winner"], "by", host[0]["how"], "at step", end, "-", len(h_bout), "stick changes on both sides")
PY
echo "passed"
