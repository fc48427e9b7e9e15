#!/usr/bin/env bash
# Takes the README's pictures in docs/: the main window with samples/kanalnetz.h, the graphic of its first
# section and the "Prüfbericht" of samples/pruefung.h, drawn by the offscreen platform.
set -euo pipefail
cd "$(dirname "$0")/.."
export CCACHE_BASEDIR="${CCACHE_BASEDIR:-$PWD}"
cmake --build build --target telmora_screenshots > /dev/null
mkdir -p docs
QT_QPA_PLATFORM=offscreen build/tests/telmora_screenshots docs samples/kanalnetz.h samples/pruefung.h
ls -l docs/*.png
