#!/usr/bin/env bash
# Installs a build into a temporary prefix, and again under a DESTDIR, and checks each installed
# tree: the program runs from there, its manual page is there and renders without warnings, and
# the documents are in the documentation folder.
# Usage: install_test.sh BUILD_DIR VERSION CMAKE
set -euo pipefail
build=$1
version=$2
cmake=$3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

check_tree() {
  local root=$1
  echo "== $root"
  [ -x "$root/bin/vaprix" ] || fail "no program in $root/bin"
  local shown
  shown=$("$root/bin/vaprix" --version) || fail "the installed program failed"
  [ "$shown" = "vaprix $version" ] || fail "--version says '$shown'"

  local page=$root/share/man/man1/vaprix.1
  [ -f "$page" ] || fail "no manual page at $page"
  grep -q "^\.TH VAPRIX 1 .*\"vaprix $version\"" "$page" || fail "the manual page's version"
  local warnings
  warnings=$(groff -man -ww -z -Tutf8 "$page" 2>&1)
  [ -z "$warnings" ] || fail "groff warns: $warnings"
  local text
  text=$(groff -man -Tascii -P-cbou "$page")
  for section in NAME SYNOPSIS DESCRIPTION OPTIONS "SCREENS AND KEYS" WARNINGS "EXIT STATUS" \
                 ENVIRONMENT FILES; do
    grep -q "^$section\$" <<<"$text" || fail "the manual page has no $section"
  done
  for variable in TERM LANG ESCDELAY NO_COLOR; do
    grep -q "^       $variable" <<<"$text" || fail "the manual page does not name $variable"
  done

  local doc=$root/share/doc/vaprix
  for file in README.md LICENSE CHANGELOG.md docs/accuracy.md; do
    [ -f "$doc/$file" ] || fail "no $file in $doc"
  done
  echo "ok: vaprix $version, vaprix.1, $(cd "$doc" && find . -type f | wc -l) documents"
}

"$cmake" --install "$build" --prefix "$work/prefix" >/dev/null
check_tree "$work/prefix"

DESTDIR="$work/stage" "$cmake" --install "$build" --prefix /opt/vaprix >/dev/null
[ "$(ls "$work/stage")" = opt ] || fail "DESTDIR holds more than the prefix: $(ls "$work/stage")"
check_tree "$work/stage/opt/vaprix"
