#!/usr/bin/env bash
# The soak scripts refuse what they do not take, with exit 2 and one line naming it, before
# they start anything. Each case: script, arguments, the line expected.
set -uo pipefail
cd "$(dirname "$0")/../.."
failed=0
check() {
  local script=$1 expected=$2 err code
  shift 2
  err=$(bash "tests/soak/$script" "$@" 2>&1 >/dev/null)
  code=$?
  if [ "$code" != 2 ] || [ "$err" != "$expected" ]; then
    echo "$script $*: exit $code, '$err'; expected exit 2, '$expected'" >&2
    failed=1
  fi
}
check soak.sh "soak: unknown option --seed" --seed 3
check resume_soak.sh "resume soak: unknown option --starts" --kills 2 --starts 3
check soak.sh "soak: --kills needs a value" --starts 1 --kills
check resume_soak.sh "resume soak: --kills takes a whole number, not 'ten'" --kills ten
check soak.sh "soak: --starts takes a whole number, not '-1'" --starts -1
check resume_soak.sh "resume soak: unknown option extra" extra
exit $failed
