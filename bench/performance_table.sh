#!/usr/bin/env bash
# The engine's performance goals in one table: each figure as min / median / max over RUNS runs
# (instruction counts are exact, one callgrind run each). With a second build folder, its figures
# stand beside the first's (before and after a change, for example), the two timed in turns.
#   bench/performance_table.sh BUILD [BASELINE_BUILD] [RUNS]
# Needs Release builds with the benchmarks, valgrind (callgrind) and xvfb-run. With KA_WEB_BUILD
# (and KA_WEB_BASELINE) naming web build folders (build/wasm, as ./check --web makes it), the web
# build's rows are added from one run each of the page's browser test (web/tests/browser.test.js,
# headless Chromium).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "${1:?usage: performance_table.sh BUILD [BASELINE_BUILD] [RUNS]}" && pwd)
baseline=${2:-}
[ -n "$baseline" ] && baseline=$(cd "$baseline" && pwd)
runs=${3:-5}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy

# min / median / max of the numbers on standard input, to DIGITS significant digits (3); one
# number alone is printed once.
spread() {
    sort -g | awk -v d="${1:-3}" '{ v[NR] = $1 } END {
        if (NR == 0) { print "-"; exit }
        f = "%." d "g"
        if (NR == 1) { printf f "\n", v[1]; exit }
        m = NR % 2 ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2
        printf f " / " f " / " f "\n", v[1], m, v[NR] }'
}

# Instructions of the measured steps of one world of the duel bench; its profile stays in
# $work/callgrind-WORLD.out.
instructions() {
    valgrind --tool=callgrind --callgrind-out-file="$work/callgrind-$2.out" --toggle-collect='measuredSteps*' \
        "$1/duel_bench" --steps_only="$2" >/dev/null 2>&1
    awk '/^(summary|totals):/ { print $2; exit }' "$work/callgrind-$2.out"
}

