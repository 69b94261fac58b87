#!/bin/sh
# Installs what building and checking the Debian package needs beside the build's own packages:
# CPack's helpers, the validators of the desktop entry, the metainfo and the manual page, and
# lintian.
set -eu
exec sh "$(dirname "$0")/deps.sh" dpkg-dev file appstream desktop-file-utils mandoc lintian
