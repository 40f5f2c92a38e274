#!/usr/bin/env bash
# Kills the game hard while it plays by itself and while the designers' tool writes into the
# same saves, then starts two games at once on one folder, and counts what went wrong:
#   lost      acknowledged tool writes (exit 0) that are not in the store afterwards
#   regressed times LEVEL_UNLOCK was found lower than the highest value seen before
#   silent    game runs that neither ran on their saves nor said why they stopped
#   damaged   store files moved aside (none of this should damage the file)
# Usage: tests/soak/soak.sh [--kills N] [--starts N] [--game PATH] [--tubes PATH]
# (defaults: 1000 kills, 100 double starts, the release build's binaries). Exit 0 when all
# four counts are 0.
set -uo pipefail
cd "$(dirname "$0")/../.."
source tests/soak/soak_common.sh
kills=1000
starts=100
game=build/release/src/app/timbertubes
tubes=build/release/src/app/tubes
soak_options "soak" kills starts game tubes -- "$@"
export SDL_AUDIODRIVER=dummy SDL_VIDEODRIVER=offscreen TIMBERTUBES_LOG_LEVEL=warn
soak_scratch

lost=0 regressed=0 silent=0 acked=0 highest=1
stored_unlock() {
  local v
  v=$("$tubes" store get LEVEL_UNLOCK --data-dir "$saves" 2>/dev/null) || v=1
  echo "${v:-1}"
}

for ((k = 1; k <= kills; k++)); do
  "$game" --headless --fixed-step --size 180x320 --autoplay 40 --data-dir "$saves" \
    >"$work/game.out" 2>&1 &
  pid=$!
  # A tool write during the run, forced past the game's hold; every third one raises the
  # progress the way a designer would.
  sleep "0.$((RANDOM % 40 + 5))"
  if "$tubes" store set SOAK_PROBE "$k" --type int --force --data-dir "$saves" >/dev/null 2>&1; then
    acked=$k
  fi
  if ((k % 3 == 0)); then
    raise=$((highest + 1))
    if "$tubes" store set LEVEL_UNLOCK "$raise" --type int --force --data-dir "$saves" \
      >/dev/null 2>&1; then
      ((raise > highest)) && highest=$raise
    fi
  fi
  sleep "0.$((RANDOM % 30))"
  kill -9 "$pid" 2>/dev/null
  wait "$pid" 2>/dev/null
  got=$("$tubes" store get SOAK_PROBE --data-dir "$saves" 2>/dev/null || echo 0)
  if ((acked > 0)) && [ "$got" != "$acked" ]; then
    ((lost++))
    echo "kill $k: SOAK_PROBE is '$got', $acked was acknowledged" >&2
  fi
  now=$(stored_unlock)
  if ((now < highest)); then
    ((regressed++))
    echo "kill $k: LEVEL_UNLOCK $now, $highest was reached before" >&2
  fi
  ((now > highest)) && highest=$now
done

for ((s = 1; s <= starts; s++)); do
  for i in 1 2; do
    ("$game" --headless --fixed-step --size 180x320 --autoplay 1 --data-dir "$saves" \
      >"$work/start$i.out" 2>&1; echo $? >"$work/start$i.code") &
  done
  wait
  for i in 1 2; do
    code=$(cat "$work/start$i.code")
    if [ "$code" = 0 ]; then
      continue
    elif [ "$code" = 1 ] && grep -q "in use by another Timber Tubes" "$work/start$i.out"; then
      continue
    fi
    ((silent++))
    echo "start $s/$i: exit $code without saying why:" >&2
    tail -n 3 "$work/start$i.out" >&2
  done
  now=$(stored_unlock)
  if ((now < highest)); then
    ((regressed++))
    echo "start $s: LEVEL_UNLOCK $now, $highest was reached before" >&2
  fi
  ((now > highest)) && highest=$now
done

damaged=$(find "$saves" -name 'store.db.corrupt-*' | wc -l)
echo "soak: $kills kills, $starts double starts: lost $lost acknowledged writes (last $acked)," \
  "regressed $regressed, silent $silent, damaged $damaged; LEVEL_UNLOCK reached $highest"
[ "$lost" = 0 ] && [ "$regressed" = 0 ] && [ "$silent" = 0 ] && [ "$damaged" = 0 ]
