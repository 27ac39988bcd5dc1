#!/usr/bin/env bash
# scripts/deps, where every package it names is installed, calls no package manager: a daily start
# needs neither the network nor sudo. Fakes of the package managers and of sudo, first in PATH, note
# each call; a list naming a package that nothing installed carries shows that they take the calls.
set -uo pipefail
racine=$1
tmp=$(mktemp -d); trap 'rm -rf "$tmp"' EXIT
mkdir "$tmp/bin"
for outil in apt-get apt aptitude sudo; do
  printf '#!/bin/sh\necho "%s $*" >> "%s/appels"\n' "$outil" "$tmp" > "$tmp/bin/$outil"
  chmod +x "$tmp/bin/$outil"
done
: > "$tmp/appels"
PATH="$tmp/bin:$PATH" "$racine/scripts/deps" || { echo "FAIL: scripts/deps failed"; exit 1; }
[ -s "$tmp/appels" ] && { echo "FAIL: a package manager was called: $(cat "$tmp/appels")"; exit 1; }

sed 's/ xauth / xauth paquet-absent-de-tramivo /' "$racine/scripts/deps" > "$tmp/deps"
grep -q paquet-absent-de-tramivo "$tmp/deps" || { echo "FAIL: fixture does not name the package"; exit 1; }
PATH="$tmp/bin:$PATH" bash "$tmp/deps" || { echo "FAIL: the fixture list failed"; exit 1; }
grep -q 'apt-get install .*paquet-absent-de-tramivo' "$tmp/appels" || { echo "FAIL: the missing package was not installed: $(cat "$tmp/appels")"; exit 1; }
echo ok
