#!/usr/bin/env bash
# Builds the Debian package from this build tree, unpacks it into a temporary
# root and starts both programs from there, away from the build tree's data.
set -euo pipefail
build_dir=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

cpack -G DEB -B "$work/out" --config "$build_dir/CPackConfig.cmake" >"$work/cpack.log" 2>&1 ||
  { cat "$work/cpack.log"; exit 1; }
deb=$(ls "$work"/out/*.deb)
dpkg-deb -x "$deb" "$work/root"
for f in usr/bin/poker usr/bin/poker-cli usr/share/applications/poker.desktop \
         usr/share/icons/hicolor/512x512/apps/poker.png usr/share/poker/sounds/kachi03.wav \
         usr/share/poker/images/skin/header-background-skin.png usr/share/poker/atlas/3x/cards.xml; do
  [ -e "$work/root/$f" ] || { echo "missing from the package: $f"; exit 1; }
done
dpkg-deb -f "$deb" Depends | grep -q fonts-migmix || { echo "the package does not depend on fonts-migmix"; exit 1; }

unset POKER_SHARE_DIR POKER_DATA_DIR
"$work/root/usr/bin/poker-cli" --version | grep -q '^poker-cli ' || { echo "poker-cli --version failed"; exit 1; }

printf 'wait 1.5\nshot %s/menu.png\nquit\n' "$work" >"$work/menu.script"
SDL_AUDIODRIVER=dummy "$work/root/usr/bin/poker" --headless --lang en --data-dir "$work/data" \
  --script "$work/menu.script" 2>"$work/poker.err" || { cat "$work/poker.err"; exit 1; }
[ -s "$work/menu.png" ] || { echo "no picture of the menu"; exit 1; }
# Anything the installed program could not find is reported on stderr.
if grep -q . "$work/poker.err"; then cat "$work/poker.err"; exit 1; fi
echo "package $(basename "$deb") installs and runs"
