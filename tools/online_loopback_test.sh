#!/usr/bin/env bash
# Online play between two headless processes on this machine (loopback only), each playing its
# own stick script over a simulated line of 50 ms +- 10 ms each way and 5 % loss:
#   - both sides' reports and recorded scripts are identical, and an offline replay of the
#     recorded (merged) script gives the same report;
#   - each side sends at most 2 KB a game second and plays at an input delay of at most 4 steps;
#   - a nudge on one side (KA_TEST_NUDGE_STEP) is caught by the first world hash after it, both
#     sides end with the message and leave their sticks in a script;
#   - a side that vanishes ends the other's match within the 5 s of silence.
#   tools/online_loopback_test.sh BUILD_DIR [STEPS]   (default 1000 steps, 20 s of game time)
# With KA_TIMING_FIGURES=off (the sanitizer build, whose steps are many times slower) the bytes
# and the delay are not judged: they follow the time a step takes there, not the line.
set -euo pipefail
build=${1:?usage: online_loopback_test.sh BUILD_DIR [STEPS]}
steps=${2:-1000}
game="$build/knockabout"
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
pids=()
trap 'for p in "${pids[@]}"; do kill "$p" 2>/dev/null || true; done; rm -rf "$work"' EXIT
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
line="delay=50,jitter=10,loss=0.05"
failed=0
fail() { echo "FAILED $*"; failed=1; }

python3 "$here/online_sticks.py" blue "$steps" 11 > "$work/blue.input"
python3 "$here/online_sticks.py" red "$steps" 12 > "$work/red.input"

# Starts a host on a free port in the background ($1 = folder, then its arguments); sets port
# and host_pid once it listens.
start_host() {
    local dir=$1; shift
    mkdir -p "$dir"
    "$game" --headless --host 0 --data-dir "$dir" "$@" >"$dir/out" 2>"$dir/err" &
    host_pid=$!
    pids+=("$host_pid")
    port=""
    for _ in $(seq 100); do
        port=$(grep -o 'hosting on port [0-9]*' "$dir/err" 2>/dev/null | grep -o '[0-9]*$' || true)
        [ -n "$port" ] && return
        sleep 0.1
    done
    fail "the host did not listen: $(cat "$dir/err")"
}
summary() { grep -o 'online: the match.*\|online: .*step.*' "$1/err" | tail -n 1; }
figure() { grep -o "$2 [0-9]*" "$1/err" | tail -n 1 | grep -o '[0-9]*$'; }
per_second() { grep -o "([0-9]* a game second)" "$1/err" | grep -o '[0-9]*'; }

# --- a match over the bad line ---
host="$work/host" join="$work/join"
start_host "$host" --steps "$steps" --net-sim "$line" --input "$work/blue.input" --set map=14 \
    --set HealthBar=true --report "$host/report.json" --record "$host/sticks.input"
mkdir -p "$join"
timeout 300 "$game" --headless --join "127.0.0.1:$port" --steps "$steps" --net-sim "$line" --input "$work/red.input" \
    --data-dir "$join" --report "$join/report.json" --record "$join/sticks.input" 2>"$join/err" || fail "the joiner's run: $(tail -n 3 "$join/err")"
wait "$host_pid" || fail "the host's run: $(tail -n 3 "$host/err")"
echo "host:   $(summary "$host")"
echo "joiner: $(summary "$join")"
cmp -s "$host/report.json" "$join/report.json" || { fail "the two sides' reports differ"; diff "$host/report.json" "$join/report.json" | head -n 20; }
cmp -s "$host/sticks.input" "$join/sticks.input" || fail "the two sides recorded different sticks"
grep -q ' red-move ' "$host/sticks.input" && grep -q ' blue-weapon ' "$host/sticks.input" || fail "the recorded script lacks a side's sticks"
"$game" --headless --scene GamePlay --steps "$steps" --input "$host/sticks.input" --data-dir "$work/replay" \
    --report "$work/replay.json" 2>/dev/null || fail "the offline replay"
cmp -s "$host/report.json" "$work/replay.json" || { fail "the offline replay's report differs"; diff "$host/report.json" "$work/replay.json" | head -n 20; }
for side in "$host" "$join"; do
    [ "${KA_TIMING_FIGURES:-on}" = off ] && break
    rate=$(per_second "$side" | head -n 1)
    [ -n "$rate" ] && [ "$rate" -le 2048 ] || fail "$(basename "$side") sent ${rate:-?} bytes a game second (more than 2 KB)"
    delay=$(figure "$side" "input delay")
    [ -n "$delay" ] && [ "$delay" -le 4 ] || fail "$(basename "$side") ended at an input delay of ${delay:-?} steps at a 100 ms round trip"
done
for side in "$host" "$join"; do
    bad=$(figure "$side" "bad packets")
    [ "$bad" = 0 ] || fail "$(basename "$side") dropped $bad bad packets from a good peer"
done

# --- a forced desync: the joiner alone nudges a head at step 1010 ---
host="$work/desync-host" join="$work/desync-join"
start_host "$host" --steps 1200 --input "$work/blue.input" --set map=14
mkdir -p "$join"
if KA_TEST_NUDGE_STEP=1010 timeout 120 "$game" --headless --join "127.0.0.1:$port" --steps 1200 \
    --input "$work/red.input" --data-dir "$join" 2>"$join/err"; then
    fail "the joiner's run went on after the nudge"
fi
wait "$host_pid" && fail "the host's run went on after the nudge"
for side in "$host" "$join"; do
    grep -q "the two games parted by step 1050 " "$side/err" || fail "$(basename "$side") did not catch the desync at step 1050: $(tail -n 2 "$side/err")"
done
ls "$host"/desync-step1050-host.input "$join"/desync-step1050-join.input >/dev/null || fail "a side left no script of its sticks: $(tail -n 1 "$host/err") / $(tail -n 1 "$join/err")"

# --- silence: the host is killed mid-match ---
host="$work/gone-host" join="$work/gone-join"
start_host "$host" --steps 100000 --input "$work/blue.input"
mkdir -p "$join"
( sleep 2; kill -9 "$host_pid" ) &
started=$SECONDS
if timeout 60 "$game" --headless --join "127.0.0.1:$port" --steps 100000 --data-dir "$join" 2>"$join/err"; then
    fail "the joiner's match did not end in failure when the host vanished"
fi
grep -q "nothing heard from the other player for 5 s\|the connection closed" "$join/err" || fail "no message for the vanished host: $(tail -n 2 "$join/err")"
[ $((SECONDS - started)) -le 15 ] || fail "the joiner took $((SECONDS - started)) s to give up"

[ "$failed" = 0 ] && echo "passed"
exit "$failed"
