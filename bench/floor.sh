#!/bin/sh
# The program's start-up set against the bare toolkit's floor (cardwright_floor), in interleaved
# pairs under Xvfb: CPU (user + system, every thread) to the first paint of the Klondike table,
# and the peak resident memory over the first 3 s after the window is shown. Prints the medians
# and the median of the pairwise ratios. Animations are off, so that the first paint of the
# table shows every dealt card.
# Usage: bench/floor.sh [build folder] [pairs]
set -eu
build="${1:-build}"
pairs="${2:-11}"
program="$build/cardwright"
floor="$build/bench/cardwright_floor"
for exe in "$program" "$floor"; do
    [ -x "$exe" ] || { echo "missing $exe: build it first" >&2; exit 1; }
done
command -v perf >/dev/null || { echo "needs perf (perf stat -e task-clock)" >&2; exit 1; }
export LANG=C.UTF-8
unset LANGUAGE LC_ALL

work=$(mktemp -d)
# The server picks a free display and names it, so that runs beside other servers never meet.
Xvfb -displayfd 3 -screen 0 1280x900x24 -nolisten tcp 3>"$work/display" >/dev/null 2>&1 &
xvfb=$!
wm=""
cleanup() {
    [ -n "$wm" ] && kill "$wm" 2>/dev/null
    kill "$xvfb" 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT
tries=0
while [ ! -s "$work/display" ] && [ "$tries" -lt 50 ]; do
    sleep 0.1
    tries=$((tries + 1))
done
[ -s "$work/display" ] || { echo "Xvfb did not start" >&2; exit 1; }
export DISPLAY=":$(cat "$work/display")"
if command -v openbox >/dev/null; then
    openbox >/dev/null 2>&1 &
    wm=$!
    sleep 1
fi

# Every run starts from the same settings file in a fresh data folder, so none finds the saved
# game or the window place of the run before it.
printf '[Global]\r\nPlayers=1\r\nPlayer1=Ann\r\nCurrent=1\r\nAnnAnimations=0\r\n' >"$work/settings"
fresh() {
    rm -rf "$work/data"
    mkdir "$work/data"
    cp "$work/settings" "$work/data/Cardwrt2.ini"
}

# CPU milliseconds of the whole process.
cpu() {
    perf stat -x, -e task-clock -o "$work/perf" "$@" >/dev/null 2>&1
    awk -F, '/task-clock/ { print $1; exit }' "$work/perf"
}

# Peak resident KiB of the process.
memory() {
    /usr/bin/time -f "%M" -o "$work/time" "$@" >/dev/null 2>&1
    tail -n 1 "$work/time"
}

median() {
    sort -g | awk '{ v[NR] = $1 } END { if (NR % 2) print v[(NR + 1) / 2];
                                       else printf "%.4f\n", (v[NR / 2] + v[NR / 2 + 1]) / 2 }'
}

: >"$work/cpu"
: >"$work/mem"
# One run of each, unmeasured, so that both find their libraries in the page cache.
fresh
"$floor" >/dev/null 2>&1
"$program" --data-dir "$work/data" --game Klondike --quit-after-first-paint >/dev/null 2>&1
i=0
while [ "$i" -lt "$pairs" ]; do
    fresh
    f=$(cpu "$floor")
    p=$(cpu "$program" --data-dir "$work/data" --game Klondike --quit-after-first-paint)
    echo "$f $p" >>"$work/cpu"
    fresh
    fm=$(memory "$floor" --stay)
    pm=$(memory "$program" --data-dir "$work/data" --game Klondike --quit-after-shown 3)
    echo "$fm $pm" >>"$work/mem"
    echo "pair $((i + 1)): cpu $f / $p ms, memory $fm / $pm KiB" >&2
    i=$((i + 1))
done

report() {
    label="$1" unit="$2" file="$3"
    fm=$(awk '{ print $1 }' "$file" | median)
    pm=$(awk '{ print $2 }' "$file" | median)
    ratio=$(awk '{ printf "%.4f\n", $2 / $1 }' "$file" | median)
    printf '%s: floor median %s %s, program median %s %s, median ratio %.3f (%s pairs)\n' \
        "$label" "$fm" "$unit" "$pm" "$unit" "$ratio" "$pairs"
}
report "CPU to first paint" ms "$work/cpu"
report "peak memory, 3 s shown" KiB "$work/mem"
