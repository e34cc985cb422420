#!/usr/bin/env bash
# Start-up, memory and idle cost of the game window under a virtual X server,
# beside a peer program when one is installed (default: Debian's pokerth).
#   bench/desktop-measure.sh [BUILD_DIR] [RUNS]
# Needs Xvfb and xdotool (Debian packages xvfb, xdotool). For each run, in
# turn for each program: the time from start until its window is mapped (and,
# for ours, until the menu is painted: POKER_REPORT_PAINT), the resident memory
# 3 s after start; once, the CPU used over 30 s of idling. Medians are printed,
# then the installed sizes.
set -euo pipefail
build=${1:-build/release}
runs=${2:-20}
poker=$build/bin/poker
peer=${POKER_PEER:-/usr/games/pokerth}
idle_seconds=${POKER_IDLE_SECONDS:-30}
for tool in Xvfb xdotool; do
  command -v $tool >/dev/null || { echo "needs $tool (apt-get install xvfb xdotool)" >&2; exit 2; }
done
[ -x "$poker" ] || { echo "no $poker: build first" >&2; exit 2; }

work=$(mktemp -d)
display=:$((90 + RANDOM % 100))
Xvfb $display -screen 0 1400x1200x24 -nolisten tcp -noreset >"$work/xvfb.log" 2>&1 &
xvfb=$!
trap 'kill $xvfb 2>/dev/null; rm -rf "$work"' EXIT
sleep 1
export DISPLAY=$display

now_ms() { date +%s%3N; }
rss_kib() { awk '/^VmRSS/ {print $2}' "/proc/$1/status"; }
cpu_ticks() { awk '{print $14 + $15}' "/proc/$1/stat"; }
# Waits (up to 20 s) for a visible window of the process; prints the time.
wait_window() {
  local pid=$1
  for _ in $(seq 4000); do
    if xdotool search --onlyvisible --pid "$pid" >/dev/null 2>&1; then now_ms; return 0; fi
    sleep 0.005
  done
  return 1
}
median() { sort -n | awk '{a[NR]=$1} END {if (NR == 0) print "-"; else if (NR % 2) print a[(NR+1)/2]; else print (a[NR/2]+a[NR/2+1])/2}'; }

# run NAME IDLE: starts the program, records its figures into $work/NAME.*
run() {
  local name=$1 idle=$2 t0 pid mapped
  rm -rf "$work/home" "$work/data" && mkdir -p "$work/home" "$work/data"
  t0=$(now_ms)
  if [ "$name" = poker ]; then
    HOME=$work/home POKER_REPORT_PAINT=1 "$poker" --data-dir "$work/data" --size 640x1136 2>"$work/err" &
  else
    HOME=$work/home "$peer" >/dev/null 2>&1 &
  fi
  pid=$!
  mapped=$(wait_window $pid) || { echo "$name: no window" >&2; kill $pid; return; }
  echo $((mapped - t0)) >>"$work/$name.mapped"
  if [ "$name" = poker ]; then
    for _ in $(seq 2000); do grep -q "menu painted" "$work/err" && break; sleep 0.005; done
    local painted
    painted=$(sed -n 's/.*menu painted at \([0-9]*\).*/\1/p' "$work/err")
    [ -n "$painted" ] && echo $((painted - t0)) >>"$work/$name.painted"
  fi
  sleep 3
  rss_kib $pid >>"$work/$name.rss"
  if [ "$idle" = 1 ]; then
    local c0 c1 hz
    hz=$(getconf CLK_TCK)
    c0=$(cpu_ticks $pid)
    sleep "$idle_seconds"
    c1=$(cpu_ticks $pid)
    awk -v d=$((c1 - c0)) -v hz="$hz" -v s="$idle_seconds" 'BEGIN {printf "%.2f\n", 100 * d / hz / s}' >"$work/$name.idle"
  fi
  kill $pid 2>/dev/null || true
  wait $pid 2>/dev/null || true
}

programs=(poker)
[ -x "$peer" ] && programs+=(peer)
for i in $(seq "$runs"); do
  for p in "${programs[@]}"; do run "$p" $([ "$i" = 1 ] && echo 1 || echo 0); done
done

printf '%-8s %12s %12s %10s %12s\n' program "mapped ms" "painted ms" "RSS MiB" "idle %core"
for p in "${programs[@]}"; do
  mapped=$(median <"$work/$p.mapped")
  painted=$([ -f "$work/$p.painted" ] && median <"$work/$p.painted" || echo -)
  rss=$(median <"$work/$p.rss" | awk '{printf "%.1f", $1 / 1024}')
  printf '%-8s %12s %12s %10s %12s\n' "$p" "$mapped" "$painted" "$rss" "$(cat "$work/$p.idle")"
done
# Installed size: the Debian package's own figure, beside the peer's packages.
if cpack -G DEB -B "$work/pkg" --config "$build/CPackConfig.cmake" >/dev/null 2>&1; then
  echo "installed size KiB: poker $(dpkg-deb -f "$work"/pkg/*.deb Installed-Size)"
fi
peer_pkg=$(dpkg-query -S "$peer" 2>/dev/null | cut -d: -f1)
if [ -n "$peer_pkg" ]; then
  sizes=$(dpkg-query -W -f='${Installed-Size} ' "$peer_pkg" "$peer_pkg-data" 2>/dev/null)
  echo "installed size KiB: peer ($peer_pkg and its data) $(echo $sizes | awk '{s = 0; for (i = 1; i <= NF; i++) s += $i; print s}')"
fi
