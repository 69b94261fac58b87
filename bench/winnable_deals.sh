#!/bin/sh
# Makes the list of deals proven winnable that the program ships (data/winnable-deals.list) and
# the winning lines of a sample of them (tests/data/winnable/), for every game and option set
# that the win finder's --list-sets names. A bench job of minutes per game, never run in CI.
#
#   sh bench/winnable_deals.sh [BUILD] [THREADS]
#
# BUILD is a Release build folder with the bench tools (build-rel); THREADS the searches run at
# once (4). FAST_SECONDS, SLOW_SECONDS and the WALL ones below bound each deal and each set.
# Deals are tried from FROM (1) on. Each set's numbers and sample are kept in $WORK
# (.winnable-work) per FROM as they come, so that a second run skips the sets already made;
# with BELOW=N, a run tries only the sets that have fewer than N numbers so far, so a second
# run with another FROM adds to the sets that came out short. The list and the samples are then
# put together from every run's.
set -eu
cd "$(dirname "$0")/.."
build="${1:-build-rel}"
threads="${2:-4}"
finder="$build/bench/cardwright_win_finder"
work="${WORK:-.winnable-work}"
from="${FROM:-1}"
below="${BELOW:-}"
samples=tests/data/winnable
list=data/winnable-deals.list
# Deals that take under a second each: 1,000 numbers, each deal given FAST_SECONDS.
fast_seconds="${FAST_SECONDS:-0.3}"
fast_wall="${FAST_WALL:-40}"
# The slow games: the two-deck builders, Scorpion, Four Seasons, the Spider family and
# Strategy, 200 numbers, each deal given SLOW_SECONDS (Strategy is planned instead).
slow_seconds="${SLOW_SECONDS:-4}"
slow_wall="${SLOW_WALL:-100}"
slow_games=" 4 5 6 7 8 13 14 18 22 25 27 29 "
mkdir -p "$work" "$samples"

# "1-default", "1-AutoPlay-0": a set's name in file names.
set_name() { printf '%s-%s' "$1" "$2" | sed 's/^\([0-9]*\)--$/\1-default/' | tr '=' '-'; }
# The numbers of a set found so far, over every run.
found() { cat "$work/$1".*.list 2>/dev/null | awk '{n += NF - 2} END {print n + 0}'; }

start=$(date +%s)
"$finder" --list-sets | while read -r game key options; do
    name=$(set_name "$game" "$key")
    [ -s "$work/$name.$from.list" ] && continue
    [ -n "$below" ] && [ "$(found "$name")" -ge "$below" ] && continue
    set -- --game "$game" --from "$from" --threads "$threads" --step-seconds 0 --memory-mib 128 \
        --numbers-out "$work/$name.$from.list" --sample-out "$work/$name.$from.sample" --sample 20
    for option in $options; do set -- "$@" --option "$option"; done
    case "$slow_games" in
    *" $game "*)
        set -- "$@" --wins 200 --count 5000 --seconds "$slow_seconds" --wall-seconds "$slow_wall"
        [ "$game" = 25 ] && set -- "$@" --plan-nodes 200000 --deal-seconds 10
        ;;
    *) set -- "$@" --wins 1000 --count 20000 --seconds "$fast_seconds" --wall-seconds "$fast_wall" ;;
    esac
    "$finder" "$@" >/dev/null 2>"$work/$name.$from.log" || true
    printf '%s %s: %s numbers, %s\n' "$game" "$key" "$(found "$name")" \
        "$(tail -n 1 "$work/$name.$from.log")"
done
{
    printf '# Deals proven winnable, by bench/winnable_deals.sh: one line per game and option set,\n'
    printf '# "<game number> <option set> <deal number>...", the option set "-" for the defaults or\n'
    printf '# KEY=VALUE for one option changed, its value as the settings file keeps it.\n'
    # One line per set, its numbers in order, each once.
    cat "$work"/*.list | awk '{for (i = 3; i <= NF; i++) print $1, $2, $i}' |
        LC_ALL=C sort -k1,1n -k2,2 -k3,3n -u |
        awk '$1 " " $2 != set {if (set != "") print line; set = $1 " " $2; line = set}
             {line = line " " $3} END {if (set != "") print line}'
} >"$list.tmp"
mv "$list.tmp" "$list"
"$finder" --list-sets | while read -r game key options; do
    name=$(set_name "$game" "$key")
    # The 20 shortest lines of every run's, in the order of their numbers.
    cat "$work/$name".*.sample 2>/dev/null | awk -F', ' '{print NF "\t" $0}' | sort -n -k1,1 |
        head -n 20 | cut -f 2- | sort -n -t: -k1,1 >"$samples/$name.txt"
done
printf 'list: %s bytes, %s s\n' "$(wc -c <"$list")" "$(($(date +%s) - start))"
# The CPU time of every search of this run, the finder's own and its children's.
times
