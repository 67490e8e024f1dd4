#!/usr/bin/env bash
# Puts the licence's SPDX line at the top of every tracked source file that
# lacks it (after a #! line where there is one): `// SPDX-License-Identifier: MIT`
# in C++, QML and sip files, `# ...` in CMake, shell, Python, TOML and
# pkg-config files. With --check it changes nothing, lists the files that
# lack the line and fails if there are any.
set -euo pipefail
cd "$(dirname "$0")/.."

line_for() {
  case "$1" in
    *.cpp|*.h|*.qml|*.sip|*.sip.in) echo "// SPDX-License-Identifier: MIT" ;;
    CMakeLists.txt|*/CMakeLists.txt|*.cmake|*.cmake.in|*.sh|*.py|*.pyi|*.toml.in|*.pc.in)
      echo "# SPDX-License-Identifier: MIT" ;;
  esac
}

check=false
[ "${1:-}" = --check ] && check=true
missing=0
while IFS= read -r -d '' file; do
  line=$(line_for "$file")
  [ -n "$line" ] && [ -f "$file" ] || continue
  head -n 3 "$file" | grep -q "SPDX-License-Identifier:" && continue
  if $check; then
    echo "$file"; missing=$((missing + 1)); continue
  fi
  if head -n 1 "$file" | grep -q '^#!'; then
    { head -n 1 "$file"; echo "$line"; tail -n +2 "$file"; } >"$file.spdx"
  else
    { echo "$line"; cat "$file"; } >"$file.spdx"
  fi
  chmod --reference="$file" "$file.spdx"
  mv "$file.spdx" "$file"
done < <(git ls-files -z)

if $check && [ "$missing" -gt 0 ]; then
  echo "$missing source files lack the SPDX line; scripts/spdx.sh adds it." >&2
  exit 1
fi
