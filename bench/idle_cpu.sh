#!/usr/bin/env bash
# What a waiting game costs: the game in a real window under Xvfb sits on a level for a while;
# prints CPU time of the process (all threads) / wall time and its peak memory, with frames on
# demand and again with --every-frame.
#   bench/idle_cpu.sh [GAME_BINARY] [LEVEL] [SECONDS]
# default: build/release/src/app/timbertubes, level 400, 10 s. Needs Xvfb.
set -euo pipefail
game=${1:-build/release/src/app/timbertubes}
level=${2:-400}
seconds=${3:-10}
tick=$(getconf CLK_TCK)
display=:$((90 + RANDOM % 100))
Xvfb "$display" -screen 0 1280x1400x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
trap 'kill $xvfb 2>/dev/null' EXIT
sleep 1
for mode in on-demand every-frame; do
  data=$(mktemp -d)
  extra=()
  [ "$mode" = every-frame ] && extra=(--every-frame)
  DISPLAY=$display SDL_AUDIODRIVER=dummy "$game" --data-dir "$data" --level "$level" "${extra[@]}" \
    >/dev/null 2>&1 &
  pid=$!
  sleep 2  # start-up and the first screens are not idle time
  read -r u0 s0 < <(awk '{print $14, $15}' /proc/$pid/stat)
  t0=$(date +%s.%N)
  sleep "$seconds"
  read -r u1 s1 < <(awk '{print $14, $15}' /proc/$pid/stat)
  t1=$(date +%s.%N)
  peak=$(awk '/VmHWM/{print $2}' /proc/$pid/status)
  kill $pid; wait $pid 2>/dev/null || true
  rm -rf "$data"
  awk -v m="$mode" -v u="$((u1 - u0))" -v s="$((s1 - s0))" -v hz="$tick" -v a="$t0" -v b="$t1" \
      -v peak="$peak" -v level="$level" \
      'BEGIN { printf "%-12s level %s: cpu/wall %.4f (user %.2f s, sys %.2f s over %.1f s), peak memory %.1f MB\n",
               m, level, (u + s) / hz / (b - a), u / hz, s / hz, b - a, peak / 1024 }'
done
