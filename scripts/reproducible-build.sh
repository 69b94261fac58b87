#!/bin/sh
# Builds the Debian package of the last commit twice, the way two packagers would who share
# nothing but the commit: fresh clones in two folders of different names and depths, one build
# after the other, under different umasks, locales and time zones. Both builds take
# SOURCE_DATE_EPOCH from the commit. Prints both packages' sha256sums and exits 0 when they are
# the same byte for byte; otherwise shows where they differ and exits 1. Uncommitted changes are
# not built. Keeps its folders when given KEEP=1.
set -eu
cd "$(dirname "$0")/.."
sh scripts/package-deps.sh
# The source of the second build's locale, should none be installed.
sh scripts/deps.sh locales
repo=$(pwd)
commit=$(git rev-parse HEAD)
SOURCE_DATE_EPOCH=$(git log -1 --format=%ct "$commit")
export SOURCE_DATE_EPOCH
[ -z "$(git status --porcelain --untracked-files=no)" ] ||
    echo "note: uncommitted changes are not part of the builds of $commit" >&2

work=$(mktemp -d)
if [ "${KEEP:-0}" = 1 ]; then echo "folders kept in $work"; else trap 'rm -rf "$work"' EXIT; fi

# The second build needs a UTF-8 locale other than C.UTF-8. A minimal system may have none
# installed, so one is compiled into a folder of this run's own.
second_locale=$(locale -a 2>/dev/null | grep -iv '^\(c\|posix\|c\.utf-\?8\)$' | grep -i 'utf-\?8$' |
    head -n 1 || true)
locpath=""
if [ -z "$second_locale" ]; then
    second_locale=de_DE.UTF-8
    locpath="$work/locales"
    mkdir -p "$locpath"
    localedef -i de_DE -f UTF-8 "$locpath/$second_locale" 2>/dev/null ||
        [ -e "$locpath/$second_locale/LC_CTYPE" ] ||
        { echo "cannot make the locale $second_locale for the second build" >&2; exit 1; }
fi
if LOCPATH="$locpath" LC_ALL="$second_locale" locale 2>&1 >/dev/null | grep -q .; then
    echo "the locale $second_locale does not load" >&2
    exit 1
fi

# build FOLDER BUILD-FOLDER UMASK LOCALE TZ [LOCPATH]: clones the commit into FOLDER and builds
# its package in BUILD-FOLDER (relative to FOLDER, or absolute), leaving the .deb at
# FOLDER/package.deb.
build() {
    folder=$1
    out=$2
    shift 2
    echo "building $commit in $folder (umask $1, LC_ALL=$2, TZ=$3, at $(date -u +%T) UTC)"
    mkdir -p "$(dirname "$folder")"
    (
        umask "$1"
        export LANG="$2" LC_ALL="$2" LANGUAGE="" TZ="$3"
        [ -z "${4:-}" ] || export LOCPATH="$4"
        git clone -q --no-hardlinks "$repo" "$folder"
        cd "$folder"
        git -c advice.detachedHead=false checkout -q "$commit"
        sh scripts/package.sh "$out" >"$folder.log" 2>&1 ||
            { tail -n 40 "$folder.log" >&2; exit 1; }
        cp "$out"/cardwright_*.deb "$folder/package.deb"
    )
}

# The time zones are POSIX strings, which need no time zone data: UTC, and 14 hours ahead of it.
build "$work/one/cardwright" build-package 022 C.UTF-8 UTC0
# Far enough apart that any clock reading in the build shows.
sleep 3
build "$work/second/build-folder/src" "$work/second/out" 077 "$second_locale" XST-14 "$locpath"

a="$work/one/cardwright/package.deb"
b="$work/second/build-folder/src/package.deb"
(cd "$work" && sha256sum one/cardwright/package.deb second/build-folder/src/package.deb)
if cmp -s "$a" "$b"; then
    echo "reproducible: the two packages of $commit are identical"
    exit 0
fi

echo "NOT reproducible: the two packages of $commit differ" >&2
cmp "$a" "$b" >&2 || true
mkdir -p "$work/cmp/a" "$work/cmp/b"
(cd "$work/cmp/a" && ar x "$a")
(cd "$work/cmp/b" && ar x "$b")
echo "ar members:" >&2
ar tv "$a" >&2
ar tv "$b" >&2
for member in $(cd "$work/cmp/a" && ls); do
    if cmp -s "$work/cmp/a/$member" "$work/cmp/b/$member"; then
        echo "$member: same" >&2
    else
        echo "$member: differs" >&2
        case "$member" in
            *.tar*)
                tar -tvf "$work/cmp/a/$member" --full-time >"$work/cmp/a/$member.list"
                tar -tvf "$work/cmp/b/$member" --full-time >"$work/cmp/b/$member.list"
                diff "$work/cmp/a/$member.list" "$work/cmp/b/$member.list" >&2 || true
                ;;
        esac
    fi
done
dpkg-deb -R "$a" "$work/cmp/a/tree"
dpkg-deb -R "$b" "$work/cmp/b/tree"
diff -r "$work/cmp/a/tree" "$work/cmp/b/tree" >&2 || true
exit 1
