#!/bin/sh
# What the verdict costs in the window: the program's CPU time and peak resident memory over the
# first seconds after it opens a deal under Xvfb, each run in a fresh data folder.
# Usage: bench/verdict_window.sh [build folder] [deals] [games]
#   deals: deal numbers, "1 2 3" by default; games: game names separated by ",", by default the
#   games whose verdict is on by default (every card face up from the deal).
# Per game, one more run with the verdict switched off gives the idle memory, from which the
# peak is counted. "late" is the CPU spent in the last 5 s of the window, when the verdict
# should have been shown long before and nothing should run any more.
set -eu
build="${1:-build-rel}"
deals="${2:-1 2 3}"
games="${3:-FreeCell,Baker's Dozen,St. Helena,Seahaven Towers,Fourteen Out,Beleaguered Castle,La Belle Lucie,Shamrocks,Strategy}"
window="${WINDOW_SECONDS:-15}"
display="${VERDICT_DISPLAY:-:73}"
ticks=$(getconf CLK_TCK)

Xvfb "$display" -screen 0 1280x1024x24 >/dev/null 2>&1 &
xvfb=$!
runs=$(mktemp -d)
trap 'kill $xvfb 2>/dev/null; rm -rf "$runs"' EXIT
sleep 1

# One run: prints "cpu_seconds late_cpu_seconds hwm_kib" for game $1, deal $2, verdict $3 (1 on,
# 0 off).
measure() {
    data=$(mktemp -d "$runs/data.XXXXXX")
    # One player, so that no name is asked for; the verdict key only when it is to be off.
    printf '[Global]\r\nPlayers=1\r\nPlayer1=Ann\r\nCurrent=1\r\n' > "$data/Cardwrt2.ini"
    [ "$3" = 0 ] && printf '[%s]\r\nAnnShowVerdict=0\r\n' "$1" >> "$data/Cardwrt2.ini"
    env -u QT_QPA_PLATFORM DISPLAY="$display" "$build/cardwright" --data-dir "$data" \
        --game "$1" --deal "$2" >/dev/null 2>&1 &
    pid=$!
    start=$(date +%s%N)
    late_from=$(( (window - 5) * 1000000000 ))
    cpu=0; late_base=""; hwm=0
    while :; do
        now=$(date +%s%N)
        elapsed=$((now - start))
        [ -r "/proc/$pid/stat" ] || break
        sample=$(awk '{print $14 + $15}' "/proc/$pid/stat" 2>/dev/null) || break
        [ -n "$sample" ] && cpu=$sample
        peak=$(awk '/^VmHWM:/ {print $2}' "/proc/$pid/status" 2>/dev/null) || true
        [ -n "${peak:-}" ] && hwm=$peak
        [ -z "$late_base" ] && [ "$elapsed" -ge "$late_from" ] && late_base=$cpu
        [ "$elapsed" -ge $((window * 1000000000)) ] && break
        sleep 0.1
    done
    kill "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
    rm -rf "$data"
    awk -v c="$cpu" -v l="${late_base:-$cpu}" -v h="$hwm" -v t="$ticks" \
        'BEGIN { printf "%.2f %.2f %d\n", c / t, (c - l) / t, h }'
}

printf '%-20s %5s %10s %10s %8s %14s %14s\n' game deals "cpu med" "cpu max" "late max" \
    "peak+idle med" "peak+idle max"
echo "$games" | tr ',' '\n' | while IFS= read -r game; do
    first=${deals%% *}
    idle=$(measure "$game" "$first" 0 | awk '{print $3}')
    : > "$runs/results"
    for deal in $deals; do
        line=$(measure "$game" "$deal" 1)
        echo "$line" >> "$runs/results"
        [ -n "${VERBOSE:-}" ] && echo "  $game deal $deal: cpu, late cpu, peak KiB = $line (idle $idle KiB)" >&2
    done
    sort -n -k1 "$runs/results" | awk -v g="$game" -v idle="$idle" '
        { cpu[NR] = $1; if ($2 > late) late = $2; above[NR] = ($3 - idle) / 1024 }
        END {
            n = NR
            # The peaks in order too, for their median.
            for (i = 1; i <= n; i++) for (j = i + 1; j <= n; j++)
                if (above[j] < above[i]) { x = above[i]; above[i] = above[j]; above[j] = x }
            med = (n % 2) ? cpu[(n + 1) / 2] : (cpu[n / 2] + cpu[n / 2 + 1]) / 2
            pmed = (n % 2) ? above[(n + 1) / 2] : (above[n / 2] + above[n / 2 + 1]) / 2
            printf "%-20s %5d %9.2fs %9.2fs %7.2fs %11.1f MiB %11.1f MiB\n", g, n, med, cpu[n],
                late, pmed, above[n]
        }'
done
