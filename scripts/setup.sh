#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Installs the Debian packages that building and running need; with --test,
# also what the tests, benchmarks and fuzzers need. Fast when everything is
# present; works as root and through sudo otherwise.
set -euo pipefail

packages=(
  g++ cmake ninja-build pkg-config
  qt6-base-dev libgl-dev
  qt6-tools-dev libqt6opengl6-dev
  qt6-declarative-dev qt6-declarative-dev-tools qml6-module-qtquick qml6-module-qtqml qml6-module-qtqml-workerscript
  libcairo2-dev libcairo2
  fonts-liberation fontconfig
  xvfb xauth x11-utils imagemagick
  # The Python module: sip builds it against Debian's PyQt6, for /usr/bin/python3.
  python3-dev python3-pyqt6 pyqt6-dev sip-tools
)
if [ "${1:-}" = --test ]; then
  # ccache makes a second build in the same place cheap; the build uses it
  # when present and does not need it.
  packages+=(libgtest-dev libgmock-dev libbenchmark-dev clang clang-format libclang-rt-14-dev ccache python3-pytest)
fi

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done

[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing: ${missing[*]}"
if [ "$(id -u)" -eq 0 ]; then as_root=(); else as_root=(sudo); fi
export DEBIAN_FRONTEND=noninteractive
log=$(mktemp)
if ! { "${as_root[@]}" apt-get update -qq && \
       "${as_root[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"; } >"$log" 2>&1; then
  cat "$log"; rm -f "$log"; echo "Installing the packages failed." >&2; exit 1
fi
rm -f "$log"
