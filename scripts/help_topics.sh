#!/bin/sh
# Prints "<topic number> <hash>" for each topic of a help file, the hash being the first 16 hex
# digits of the SHA-256 of the topic's bytes, from its "@topic" line to the next one. A translated
# help file names, under each of its "@topic" lines, the hash of the English topic it was made
# from, so that a changed English topic is noticed.
# Usage: scripts/help_topics.sh [help file]   (default: help/Cardwrt2.hlp)
set -eu
cd "$(dirname "$0")/.."
file="${1:-help/Cardwrt2.hlp}"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# Split the file into one file per topic, named by its number, in the order they stand.
awk -v dir="$work" '
/^@topic / { out = dir "/" sprintf("%06d", NR) }
out != "" { print > out }
' "$file"
ls "$work" | LC_ALL=C sort | while read -r part; do
    number=$(head -n 1 "$work/$part" | awk '{ print $2 }')
    hash=$(sha256sum "$work/$part" | cut -c1-16)
    echo "$number $hash"
done