# Of those, the instructions of Box2D's own step: b2World::Step and all it calls, less the
# engine's contact callbacks it calls (the filter, and the listener's through their thunks).
box2dInstructions() {
    callgrind_annotate --inclusive=yes --threshold=100 "$work/callgrind-$1.out" 2>/dev/null | awk '
        { n = $1; gsub(",", "", n) }
        / [?]+:b2World::Step\(/ { step = n }
        / [?]+:ka::WorldCallbacks::ShouldCollide\(/ { callbacks += n }
        / [?]+:non-virtual thunk to ka::WorldCallbacks::(BeginContact|EndContact|PreSolve)\(/ { callbacks += n }
        END { print step - callbacks }'
}

# Milliseconds from the start of a headless run to the end of its first step; the rest of the
# arguments name the scene.
startup() {
    local dir=$1 key=$2 start end
    shift 2
    start=$(date +%s%N)
    "$dir/knockabout" --headless --steps 1 --data-dir "$work/data" "$@" >/dev/null 2>&1
    end=$(date +%s%N)
    echo "$key $(((end - start) / 1000))" | awk '{ print $1, $2 / 1000 }' >>"$out"
}

# The median loop frame, presenting included, of the game in a window on a virtual display
# without vsync; the rest of the arguments name the scene.
windowFrame() {
    local dir=$1 key=$2
    shift 2
    KA_FRAME_STATS=300 SDL_RENDER_VSYNC=0 SDL_VIDEODRIVER=x11 xvfb-run -a -s "-screen 0 1280x720x24" \
        "$dir/knockabout" --data-dir "$work/data" "$@" 2>/dev/null |
        sed -n "s/.*median \([0-9.]*\) ms.*/$key \1/p" >>"$out"
}

# The worst and the first loop frame of a 600-frame window fight started directly, without vsync,
# with a data folder of its own (nothing made or kept from an earlier run).
coldFight() {
    local dir=$1 out=$2 data line
    data=$(mktemp -d -p "$work")
    line=$(KA_FRAME_STATS=600 SDL_RENDER_VSYNC=0 SDL_VIDEODRIVER=x11 xvfb-run -a -s "-screen 0 1280x720x24" \
        "$dir/knockabout" --data-dir "$data" --scene GamePlay 2>/dev/null)
    echo "$line" | sed -n "s/.*worst \([0-9.]*\) ms.*/worstframe \1/p" >>"$out"
    echo "$line" | sed -n "s/.*first \([0-9.]*\) ms.*/firstframe \1/p" >>"$out"
}

# The exact figures of one build (one callgrind run each), appended to $work/$2.
countInstructions() {
    local dir=$1 out=$work/$2 raw duel box2d
    raw=$(instructions "$dir" raw)
    duel=$(instructions "$dir" duel)
    box2d=$(box2dInstructions duel)
    awk -v r="$raw" -v d="$duel" -v b="$box2d" 'BEGIN {
        printf "instructions %.4f\nbox2dInDuel %.4f\nengineInDuel %.4f\noverBox2d %.4f\n", d / r, b / r, (d - b) / r, d / b }' >>"$out"
}

# One run of every timed figure of one build, "key value" lines appended to $work/$2.
timeOnce() {
    local dir=$1 out=$work/$2
    "$dir/duel_bench" --benchmark_filter='BM_RawBox2d|BM_Duel' >"$work/duel.txt" 2>/dev/null
    sed -n 's/.*full duel: .*ratio \([0-9.]*\)$/time \1/p' "$work/duel.txt" >>"$out"
    sed -n 's/^heap allocations per steady duel step: \([0-9.]*\)$/allocations \1/p' "$work/duel.txt" >>"$out"
    "$dir/duel_bench" --benchmark_filter=BM_BoutReload --benchmark_format=csv 2>/dev/null |
        awk -F, '/^"BM_BoutReload"/ { print "reload", $3 }' >>"$out"
    "$dir/render_bench" --benchmark_filter='BM_RenderFightFrame|BM_RenderGamePlayFrame' --benchmark_format=csv 2>/dev/null |
        awk -F, '/^"BM_RenderFightFrame"/ { print "offscreen", $3 } /^"BM_RenderGamePlayFrame"/ { print "gameframe", $3 }' >>"$out"
    "$dir/physics_bench" --benchmark_filter=Pile >"$work/pile.txt" 2>/dev/null
    # Only a pile that lay the same in both worlds gives a figure.
    sed -n 's/^pile of \([0-9]*\) crates: .*(\([0-9]*\) contacts, \([0-9.]*\) ns each; raw [0-9]*), same pile, ratio \([0-9.]*\)$/pile\1 \4 \2 \3/p' \
        "$work/pile.txt" >>"$out"
    startup "$dir" startup
    startup "$dir" fightstart --scene GamePlay
    windowFrame "$dir" window
    windowFrame "$dir" windowfight --scene GamePlay
    coldFight "$dir" "$out"
}

# The web build's figures from one run of the page's browser test, appended to $work/$2.
webFigures() {
    local dir=$1 out=$work/$2 line
    [ -d "$root/web/tests/node_modules" ] || (cd "$root/web/tests" && npm ci --no-audit --no-fund --silent)
    line=$(KA_SHOTS_DIR="$work/shots-$2" KA_WEB_DIR="$dir/web" NODE_PATH=/usr/share/nodejs node --test "$root/web/tests/browser.test.js" 2>&1 |
        sed -n 's/.*figures \({.*}\).*/\1/p' | tail -n 1)
    python3 - "$line" >>"$out" <<'FIGURES'
import json, sys
figures = json.loads(sys.argv[1] or "{}")
for key, name in (("download_gzip_mb", "webdownload"), ("first_frame_ms", "webfirst"),
                  ("fight_frame_work_median_ms", "webwork"), ("fight_frame_interval_median_ms", "webinterval")):
    if key in figures:
        print(name, figures[key])
FIGURES
}

figure() { awk -v k="$1" '$1 == k { print $2 }' "$work/$2" | spread "${3:-3}"; }
contacts() { awk -v k="$1" '$1 == k { print $3 }' "$work/$2" | spread 6; }
perContact() { awk -v k="$1" '$1 == k && $4 != "" { print $4 }' "$work/$2" | spread; }

countInstructions "$build" after
if [ -n "$baseline" ]; then countInstructions "$baseline" before; fi
# The two builds take turns run by run, so that a change in the machine's load falls on both.
for ((i = 0; i < runs; ++i)); do
    timeOnce "$build" after
    if [ -n "$baseline" ]; then timeOnce "$baseline" before; fi
done

if [ -n "${KA_WEB_BUILD:-}" ]; then
    webFigures "$(cd "$KA_WEB_BUILD" && pwd)" after
    if [ -n "$baseline" ] && [ -n "${KA_WEB_BASELINE:-}" ]; then webFigures "$(cd "$KA_WEB_BASELINE" && pwd)" before; fi
fi

row() {
    local label=$1 goal=$2 key=$3 digits=${4:-3}
    if [ -n "$baseline" ]; then
        printf '| %s | %s | %s | %s |\n' "$label" "$goal" "$(figure "$key" before "$digits")" "$(figure "$key" after "$digits")"
    else
        printf '| %s | %s | %s |\n' "$label" "$goal" "$(figure "$key" after "$digits")"
    fi
}

echo "Runs: $runs (callgrind once: it counts exactly). Figures: min / median / max."
if [ -n "$baseline" ]; then
    echo "| figure | goal | $baseline | $build |"
    echo "|---|---|---|---|"
else
    echo "| figure | goal | $build |"
    echo "|---|---|---|"
fi
row "full duel step / raw Box2D step, instructions (callgrind)" "" instructions 4
row "of which Box2D's own step of the duel's world / raw Box2D step, instructions" "" box2dInDuel 4
row "of which the engine and the game (contact callbacks included) / raw Box2D step, instructions" "<= 0.09" engineInDuel 4
row "full duel step / Box2D's own step of the duel's world, instructions" "<= 1.07" overBox2d 4
row "full duel step / raw Box2D step, time" "" time
row "heap allocations per steady duel step" "0" allocations
row "offscreen 1280x720 fight frame (render_bench), ms" "<= 4" offscreen
row "offscreen 1280x720 frame of the game's fight scene, ms" "" gameframe
row "window frame under Xvfb, vsync off (median), ms: start-up panel" "<= 4" window
row "the same in the game's fight scene, ms" "" windowfight
row "worst frame of a 600-frame window fight from a cold start, vsync off, ms" "<= 20" worstframe
row "first frame of that fight, ms" "<= 33" firstframe
row "bout-to-bout reload, ms" "<= 3" reload
row "start to first step, ms" "<= 60" startup
row "start to first step of the fight scene, ms" "" fightstart
row "step cost at 200 crates / raw Box2D, same pile" "<= 1.05" pile200
row "step cost at 400 crates / raw Box2D, same pile" "<= 1.05" pile400
row "step cost at 800 crates / raw Box2D, same pile" "<= 1.05" pile800
if [ -n "${KA_WEB_BUILD:-}" ]; then
    row "web build download, gzip -9 (wasm, data, js, page), MB (one browser run)" "<= 3" webdownload
    row "web page load to its first drawn frame, headless Chromium, ms" "<= 3000" webfirst
    row "web fight, median frame in headless Chromium: the game's own work, ms" "" webwork
    row "the same: time between frames, ms" "" webinterval
fi
echo "Contact pairs at 200 / 400 / 800 crates: $(contacts pile200 after | cut -d' ' -f3), $(contacts pile400 after | cut -d' ' -f3), $(contacts pile800 after | cut -d' ' -f3)."
echo "Engine step per contact pair at 200 / 400 / 800 crates, ns (median): $(perContact pile200 after | cut -d' ' -f3), $(perContact pile400 after | cut -d' ' -f3), $(perContact pile800 after | cut -d' ' -f3)."
