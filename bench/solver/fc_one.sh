#!/bin/sh
# One FreeCell deal for fc_compare.sh: "<deal> <our verdict> <our s> <fc verdict> <fc s>".
set -u
program=$1 seconds=$2 king=$3 work=$4 n=$5
# Our time is the search's own CPU time as --stats reports it, without the program's start-up.
# Times go to files of their own: on a shared stream they can come before the verdict.
"$program" --game FreeCell --deal "$n" --solve --seconds "$seconds" --stats \
    --option KingOnly="$king" > "$work/ours$n-$king" 2> "$work/ours-time$n-$king"
verdict=$(head -1 "$work/ours$n-$king")
otime=$(awk '/^search:/ { print $2 }' "$work/ours-time$n-$king")
# The dealt columns in fc-solve's notation (T for 10); cards the deal's autoplay already sent
# home go on its Foundations line.
board="$work/board$n-$king"
"$program" --game FreeCell --deal "$n" --print-deal --option KingOnly="$king" | awk '
    BEGIN { f["H"] = "0"; f["C"] = "0"; f["D"] = "0"; f["S"] = "0" }
    NR == 1 { next }
    {
        sub(/^[0-9]+:/, "")
        pile = NR - 1
        if (pile <= 8) {
            line = ""
            for (i = 1; i <= NF; ++i) { c = $i; sub(/^10/, "T", c); line = line (i > 1 ? " " : "") c }
            column[pile] = line
        } else if (pile >= 13 && NF > 0) {
            top = $NF; r = substr(top, 1, length(top) - 1); s = substr(top, length(top))
            if (r == "10") r = "T"
            f[s] = r
        }
    }
    END {
        print "Foundations: H-" f["H"] " C-" f["C"] " D-" f["D"] " S-" f["S"]
        for (p = 1; p <= 8; ++p) print column[p]
    }' > "$board"
flags=""
[ "$king" = "0" ] || flags="--empty-stacks-filled-by kings"
# fc-solve's whole-process CPU time (task-clock, user and system, in ms), which perf stat
# measures to the microsecond where time(1) counts in 10 ms steps.
timeout "$seconds" perf stat -x, -e task-clock -o "$work/fc-time$n-$king" fc-solve $flags "$board" \
    > "$work/fc$n-$king" 2>/dev/null
fc=$(grep -E "solveable|could not solve" "$work/fc$n-$king" | head -1)
case "$fc" in
    *"is solveable"*) fverdict=winnable ;;
    *"could not solve"*) fverdict=lost ;;
    *) fverdict=unknown ;;
esac
ftime=$(awk -F, '$3 == "task-clock" { print $1 / 1000 }' "$work/fc-time$n-$king" 2>/dev/null)
[ -n "$ftime" ] || ftime=$seconds
echo "$n $verdict $otime $fverdict $ftime"
