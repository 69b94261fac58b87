#!/bin/sh
# Checks the desktop entry, the metainfo and the manual page, then builds the Debian package
# into build-package/ (or the folder given as $1) with Debian's hardening flags. The program goes
# into /usr/games as Debian's policy has games; it finds its help in /usr/share/cardwright/ all the
# same.
set -eu
cd "$(dirname "$0")/.."
dir="${1:-build-package}"
sh scripts/package-deps.sh

desktop-file-validate data/org.cardwright.Cardwright.desktop
appstreamcli validate --no-net data/org.cardwright.Cardwright.metainfo.xml
mandoc -T lint -W warning data/cardwright.6

# All of Debian's hardening, which by default leaves out immediate binding (-z now).
export DEB_BUILD_MAINT_OPTIONS=hardening=+all
cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DCARDWRIGHT_TESTS=OFF -DCARDWRIGHT_BENCH=OFF -DCMAKE_INSTALL_BINDIR=games \
    -DCMAKE_CXX_FLAGS="$(dpkg-buildflags --get CPPFLAGS) $(dpkg-buildflags --get CXXFLAGS)" \
    -DCMAKE_EXE_LINKER_FLAGS="$(dpkg-buildflags --get LDFLAGS)" >/dev/null
cmake --build "$dir"
rm -f "$dir"/cardwright_*.deb
(cd "$dir" && cpack -G DEB)
ls "$dir"/cardwright_*.deb
