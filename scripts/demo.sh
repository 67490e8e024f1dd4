#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Starts the demonstration program: installs what is missing, builds it, and
# runs it. Without a display (no DISPLAY or WAYLAND_DISPLAY) it runs the
# program on a virtual X server, waits until the window is painted, writes a
# screenshot (SHOT, default build/OrbimeterDemo.png), says where, and ends.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/build_program.sh OrbimeterDemo
program=build/release/demo/OrbimeterDemo

if [ -n "${DISPLAY:-}" ] || [ -n "${WAYLAND_DISPLAY:-}" ]; then
  exec "$program"
fi

shot=${SHOT:-build/OrbimeterDemo.png}
mkdir -p "$(dirname "$shot")"
export QT_QPA_PLATFORM=xcb
# The program, a virtual screen and the screenshot run inside one xvfb-run,
# so that nothing outlives this script.
xvfb-run -a -s "-screen 0 1024x768x24" bash -c '
  "$1" & pid=$!
  trap "kill $pid 2>/dev/null" EXIT
  for _ in $(seq 1 100); do
    if xwininfo -root -tree 2>/dev/null | grep -q "TOrbimeter demo"; then break; fi
    kill -0 $pid 2>/dev/null || { echo "OrbimeterDemo ended before its window showed." >&2; exit 1; }
    sleep 0.1
  done
  sleep 1.5   # the first paints and a few clock ticks
  import -window root "$2"
' demo "$program" "$shot"
echo "No display here: the program ran on a virtual screen; its screenshot is $shot"
