#!/usr/bin/env bash
# Builds the Debian package from this build tree, checks it as a packager
# would (lintian, the AppStream and desktop-entry validators), unpacks it into
# a temporary root and starts both programs from there, away from the build
# tree's data; then removes the data folder and expects the game to say so.
set -euo pipefail
build_dir=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "package test: $*"; exit 1; }

cpack -G DEB -B "$work/out" --config "$build_dir/CPackConfig.cmake" >"$work/cpack.log" 2>&1 ||
  { cat "$work/cpack.log"; exit 1; }
deb=$(ls "$work"/out/*.deb)
dpkg-deb -x "$deb" "$work/root"
root=$work/root
data=usr/share/games/poker
for f in usr/games/poker usr/games/poker-cli usr/share/applications/poker.desktop \
         usr/share/metainfo/invalid.tarnwick.poker.metainfo.xml \
         usr/share/icons/hicolor/{48x48,72x72,96x96,192x192,512x512}/apps/poker.png \
         usr/share/man/man6/poker.6.gz usr/share/man/man6/poker-cli.6.gz \
         usr/share/doc/poker/copyright usr/share/doc/poker/changelog.gz \
         $data/sounds/kachi03.wav $data/images/skin/header-background-skin.png $data/atlas/3x/cards.xml; do
  [ -e "$root/$f" ] || fail "missing from the package: $f"
done
depends=$(dpkg-deb -f "$deb" Depends)
for d in fonts-migmix libsdl2-2.0-0 libc6; do
  grep -q "$d" <<<"$depends" || fail "Depends lacks $d: $depends"
done

# The checkers; one that cannot be installed is said, not silently passed.
check() {
  local tool=$1; shift
  if ! command -v "$tool" >/dev/null 2>&1; then
    echo "package test: $tool is not installed (scripts/install-deps installs it): its check is skipped"
    return
  fi
  "$@" >"$work/check.log" 2>&1 || { cat "$work/check.log"; fail "$tool failed"; }
}
check lintian lintian --fail-on error,warning "$deb"
grep -E '^[EW]: ' "$work/check.log" && fail "lintian reports errors or warnings"
check appstreamcli appstreamcli validate --no-net "$root/usr/share/metainfo/invalid.tarnwick.poker.metainfo.xml"
check desktop-file-validate desktop-file-validate "$root/usr/share/applications/poker.desktop"

unset POKER_SHARE_DIR POKER_DATA_DIR
"$root/usr/games/poker-cli" --version | grep -q '^poker-cli ' || fail "poker-cli --version failed"
printf 'init\nnew_game 3\nnew_round 4\nquit\n' | "$root/usr/games/poker-cli" --data-dir "$work/cli-data" --lang en \
  | grep -q 'round seed:4' || fail "poker-cli did not deal a round"

printf 'wait 1.5\nshot %s/menu.png\nquit\n' "$work" >"$work/menu.script"
SDL_AUDIODRIVER=dummy "$root/usr/games/poker" --headless --lang en --data-dir "$work/data" \
  --script "$work/menu.script" 2>"$work/poker.err" || { cat "$work/poker.err"; fail "poker failed"; }
[ -s "$work/menu.png" ] || fail "no picture of the menu"
# Anything the installed program could not find is reported on stderr.
if grep -q . "$work/poker.err"; then cat "$work/poker.err"; fail "poker reported problems"; fi

# Without its data folder the game says which folders it looked in and fails.
rm -rf "${root:?}/$data"
status=0
SDL_AUDIODRIVER=dummy "$root/usr/games/poker" --headless --lang en --data-dir "$work/data" \
  --script "$work/menu.script" 2>"$work/missing.err" || status=$?
[ "$status" -eq 1 ] || fail "without its data folder poker exited with $status, not 1"
grep -q "$root/$data" "$work/missing.err" || { cat "$work/missing.err"; fail "the missing data folder is not named"; }
echo "package $(basename "$deb") passes lintian and the validators, installs and runs"
