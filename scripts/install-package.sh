#!/bin/sh
# Installs the Debian package built by scripts/package.sh (from build-package/ or the folder given
# as $1) with apt, which brings in what it depends on. Run as root it needs no sudo, which a
# minimal Debian does not have.
set -eu
cd "$(dirname "$0")/.."
dir="${1:-build-package}"
deb=$(realpath "$(ls "$dir"/cardwright_*.deb)")
if [ "$(id -u)" -eq 0 ]; then sudo=""; else sudo="sudo"; fi
$sudo apt-get install -y "$deb"
