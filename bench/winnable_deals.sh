#!/bin/sh
# Makes the list of deals proven winnable that the program ships (data/winnable-deals.txt) and
# the winning lines of a sample of them (tests/data/winnable/), for every game and option set
# that the win finder's --list-sets names. A bench job of minutes per game, never run in CI.
#
#   sh bench/winnable_deals.sh [BUILD] [THREADS]
#
# BUILD is a Release build folder with the bench tools (build-rel); THREADS the searches run at
# once (4). FAST_SECONDS, SLOW_SECONDS and the WALL ones below bound each deal and each set.
# Each set's list and sample are kept in $WORK (.winnable-work) as they come, so that a second
# run skips the sets already made; the list is then put together from all of them.
set -eu
cd "$(dirname "$0")/.."
build="${1:-build-rel}"
threads="${2:-4}"
finder="$build/bench/cardwright_win_finder"
work="${WORK:-.winnable-work}"
samples=tests/data/winnable
list=data/winnable-deals.txt
# Deals that take under a second each: 1,000 numbers, each deal given FAST_SECONDS.
fast_seconds="${FAST_SECONDS:-0.3}"
fast_wall="${FAST_WALL:-40}"
# The slow games: the two-deck builders, Scorpion, Four Seasons, the Spider family and
# Strategy, 200 numbers, each deal given SLOW_SECONDS (Strategy is planned instead).
slow_seconds="${SLOW_SECONDS:-4}"
slow_wall="${SLOW_WALL:-100}"
slow_games=" 4 5 6 7 8 13 14 18 22 25 27 29 "
mkdir -p "$work" "$samples"

start=$(date +%s)
"$finder" --list-sets | while read -r game key options; do
    name=$(printf '%s-%s' "$game" "$key" | sed 's/^\([0-9]*\)--$/\1-default/' | tr '=' '-')
    [ -s "$work/$name.list" ] && continue
    set -- --game "$game" --threads "$threads" --step-seconds 0 --memory-mib 128 \
        --numbers-out "$work/$name.list" --sample-out "$samples/$name.txt" --sample 20
    for option in $options; do set -- "$@" --option "$option"; done
    case "$slow_games" in
    *" $game "*)
        set -- "$@" --wins 200 --count 5000 --seconds "$slow_seconds" --wall-seconds "$slow_wall"
        [ "$game" = 25 ] && set -- "$@" --plan-nodes 200000 --deal-seconds 10
        ;;
    *) set -- "$@" --wins 1000 --count 20000 --seconds "$fast_seconds" --wall-seconds "$fast_wall" ;;
    esac
    "$finder" "$@" >/dev/null 2>"$work/$name.log" || true
    printf '%s %s: %s numbers\n' "$game" "$key" "$(wc -w <"$work/$name.list" | awk '{n = $1 - 2; print (n > 0 ? n : 0)}')"
done
{
    printf '# Deals proven winnable, by bench/winnable_deals.sh: one line per game and option set,\n'
    printf '# "<game number> <option set> <deal number>...", the option set "-" for the defaults or\n'
    printf '# KEY=VALUE for one option changed, its value as the settings file keeps it.\n'
    cat "$work"/*.list | sort -n -k1,1 -s
} >"$list.tmp"
mv "$list.tmp" "$list"
printf 'list: %s bytes, %s s\n' "$(wc -c <"$list")" "$(($(date +%s) - start))"
times
