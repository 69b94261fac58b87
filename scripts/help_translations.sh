#!/bin/sh
# Checks each translated help file (help/Cardwrt2.<language>.hlp) against the English one: it
# must have the same topics in the same order, and each topic's "<!-- from <hash> -->" line must
# name the English topic's current hash, so that an English topic edited since its translation
# was made is caught. Prints the file, topic and reason of each fault; exits 1 on any.
# Usage: scripts/help_translations.sh [English help file]   (default: help/Cardwrt2.hlp)
set -eu
if [ $# -gt 0 ]; then
    # A path given from elsewhere still names the same file once the script is at the top.
    english="$(cd "$(dirname "$1")" && pwd)/$(basename "$1")"
fi
cd "$(dirname "$0")/.."
english="${english:-help/Cardwrt2.hlp}"
folder=$(dirname "$english")
base=$(basename "$english" .hlp)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

sh scripts/help_topics.sh "$english" >"$work/english"
if [ ! -s "$work/english" ]; then
    echo "$english: no topics found"
    exit 1
fi

status=0
checked=0
for translated in "$folder/$base".*.hlp; do
    # No translated file at all leaves the pattern unexpanded.
    [ -f "$translated" ] || continue
    checked=$((checked + 1))
    # "<number> <hash>" for each topic: the hash the topic says it was made from, or "none".
    awk '
    function flush() { if (number != "") print number, (from != "" ? from : "none") }
    /^@topic / { flush(); number = $2; from = ""; first = 1; next }
    first && number != "" {
        first = 0
        if (match($0, /^<!-- from [0-9a-f]+ -->$/)) {
            from = $0
            sub(/^<!-- from /, "", from)
            sub(/ -->$/, "", from)
        }
    }
    END { flush() }
    ' "$translated" >"$work/translated"
    if ! awk -v file="$translated" '
    FNR == NR { english[FNR] = $1; hash[$1] = $2; order[$1] = FNR; englishCount = FNR; next }
    {
        number = $1; from = $2
        if (number in seen) { print file ": topic " number ": appears twice"; bad = 1; next }
        seen[number] = 1
        if (!(number in hash)) {
            print file ": topic " number ": not in the English help"; bad = 1; next
        }
        if (order[number] <= last) {
            print file ": topic " number ": out of the English order"; bad = 1
        }
        last = order[number]
        if (from == "none") {
            print file ": topic " number ": no \"<!-- from <hash> -->\" line under its title"
            bad = 1
        } else if (from != hash[number]) {
            print file ": topic " number ": the English topic changed since it was translated" \
                " (made from " from ", English now " hash[number] ")"
            bad = 1
        }
    }
    END {
        for (i = 1; i <= englishCount; i++)
            if (!(english[i] in seen)) {
                print file ": topic " english[i] ": missing (the English help has it)"; bad = 1
            }
        exit bad
    }
    ' "$work/english" "$work/translated"; then
        status=1
    fi
done

if [ "$status" -eq 0 ]; then
    echo "help translations: $checked file(s) match the English topics"
fi
exit "$status"
