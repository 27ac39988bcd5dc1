#!/usr/bin/env bash
# The dependency check fails, naming the package, when scripts/deps leaves out a package whose CMake
# files the configure used (here Qt's OpenGL development package, which Charts needs).
set -uo pipefail
racine=$1 cache=$2
tmp=$(mktemp -d); trap 'rm -rf "$tmp"' EXIT
"$racine/scripts/check-deps" "$cache" "$racine/scripts/deps" || { echo "FAIL: the project's list is refused"; exit 1; }
sed 's/ libqt6opengl6-dev / /' "$racine/scripts/deps" > "$tmp/deps"
grep -q libqt6opengl6-dev "$tmp/deps" && { echo "FAIL: fixture still names the package"; exit 1; }
sortie=$("$racine/scripts/check-deps" "$cache" "$tmp/deps") && { echo "FAIL: the shortened list passes"; exit 1; }
grep -q 'does not install libqt6opengl6-dev' <<<"$sortie" || { echo "FAIL: the package is not named: $sortie"; exit 1; }
echo ok
