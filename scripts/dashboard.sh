#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Starts the QML dashboard (examples/dashboard): installs what is missing,
# builds it with the QML module, and runs it. Without a display (no DISPLAY or
# WAYLAND_DISPLAY) it runs on a virtual X server, lets the needles move a
# while, writes a screenshot (SHOT, default build/OrbimeterDashboard.png),
# says where, and ends.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/build_program.sh OrbimeterDashboard
program=build/release/examples/OrbimeterDashboard

if [ -n "${DISPLAY:-}" ] || [ -n "${WAYLAND_DISPLAY:-}" ]; then
  exec "$program"
fi

shot=${SHOT:-build/OrbimeterDashboard.png}
mkdir -p "$(dirname "$shot")"
export QT_QPA_PLATFORM=xcb
# The program grabs its own window (the scene graph's frame, drawn through
# OpenGL where the virtual screen offers it) and ends.
xvfb-run -a -s "-screen 0 1024x768x24" "$program" --grab "$shot"
echo "No display here: the dashboard ran on a virtual screen; its screenshot is $shot"
