# Sourced by the online window tests, after virtual_display.sh: the host's and the joiner's logs in
# $work/host and $work/join, their processes in $host and $join.
fail() { echo "FAILED $*"; for side in host join; do echo "--- $side"; tail -n 12 "$work/$side/log"; done; exit 1; }
# Waits up to $3 s for a line matching $2 to appear $4 times (default once) in side $1's log.
await() {
    local deadline=$((SECONDS + $3))
    until [ "$(grep -c -- "$2" "$work/$1/log" 2>/dev/null || true)" -ge "${4:-1}" ]; do
        [ "$SECONDS" -lt "$deadline" ] || return 1
        sleep 0.2
    done
}
# The window of a process, told apart from the other's by the process that owns it.
window_of() {
    local deadline=$((SECONDS + 30)) w
    while [ "$SECONDS" -lt "$deadline" ]; do
        for w in $(xdotool search --onlyvisible --name '^Knockabout$' 2>/dev/null); do
            [ "$(xdotool getwindowpid "$w" 2>/dev/null)" = "$1" ] && { echo "$w"; return; }
        done
        sleep 0.2
    done
}
# Keys go to the window that has the focus.
hold() {  # window, key, seconds
    xdotool windowfocus --sync "$1"
    xdotool keydown "$2"
    sleep "$3"
    xdotool keyup "$2"
}
# Once both fight on the volcano (map 13): red steps back with the mouse on its movement pad (at
# the joiner's lower right corner), blue walks off the rim of the pit with D, and the bout ends by
# the fall (the fight reloads 198 steps later) on both screens. Then the host leaves by the back
# key: the joiner is told and goes back to the menu, loading it for the $3rd time in all. Both end.
play_bout_and_leave() {  # host window, joining window, the joiner's menu loads at the end
    # The fighters are held still for the first 30 steps of a bout.
    sleep 1.5
    xdotool windowraise "$2"
    xdotool mousemove --window "$2" 1150 590 mousedown 1
    xdotool mousemove --window "$2" 1200 590
    sleep 0.5
    xdotool mouseup 1
    hold "$1" d 0.9
    await host "Scene GamePlay loaded" 40 2 && await join "Scene GamePlay loaded" 40 2 || fail "the bout did not end on both screens"
    xdotool windowfocus --sync "$1"
    xdotool key Escape
    await join "online: the other player left the match" 20 || fail "the joiner was not told that the host left"
    await join "Scene Menu1 loaded" 20 "$3" || fail "the joiner did not go back to the menu"
    await host "online: you left the match" 20 || fail "the host did not leave"
    kill -TERM "$host" "$join"
    wait "$host" || true
    wait "$join" || true
}
