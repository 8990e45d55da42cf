#!/usr/bin/env bash
# knockabout-relay on loopback with two headless game clients: the host gets a room code, the
# joiner plays the match through the relay (both reports identical); a third client is refused
# the full room, one with a made-up code is refused too, and the relay closes the room when a
# side leaves.
#   tools/online_relay_test.sh BUILD_DIR
set -euo pipefail
build=${1:?usage: online_relay_test.sh BUILD_DIR}
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
relay="" host=""
trap 'kill "$relay" "$host" 2>/dev/null || true; rm -rf "$work"' EXIT
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
failed=0
fail() { echo "FAILED $*"; failed=1; }
await() {  # file, pattern, seconds
    local deadline=$((SECONDS + $3))
    until grep -q -- "$2" "$1" 2>/dev/null; do
        [ "$SECONDS" -lt "$deadline" ] || return 1
        sleep 0.1
    done
}

"$build/knockabout-relay" --port 0 2>"$work/relay.err" &
relay=$!
await "$work/relay.err" "listening on port" 10 || { echo "FAILED the relay did not listen"; exit 1; }
port=$(grep -o 'port [0-9]*' "$work/relay.err" | grep -o '[0-9]*$')
python3 "$here/online_sticks.py" blue 600 21 > "$work/blue.input"
python3 "$here/online_sticks.py" red 600 22 > "$work/red.input"

mkdir -p "$work/host" "$work/join"
"$build/knockabout" --headless --steps 600 --host --relay "127.0.0.1:$port" --input "$work/blue.input" --set map=14 \
    --data-dir "$work/host" --report "$work/host/report.json" 2>"$work/host/err" &
host=$!
await "$work/host/err" "online: room " 10 || { echo "FAILED no room: $(cat "$work/host/err")"; exit 1; }
code=$(grep -o 'room [A-Z0-9]*' "$work/host/err" | head -1 | cut -d' ' -f2)
timeout 120 "$build/knockabout" --headless --steps 600 --join "$code" --relay "127.0.0.1:$port" --input "$work/red.input" \
    --data-dir "$work/join" --report "$work/join/report.json" 2>"$work/join/err" &
join=$!
await "$work/join/err" "online: joined room $code" 10 || fail "the joiner did not get into room $code"
# The room holds two: a third is turned away, and so is a code nobody opened.
"$build/knockabout" --headless --steps 10 --join "$code" --relay "127.0.0.1:$port" --data-dir "$work/third" 2>"$work/third.err" &&
    fail "a third client got into a full room"
grep -q "the relay says: the room is full" "$work/third.err" || fail "no refusal for the third client: $(cat "$work/third.err")"
"$build/knockabout" --headless --steps 10 --join ZZZZZZ --relay "127.0.0.1:$port" --data-dir "$work/stray" 2>"$work/stray.err" &&
    fail "a client got into a room nobody opened"
grep -q "the relay says: no room ZZZZZZ" "$work/stray.err" || fail "no refusal for a made-up code: $(cat "$work/stray.err")"
wait "$join" || fail "the joiner's run: $(tail -n 2 "$work/join/err")"
wait "$host" || fail "the host's run: $(tail -n 2 "$work/host/err")"
host=""
grep -h "online: the match" "$work/host/err" "$work/join/err"
cmp -s "$work/host/report.json" "$work/join/report.json" || fail "the two sides' reports differ"

# A side that leaves early: the relay tells the other, whose match ends with a message.
mkdir -p "$work/h2" "$work/j2"
"$build/knockabout" --headless --steps 100000 --host --relay "127.0.0.1:$port" --data-dir "$work/h2" 2>"$work/h2/err" &
host=$!
await "$work/h2/err" "online: room " 10 || fail "no second room"
code=$(grep -o 'room [A-Z0-9]*' "$work/h2/err" | head -1 | cut -d' ' -f2)
( sleep 2; kill -9 "$host" ) &
if timeout 30 "$build/knockabout" --headless --steps 100000 --join "$code" --relay "127.0.0.1:$port" --data-dir "$work/j2" 2>"$work/j2/err"; then
    fail "the joiner's match did not end in failure when the host vanished"
fi
grep -q "online: the connection closed\|nothing heard" "$work/j2/err" || fail "no message when the host vanished: $(tail -n 1 "$work/j2/err")"
host=""

[ "$failed" = 0 ] && echo "passed"
exit "$failed"
