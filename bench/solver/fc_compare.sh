#!/bin/sh
# FreeCell deals 1..N solved by Cardwright's solver and by Debian's fc-solve, with both King
# Only settings, one deal per core. Prints per setting and solver: solved, proven lost and
# unknown within 1 s and within S seconds, and the median time to a verdict (CPU seconds): ours
# the search's own (--stats), fc-solve's its whole process (perf stat). Needs perf.
#
#   sh bench/solver/fc_compare.sh [build-dir] [deals] [seconds] [jobs] [keep-dir]
#
# With keep-dir, the per-deal lines of each setting are kept there as result-<KingOnly>.
#
# fc-solve is installed with apt-get for this comparison only; it is no build dependency.
set -eu
build=${1:-build-rel}
deals=${2:-1000}
seconds=${3:-10}
jobs=${4:-4}
keep=${5:-}
here=$(dirname "$0")
program="$build/cardwright"
[ -x "$program" ] || { echo "no $program: build it first (sh scripts/build.sh $build)" >&2; exit 2; }
command -v perf >/dev/null 2>&1 || { echo "perf is needed to time fc-solve (linux-perf)" >&2; exit 2; }
if ! command -v fc-solve >/dev/null 2>&1; then
    sudo=""
    [ "$(id -u)" -eq 0 ] || sudo=sudo
    $sudo apt-get install -y freecell-solver-bin >/dev/null
fi
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

for king in 1 0; do
    seq 1 "$deals" | xargs -P "$jobs" -n 1 sh "$here/fc_one.sh" "$program" "$seconds" "$king" "$work" \
        > "$work/result-$king"
    [ -z "$keep" ] || cp "$work/result-$king" "$keep/"
    for side in ours fc-solve; do
        col=2
        [ "$side" = ours ] || col=4
        median=$(awk -v c="$col" '$c != "unknown" { print $(c + 1) }' "$work/result-$king" |
                 sort -g | awk '{ t[NR] = $1 } END { if (NR) print t[int((NR + 1) / 2)]; else print 0 }')
        awk -v c="$col" -v side="$side" -v king="$king" -v median="$median" '
            { v = $c; t = $(c + 1); n++; all[v]++; if (v != "unknown" && t <= 1) fast[v]++ }
            END {
                printf "KingOnly=%s %-8s solved %4d (%4d within 1 s)  lost %3d (%3d within 1 s)  unknown %4d  median %ss\n",
                       king, side, all["winnable"], fast["winnable"], all["lost"], fast["lost"],
                       all["unknown"], median
            }' "$work/result-$king"
    done
done
