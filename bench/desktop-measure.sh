#!/usr/bin/env bash
# Start-up, memory, threads and idle wake-ups of the game window under a
# virtual X server, beside a peer program when one is installed (default:
# Debian's pokerth).
#   bench/desktop-measure.sh [BUILD_DIR] [RUNS]
# Needs Xvfb, xdotool and xwd (Debian packages xvfb, xdotool, x11-apps).
# RUNS times, in turn for each program: the time from start until the window
# first shows its menu painted (ours says when through POKER_REPORT_PAINT; the
# peer's window is read back with xwd until it holds more than one colour),
# then, once the program is idle, resident memory (RSS), proportional memory
# (PSS) and threads. Once for each program: idle wake-ups over 30 s at the
# menu: the frame loop's wakes for ours (POKER_REPORT_WAKES), and for both the
# main thread's context switches. Once, ours only: the same at an 8-seat
# table at the human's turn, and the peak resident memory of the run
# (start, menu, deal, the computer seats' moves). Medians are printed.
set -euo pipefail
build=${1:-build/release}
runs=${2:-10}
poker=$build/bin/poker
cli=$build/bin/poker-cli
peer=${POKER_PEER:-/usr/games/pokerth}
idle_seconds=${POKER_IDLE_SECONDS:-30}
for tool in Xvfb xdotool xwd; do
  command -v $tool >/dev/null || { echo "needs $tool (apt-get install xvfb xdotool x11-apps)" >&2; exit 2; }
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
status_kib() { awk -v k="$2:" '$1 == k {print $2}' "/proc/$1/status"; }
pss_kib() { awk '/^Pss:/ {print $2}' "/proc/$1/smaps_rollup"; }
switches() { awk '/ctxt_switches/ {s += $2} END {print s}' "/proc/$1/task/$1/status"; }
median() { sort -n | awk '{a[NR]=$1} END {if (NR == 0) print "-"; else if (NR % 2) print a[(NR+1)/2]; else print (a[NR/2]+a[NR/2+1])/2}'; }
mib() { awk '{printf "%.1f", $1 / 1024}'; }

# Waits (up to 30 s) for a visible window of the process; prints its id.
wait_window() {
  for _ in $(seq 3000); do
    if id=$(xdotool search --onlyvisible --pid "$1" 2>/dev/null | head -1) && [ -n "$id" ]; then echo "$id"; return 0; fi
    sleep 0.01
  done
  return 1
}
# Waits until the window holds more than one colour; prints the time.
wait_painted() {
  for _ in $(seq 3000); do
    if xwd -silent -id "$1" 2>/dev/null | tail -c 400000 | od -An -tx4 -v -w4 | sort -u | sed -n 2p | grep -q .; then
      now_ms
      return 0
    fi
    sleep 0.01
  done
  return 1
}
# Waits until our loop has not woken for 3 s (up to 60 s).
wait_quiet() {
  local last
  for _ in $(seq 600); do
    last=$(sed -n 's/.*loop woke at \([0-9]*\).*/\1/p' "$1" | tail -1)
    [ -n "$last" ] && [ $(($(now_ms) - last)) -gt 3000 ] && return 0
    sleep 0.1
  done
  return 1
}
# Loop wakes in our log after time $2.
wakes_after() { sed -n 's/.*loop woke at \([0-9]*\).*/\1/p' "$1" | awk -v t="$2" '$1 > t' | wc -l; }

# sample NAME PID: memory and threads now.
sample() {
  status_kib $2 VmRSS >>"$work/$1.rss"
  pss_kib $2 >>"$work/$1.pss"
  status_kib $2 Threads >>"$work/$1.threads"
}
# idle NAME PID [LOG]: wake-ups over the idle time.
idle() {
  local s0 t0
  s0=$(switches $2)
  t0=$(now_ms)
  sleep "$idle_seconds"
  echo $(($(switches $2) - s0)) >"$work/$1.switches"
  if [ -n "${3:-}" ]; then wakes_after "$3" "$t0" >"$work/$1.wakes"; fi
}

