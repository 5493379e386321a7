#!/usr/bin/env bash
# usage: run_fuzzers.sh SECONDS LIST LEAK_SUPPRESSIONS
# Runs each fuzzer of LIST ("PROGRAM SEED_FOLDER..." a line) for SECONDS, a few side by side, each on a corpus of its
# own under fuzzing/ that grows from its seeds. Fails when any of them finds a crash, a leak or a hang, which it
# leaves in fuzzing/findings/.
set -uo pipefail
seconds=$1 list=$2 suppressions=$3
parallel=${FUZZ_JOBS:-6}
mkdir -p fuzzing/findings
export LSAN_OPTIONS="suppressions=$suppressions:print_suppressions=0"
export TMPDIR=${TMPDIR:-/tmp}
symbolizer=$(command -v llvm-symbolizer-19 || command -v llvm-symbolizer || true)
[[ -z $symbolizer ]] || export ASAN_SYMBOLIZER_PATH=$symbolizer
[[ -d /dev/shm && -w /dev/shm ]] && TMPDIR=/dev/shm # Preferences and tables are written at every run.

declare -A running=()
failed=()

report() {
  local name=${running[$1]} status=ok runs
  ((${2} == 0)) || { status=FAILED; failed+=("$name"); }
  runs=$(grep -ao 'stat::number_of_executed_units: [0-9]*' "fuzzing/$name.log" | tail -1 | grep -o '[0-9]*$')
  echo "$name: $status, ${runs:-?} runs (fuzzing/$name.log)"
  unset "running[$1]"
}

wait_for_a_slot() {
  local done_pid status
  while ((${#running[@]} >= $1)); do
    status=0
    wait -n -p done_pid "${!running[@]}" || status=$?
    report "$done_pid" "$status"
  done
}

while read -r program seeds; do
  [[ -n $program ]] || continue
  name=$(basename "$program")
  mkdir -p "fuzzing/corpus/$name"
  wait_for_a_slot "$parallel"
  # shellcheck disable=SC2086 # The seed folders are a list.
  "$program" -max_total_time="$seconds" -timeout=25 -rss_limit_mb=2048 -print_final_stats=1 \
    -artifact_prefix="fuzzing/findings/$name-" "fuzzing/corpus/$name" $seeds >"fuzzing/$name.log" 2>&1 &
  running[$!]=$name
  echo "$name: started"
done <"$list"
wait_for_a_slot 1

((${#failed[@]} == 0)) || { echo "Findings from: ${failed[*]}" >&2; exit 1; }
