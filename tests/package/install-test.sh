#!/usr/bin/env bash
# Installs this build tree into a temporary prefix with its own GNUInstallDirs
# layout and starts both programs from there: they find their data relative to
# themselves, wherever CMAKE_INSTALL_BINDIR and POKER_INSTALL_DATADIR put it.
set -euo pipefail
build_dir=$1
bin_dir=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "install test: $*"; exit 1; }

cmake --install "$build_dir" --prefix "$work/prefix" >"$work/install.log" 2>&1 || { cat "$work/install.log"; exit 1; }
unset POKER_SHARE_DIR POKER_DATA_DIR
printf 'getR nR\n' | "$work/prefix/$bin_dir/poker-cli" --data-dir "$work/data" | grep -q 'nR:10' ||
  fail "poker-cli did not run from $bin_dir"
printf 'wait 1\nshot %s/menu.png\nquit\n' "$work" >"$work/menu.script"
SDL_AUDIODRIVER=dummy "$work/prefix/$bin_dir/poker" --headless --lang en --data-dir "$work/data" \
  --script "$work/menu.script" 2>"$work/poker.err" || { cat "$work/poker.err"; fail "poker failed"; }
[ -s "$work/menu.png" ] || fail "no picture of the menu"
if grep -q . "$work/poker.err"; then cat "$work/poker.err"; fail "poker reported problems"; fi
echo "installed to $bin_dir, both programs found their data"
