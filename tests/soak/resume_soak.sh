#!/usr/bin/env bash
# Kills the game hard at random moments while a script plays a level with hints, undos, extra
# tubes and drains, restarts it, and checks that every restart resumes the last move whose
# "move saved" line was written, then that the level can still be won. Counts:
#   mismatched restarts whose resumed save number or board is not the last one logged
#   ahead       restarts that resumed the save after the last logged one (the kill fell between
#               the write and its line); told, not counted as a failure
#   dropped     saved levels the game refused to resume
#   lost        restarts that found no saved level although one was logged
# Usage: tests/soak/resume_soak.sh [--kills N] [--seed N] [--game PATH] [--tubes PATH]
# (defaults: 200 kills, a fixed random seed, the release build's binaries). Exit 0 when
# mismatched, dropped and lost are 0 and the last run wins the level.
set -uo pipefail
cd "$(dirname "$0")/../.."
source tests/soak/soak_common.sh
kills=200
seed=23
game=build/release/src/app/timbertubes
tubes=build/release/src/app/tubes
soak_options "resume soak" kills seed game tubes -- "$@"
export SDL_AUDIODRIVER=dummy SDL_VIDEODRIVER=offscreen TIMBERTUBES_LOG_LEVEL=info
RANDOM=$seed
soak_scratch
level=9
"$tubes" store set LEVEL_UNLOCK $level --type int --data-dir "$saves" >/dev/null
# The privacy question was answered on an earlier start, and no ad fills.
"$tubes" store set GDPR_Consent 0 --type int --data-dir "$saves" >/dev/null
"$tubes" store set ADS_STANDIN_FILL_RATE 0 --type float --data-dir "$saves" >/dev/null
for key in numberHint numberUndo numberDrain numberAddTube; do
  "$tubes" store set $key 100000 --type int --data-dir "$saves" >/dev/null
done

# Each run presses the hint most often; a pour takes about 1.5 s of game time.
script="$work/play.txt"
{
  t=0.3
  for step in H H Ctrl+Z H T H D H H Ctrl+Z H H H H H H H H H H; do
    echo "$t key $step"
    t=$(echo "$t + 1.6" | bc)
  done
  echo "$t quit"
} >"$script"

mismatched=0 ahead=0 dropped=0 lost=0 resumes=0
last_no=0 last_board=""
saved_now() { "$tubes" store get KEY_RESUME_LEVEL_DATA --data-dir "$saves" >/dev/null 2>&1; }
# Folds one run's log into the last logged save; checks its resume against what was logged.
read_run() {
  local log=$1 line no board
  if line=$(grep -m1 "level resumed #" "$log"); then
    no=$(sed -E 's/.*level resumed #([0-9]+):.*/\1/' <<<"$line")
    board=$(sed -E 's/.*, board (.*)$/\1/' <<<"$line")
    ((resumes++))
    if [ "$no" = "$last_no" ] && [ "$board" = "$last_board" ]; then
      :
    elif [ "$no" = "$((last_no + 1))" ]; then
      ((ahead++))
    else
      ((mismatched++))
      echo "resume soak: resumed #$no ($board), last logged #$last_no ($last_board)" >&2
    fi
  fi
  grep -q "resume: dropped" "$log" && ((dropped++))
  while IFS= read -r line; do
    last_no=$(sed -E 's/.*move saved #([0-9]+):.*/\1/' <<<"$line")
    last_board=$(sed -E 's/.*, board (.*)$/\1/' <<<"$line")
  done < <(grep "move saved #" "$log")
  return 0
}
run_game() {
  # A level that was won (or never started) is started again; one in progress is resumed.
  local args=(--headless --fixed-step --size 360x640 --data-dir "$saves" --script "$script")
  if saved_now; then
    expect_resume=1
  else
    expect_resume=0
    last_no=0 last_board=""
    args+=(--level $level)
  fi
  rm -f "$saves/timbertubes.log"
  "$game" "${args[@]}" >"$work/game.out" 2>&1 &
  pid=$!
}

for ((k = 1; k <= kills; k++)); do
  run_game
  sleep "$((RANDOM % 3)).$((RANDOM % 100))"
  kill -9 "$pid" 2>/dev/null
  wait "$pid" 2>/dev/null
  cp "$saves/timbertubes.log" "$work/run.log" 2>/dev/null || : >"$work/run.log"
  # Moves played without a resume: the restart did not find the level it had left.
  if ((expect_resume)) && grep -q "move saved #" "$work/run.log" &&
    ! grep -q "level resumed #\|resume: dropped" "$work/run.log"; then
    ((lost++))
  fi
  read_run "$work/run.log"
done

# The last run plays to its end: the level (resumed or started again) must be won.
before=$(grep -c '"Lv_Win"' "$saves/analytics.jsonl" 2>/dev/null || true)
run_game
wait "$pid"
code=$?
cp "$saves/timbertubes.log" "$work/run.log" 2>/dev/null || : >"$work/run.log"
read_run "$work/run.log"
after=$(grep -c '"Lv_Win"' "$saves/analytics.jsonl" 2>/dev/null || true)
won=$((${after:-0} - ${before:-0}))
wins=$(grep -c '"Lv_Win"' "$saves/analytics.jsonl" 2>/dev/null || true)
echo "resume soak: $kills kills, $resumes resumes, mismatched $mismatched, ahead $ahead, dropped $dropped," \
  "lost $lost, wins during the kills $((${before:-0})), last run exit $code, won $won"
((mismatched == 0 && dropped == 0 && lost == 0 && code == 0 && won == 1))
