#!/bin/sh
# Takes the screenshots in data/screenshots/ anew from build/ under Xvfb: the selection window,
# then a few game tables, each window on its own. Player "Ann" is made in a scratch data folder.
set -eu
cd "$(dirname "$0")/.."
if [ -z "${CARDWRIGHT_IN_XVFB:-}" ]; then
    sh scripts/deps.sh xvfb xauth xdotool imagemagick openbox
    sh scripts/build.sh build
    CARDWRIGHT_IN_XVFB=1 exec xvfb-run -a -s '-screen 0 1280x1024x24' sh "$0"
fi

data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
openbox >/dev/null 2>&1 &
wm=$!
sleep 1
shoot() {
    import -window "$(xdotool getactivewindow)" "data/screenshots/$1.png"
}

./build/cardwright --data-dir "$data" >/dev/null 2>&1 &
sleep 3
xdotool type Ann
xdotool key Return
sleep 2
shoot selection
# Exit writes the new player, so the tables below open without asking for a name.
xdotool key alt+x
wait $! || true

for game in Klondike FreeCell Spider; do
    ./build/cardwright --data-dir "$data" --game "$game" >/dev/null 2>&1 &
    program=$!
    sleep 4
    shoot "$(echo "$game" | tr 'A-Z' 'a-z')"
    kill "$program"
    wait "$program" || true
done
kill "$wm"
