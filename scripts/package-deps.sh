#!/bin/sh
# Installs the Debian packages that building and checking the Debian package needs, only those
# that are missing: CPack's helpers, the validators of the desktop entry, the metainfo and the
# manual page, and lintian.
set -eu
packages="dpkg-dev file appstream desktop-file-utils mandoc lintian"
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
