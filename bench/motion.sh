#!/bin/sh
# The moving cards in a real window under Xvfb: frame intervals of an autoplay cascade, CPU of
# a won Klondike played home by autoplay, and CPU in the 5 s after the win's celebration.
# Usage: bench/motion.sh [build folder]
set -eu
build="${1:-build-rel}"
xvfb-run -a -s '-screen 0 1280x1024x24' env QT_QPA_PLATFORM=xcb \
    "$build/bench/cardwright_motion_probe"
