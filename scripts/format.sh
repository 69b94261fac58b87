#!/bin/sh
# Formats the sources; with --check only reports files that differ.
set -eu
cd "$(dirname "$0")/.."
files=$(find core games store session solver ui app tests bench -name '*.cpp' -o -name '*.h' | sort)
[ -z "$files" ] && exit 0
if [ "${1:-}" = "--check" ]; then
    # shellcheck disable=SC2086
    clang-format --dry-run -Werror $files
else
    # shellcheck disable=SC2086
    clang-format -i $files
fi
