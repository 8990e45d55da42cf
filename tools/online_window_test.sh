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
source "$(dirname "$0")/online_window_play.sh"

work=$(mktemp -d)
host="" join=""
trap 'kill "$host" "$join" 2>/dev/null || true; rm -rf "$work"' EXIT
run() {  # folder, then the arguments; a real window: the suite's dummy video driver opens none
    mkdir -p "$work/$1"
    local dir="$work/$1"; shift
    env -u SDL_VIDEODRIVER SDL_AUDIODRIVER=dummy LANG=C "$build/knockabout" --publisher none --data-dir "$dir" \
        --report "$dir/report.json" --record "$dir/sticks.input" "$@" 2>"$dir/log" &
}
run host --host 0 --set map=13
host=$!
await host "hosting on port" 20 || fail "the host did not listen"
port=$(grep -o 'hosting on port [0-9]*' "$work/host/log" | grep -o '[0-9]*$')
run join --join "127.0.0.1:$port"
join=$!
await host "Scene GamePlay loaded" 60 && await join "Scene GamePlay loaded" 60 || fail "no fight opened"
host_window=$(window_of "$host")
join_window=$(window_of "$join")
[ -n "$host_window" ] && [ -n "$join_window" ] && [ "$host_window" != "$join_window" ] || fail "no two windows"
play_bout_and_leave "$host_window" "$join_window" 1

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
