#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Formats every tracked C++ source in place with clang-format and the
# project's .clang-format. With --check it changes nothing, lists the files
# that would change (with the number of lines that differ) and fails if
# there are any.
set -euo pipefail
cd "$(dirname "$0")/.."

format=$(command -v clang-format-14 || command -v clang-format || true)
if [[ -z "$format" ]]; then
  echo "format.sh: clang-format not found (Debian: apt-get install clang-format)" >&2
  exit 2
fi

check=false
[[ "${1:-}" == "--check" ]] && check=true

changed=0 lines=0
while IFS= read -r file; do
  if $check; then
    n=$("$format" --style=file "$file" | diff "$file" - | grep -c '^[<>]' || true)
    if (( n > 0 )); then
      echo "$file: $n lines"
      changed=$((changed + 1)) lines=$((lines + n))
    fi
  else
    "$format" --style=file -i "$file"
  fi
done < <(git ls-files '*.cpp' '*.h')

if $check && (( changed > 0 )); then
  echo "$changed files, $lines lines differ from .clang-format" >&2
  exit 1
fi
