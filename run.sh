#!/usr/bin/env bash
# Builds Lexorunda (installing what it needs on Debian 12) and starts it.
set -euo pipefail
cd "$(dirname "$0")"
if [[ -z "${DISPLAY:-}" && -z "${WAYLAND_DISPLAY:-}" && -z "${QT_QPA_PLATFORM:-}" ]]; then
  ./setup-deps.sh --gui   # brings xvfb-run for the hint below
else
  ./setup-deps.sh
fi
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build --target lexorunda lexorunda-starter -j"$(nproc)"
# A new user's first start looks for Lexorunda.sqlite in Documents/Lexorunda:
# put a starter database there, made from the repository's word file, unless
# a file of that name exists (it is never replaced or changed).
./build/starter/lexorunda-starter starter/greek-words.txt ||
  echo "No starter database was made; Lexorunda starts without one."

if [[ -z "${DISPLAY:-}" && -z "${WAYLAND_DISPLAY:-}" && -z "${QT_QPA_PLATFORM:-}" ]]; then
  echo "There is no display to show Lexorunda on."
  echo "Start it on a virtual display with:  xvfb-run -s '-screen 0 1280x800x24' ./run.sh"
  exit 1
fi
# Under Wayland a window cannot place itself; the X11 platform can.
if [[ -n "${WAYLAND_DISPLAY:-}" && -z "${QT_QPA_PLATFORM:-}" ]]; then
  export QT_QPA_PLATFORM=xcb
fi
exec ./build/lexorunda "$@"
