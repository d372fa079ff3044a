#!/usr/bin/env bash
# Fails when an include of the program's own headers points to a higher layer. The layers of
# src/, from the bottom: steam and windows (on nothing of ours), terminal (on windows), entry
# (on windows), shell (on entry and windows), screens (on shell, entry, windows and steam), and
# app on top (on everything). Curses headers belong to src/terminal/ alone.
set -euo pipefail
cd "$(dirname "$0")/.."

allowed() {
  case "$1" in
    steam) echo "steam" ;;
    windows) echo "windows" ;;
    terminal) echo "terminal windows" ;;
    entry) echo "entry windows" ;;
    shell) echo "shell entry windows" ;;
    screens) echo "screens shell entry windows steam" ;;
    app) echo "app screens shell entry windows steam terminal" ;;
    *) echo "" ;;
  esac
}

status=0
for dir in src/*/; do
  layer=$(basename "$dir")
  if [ "$(allowed "$layer")" = "" ]; then
    echo "layers: src/$layer/ is not a known layer; add it to tools/check-layers.sh"
    status=1
    continue
  fi
  while IFS=: read -r file line include; do
    target=$(sed -E 's/.*#include "([a-z_]+)\/.*/\1/' <<<"$include")
    if ! grep -qw "$target" <<<"$(allowed "$layer")"; then
      echo "layers: $file:$line includes $target/, above or beside $layer/"
      status=1
    fi
  done < <(grep -rnE '^#include "[a-z_]+/' "$dir" || true)
done
if curses=$(grep -rlnE '#include <n?curses|#include <term\.h>' src | grep -v '^src/terminal/'); then
  echo "layers: curses outside src/terminal/: $curses"
  status=1
fi
[ $status -eq 0 ] && echo "layers: every include points down"
exit $status
