#!/usr/bin/env bash
# The dependency check fails, naming the package, when scripts/deps leaves out a package whose CMake
# files the configure used (here Qt's OpenGL development package, which Charts needs), and when it
# names a package that dpkg never sees installed under that name: a name that only another package
# provides (Qt Charts' development package under its other name), or that nothing carries.
set -uo pipefail
racine=$1 cache=$2
tmp=$(mktemp -d); trap 'rm -rf "$tmp"' EXIT
"$racine/scripts/check-deps" "$cache" "$racine/scripts/deps" || { echo "FAIL: the project's list is refused"; exit 1; }
sed 's/ libqt6opengl6-dev / /' "$racine/scripts/deps" > "$tmp/deps"
grep -q libqt6opengl6-dev "$tmp/deps" && { echo "FAIL: fixture still names the package"; exit 1; }
sortie=$("$racine/scripts/check-deps" "$cache" "$tmp/deps") && { echo "FAIL: the shortened list passes"; exit 1; }
grep -q 'does not install libqt6opengl6-dev' <<<"$sortie" || { echo "FAIL: the package is not named: $sortie"; exit 1; }

# Each fixture: what the list names in place of qt6-charts-dev, and what the check says of it.
while IFS='|' read -r nom attendu; do
  sed "s/ qt6-charts-dev / $nom /" "$racine/scripts/deps" > "$tmp/deps"
  grep -q " $nom " "$tmp/deps" || { echo "FAIL: fixture does not name $nom"; exit 1; }
  sortie=$("$racine/scripts/check-deps" "$cache" "$tmp/deps") && { echo "FAIL: the list naming $nom passes"; exit 1; }
  grep -qF "$attendu" <<<"$sortie" || { echo "FAIL: $nom is not said: $sortie"; exit 1; }
done <<'CAS'
libqt6charts6-dev|scripts/deps names libqt6charts6-dev, which dpkg never sees installed: it is provided by qt6-charts-dev; name that package
qt6-charts-dev paquet-absent-de-tramivo|scripts/deps names paquet-absent-de-tramivo, which no installed package carries nor provides
CAS
echo ok
