#!/bin/sh
# Installs the Debian packages the build needs, and any others named as arguments, only those that
# are missing.
set -eu
# The screen reader's test runs the program on a virtual display and listens on the
# accessibility bus: xvfb, dbus-x11, at-spi2-core, python3-pyatspi and xdotool. The card images
# drawn while building need the rank font (fonts-dejavu-core).
packages="cmake ninja-build g++ qt6-base-dev libgl-dev libgtest-dev libgmock-dev libbenchmark-dev clang-format clang libclang-rt-14-dev qt6-l10n-tools xvfb dbus-x11 at-spi2-core python3-pyatspi xdotool fonts-dejavu-core $*"
missing=""
for p in $packages; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing="$missing $p"
done
[ -z "$missing" ] && exit 0
if [ "$(id -u)" -eq 0 ]; then sudo=""; else sudo="sudo"; fi
export DEBIAN_FRONTEND=noninteractive
$sudo apt-get update -qq
# shellcheck disable=SC2086
$sudo apt-get install -y -qq --no-install-recommends $missing