# run NAME FIRST: starts the program at its menu, records its figures.
run() {
  local name=$1 first=$2 t0 pid win painted
  rm -rf "$work/home" "$work/data" && mkdir -p "$work/home" "$work/data"
  t0=$(now_ms)
  if [ "$name" = poker ]; then
    HOME=$work/home POKER_REPORT_PAINT=1 POKER_REPORT_WAKES=1 "$poker" --data-dir "$work/data" --size 640x1136 \
      2>"$work/err" &
  else
    HOME=$work/home "$peer" >/dev/null 2>&1 &
  fi
  pid=$!
  win=$(wait_window $pid) || { echo "$name: no window" >&2; kill $pid; return; }
  if [ "$name" = poker ]; then
    for _ in $(seq 3000); do grep -q "menu painted" "$work/err" && break; sleep 0.01; done
    painted=$(sed -n 's/.*menu painted at \([0-9]*\).*/\1/p' "$work/err")
    wait_quiet "$work/err" || true
  else
    painted=$(wait_painted "$win") || painted=
    sleep 3
  fi
  [ -n "$painted" ] && echo $((painted - t0)) >>"$work/$name.painted"
  sample "$name.menu" $pid
  if [ "$first" = 1 ]; then idle "$name.menu" $pid "$([ "$name" = poker ] && echo "$work/err")"; fi
  kill $pid 2>/dev/null || true
  wait $pid 2>/dev/null || true
}

# The 8-seat table, ours: from the menu's Start to the human's turn, then idle.
table() {
  rm -rf "$work/home" "$work/data" && mkdir -p "$work/home" "$work/data"
  printf 'setS playerNum 8\n' | "$cli" --data-dir "$work/data" >/dev/null
  printf 'waitText Start 30\ntapText Start\nwaitText Fold 120\nwait %s\nquit\n' $((idle_seconds + 30)) >"$work/table.script"
  HOME=$work/home POKER_REPORT_WAKES=1 "$poker" --data-dir "$work/data" --size 640x1136 --lang en \
    --script "$work/table.script" 2>"$work/table.err" &
  local pid=$!
  wait_window $pid >/dev/null || { echo "table: no window" >&2; kill $pid; return; }
  sleep 2
  wait_quiet "$work/table.err" || true
  sample poker.table $pid
  idle poker.table $pid "$work/table.err"
  status_kib $pid VmHWM >"$work/poker.table.peak"
  kill $pid 2>/dev/null || true
  wait $pid 2>/dev/null || true
}

programs=(poker)
[ -x "$peer" ] && programs+=(peer)
for i in $(seq "$runs"); do
  for p in "${programs[@]}"; do run "$p" $([ "$i" = 1 ] && echo 1 || echo 0); done
done
table

echo "load average at the end: $(cut -d' ' -f1-3 /proc/loadavg) on $(nproc) cores"
printf '%-12s %10s %9s %9s %8s %12s %14s\n' "" "painted ms" "RSS MiB" "PSS MiB" threads "loop wakes" "ctx switches"
for p in "${programs[@]}"; do
  painted=$([ -f "$work/$p.painted" ] && median <"$work/$p.painted" || echo -)
  printf '%-12s %10s %9s %9s %8s %12s %14s\n' "$p menu" "$painted" "$(median <"$work/$p.menu.rss" | mib)" \
    "$(median <"$work/$p.menu.pss" | mib)" "$(median <"$work/$p.menu.threads")" \
    "$(cat "$work/$p.menu.wakes" 2>/dev/null || echo -)" "$(cat "$work/$p.menu.switches")"
done
if [ -f "$work/poker.table.rss" ]; then
  printf '%-12s %10s %9s %9s %8s %12s %14s\n' "poker table" - "$(mib <"$work/poker.table.rss")" \
    "$(mib <"$work/poker.table.pss")" "$(cat "$work/poker.table.threads")" "$(cat "$work/poker.table.wakes")" \
    "$(cat "$work/poker.table.switches")"
  echo "poker peak RSS over start, menu, 8-seat deal and moves: $(mib <"$work/poker.table.peak") MiB"
fi
echo "(idle figures over $idle_seconds s; medians of $runs runs for the rest)"
