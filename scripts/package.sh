#!/bin/sh
# Checks the desktop entry, the metainfo and the manual page, then builds the Debian package
# into build-package/ (or the folder given as $1) with Debian's hardening flags. The program goes
# into /usr/games as Debian's policy has games; it finds its help in /usr/share/cardwright/ all the
# same. Built twice from one commit, it gives the same package byte for byte (see
# scripts/reproducible-build.sh).
set -eu
cd "$(dirname "$0")/.."
dir="${1:-build-package}"
# The packager's umask would otherwise reach the package: CMake creates the folders it installs
# into with the modes it wants, less the umask. dpkg-buildpackage sets the same one.
umask 022
# Every time stamp in the package (file times, the archive members) is the last commit's, not the
# build's; from a source tree without git history the caller may set it.
if [ -z "${SOURCE_DATE_EPOCH:-}" ] && command -v git >/dev/null &&
    git rev-parse --git-dir >/dev/null 2>&1; then
    SOURCE_DATE_EPOCH=$(git log -1 --format=%ct)
    export SOURCE_DATE_EPOCH
fi
sh scripts/package-deps.sh

desktop-file-validate data/org.cardwright.Cardwright.desktop
appstreamcli validate --no-net data/org.cardwright.Cardwright.metainfo.xml
mandoc -T lint -W warning data/cardwright.6

# All of Debian's hardening, which by default leaves out immediate binding (-z now).
export DEB_BUILD_MAINT_OPTIONS=hardening=+all
# dpkg-buildflags maps this folder to "." in what the compiler writes. The build folder gets a
# fixed name of its own wherever it lies (the last map that matches wins), so that the debug
# information the build id is computed from names no path of this machine.
mkdir -p "$dir"
cxxflags="$(dpkg-buildflags --get CPPFLAGS) $(dpkg-buildflags --get CXXFLAGS)"
cxxflags="$cxxflags -ffile-prefix-map=$(cd "$dir" && pwd -P)=build"
cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DCARDWRIGHT_TESTS=OFF -DCARDWRIGHT_BENCH=OFF -DCMAKE_INSTALL_BINDIR=games \
    -DCMAKE_CXX_FLAGS="$cxxflags" \
    -DCMAKE_EXE_LINKER_FLAGS="$(dpkg-buildflags --get LDFLAGS)" >/dev/null
cmake --build "$dir"
rm -f "$dir"/cardwright_*.deb
(cd "$dir" && cpack -G DEB)
ls "$dir"/cardwright_*.deb
