#!/bin/sh
# Installs the Debian package built by scripts/package.sh (from build-package/ or the folder given
# as $1), runs the installed program without a display, purges the package, checks that it left
# nothing behind, and runs lintian. Needs root (or sudo) and a machine where the package may be
# installed and removed.
set -eu
cd "$(dirname "$0")/.."
dir="${1:-build-package}"
if [ "$(id -u)" -eq 0 ]; then sudo=""; else sudo="sudo"; fi
deb=$(ls "$dir"/cardwright_*.deb)
deb=$(realpath "$deb")
version=$(dpkg-deb -f "$deb" Version)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

dpkg-deb -c "$deb" | awk '{ print $NF }' | sed 's|^\./|/|; s|/$||' | grep -v '^$' >"$work/listed"

# The way the README installs it.
export DEBIAN_FRONTEND=noninteractive
sh scripts/install-package.sh "$dir"

# As a player's session would: /usr/games on the path, a home of its own, no display.
mkdir "$work/home"
run() {
    env -u XDG_CONFIG_HOME HOME="$work/home" PATH="$PATH:/usr/games" QT_QPA_PLATFORM=offscreen \
        cardwright "$@"
}
out=$(run --version)
echo "$out"
echo "$out" | grep -qF "$version" || { echo "--version does not name $version" >&2; exit 1; }
out=$(run --paths)
echo "$out"
expected="help file: /usr/share/cardwright/Cardwrt2.hlp
data folder: $work/home/.config/Cardwright/Cardwright"
[ "$out" = "$expected" ] || { echo "--paths should print:" >&2; echo "$expected" >&2; exit 1; }
[ ! -e "$work/home/.config" ] || { echo "--paths created the data folder" >&2; exit 1; }
# The software centre and the manual page name the release the package carries.
grep -qF "<release version=\"$version\"" /usr/share/metainfo/org.cardwright.Cardwright.metainfo.xml ||
    { echo "the metainfo's release is not $version" >&2; exit 1; }
zcat /usr/share/man/man6/cardwright.6.gz | grep -q "^\.TH CARDWRIGHT 6 .*\"Cardwright $version\"" ||
    { echo "the manual page is not of $version" >&2; exit 1; }

$sudo dpkg --purge cardwright
# Every file is gone; a folder may stay only while another package owns it.
left=0
while read -r path; do
    [ -e "$path" ] || [ -L "$path" ] || continue
    if [ -d "$path" ] && [ ! -L "$path" ] && dpkg-query -S "$path" >/dev/null 2>&1; then continue; fi
    echo "left behind: $path" >&2
    left=1
done <"$work/listed"
[ "$left" -eq 0 ]
echo "purged: nothing left behind"

lintian --fail-on error --pedantic --display-info "$deb"
echo "lintian: no errors"
