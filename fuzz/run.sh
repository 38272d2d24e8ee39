#!/usr/bin/env bash
# Builds the fuzz targets with clang (in fuzz-build/) and runs them all in
# parallel for SECONDS each (default 60), each on one core, starting from our
# seed corpora in fuzz/corpus/. A target's growing corpus, its log and any
# input that broke it are kept in fuzz-build/. Fails when any target found a
# crash, a leak, a sanitizer report or a broken check.
#   fuzz/run.sh [SECONDS] [TARGET...]
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-60}
shift || true
./setup-deps.sh --fuzz
export QT_QPA_PLATFORM=offscreen

CC=clang CXX=clang++ cmake -S . -B fuzz-build -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DLEXORUNDA_FUZZ=ON >/dev/null
cmake --build fuzz-build --target fuzz -j"$(nproc)"

targets=("$@")
if ((${#targets[@]} == 0)); then
  for dir in fuzz/corpus/*/; do targets+=("$(basename "$dir")"); done
fi

export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1"
export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1"
export LSAN_OPTIONS="suppressions=$PWD/tests/lsan.supp:print_suppressions=0"
pids=()
for target in "${targets[@]}"; do
  work=fuzz-build/run/$target
  mkdir -p "$work/corpus" "$work/artifacts"
  (
    start=$(date +%s)
    status=0
    "fuzz-build/fuzz/$target" "$work/corpus" "fuzz/corpus/$target" \
      -max_total_time="$seconds" -max_len=8192 -timeout=30 -rss_limit_mb=4096 \
      -print_final_stats=1 -artifact_prefix="$work/artifacts/" >"$work/log" 2>&1 || status=$?
    echo $(($(date +%s) - start)) >"$work/seconds"
    exit "$status"
  ) &
  pids+=($!)
done

failed=0
for i in "${!targets[@]}"; do
  target=${targets[$i]}
  work=fuzz-build/run/$target
  if wait "${pids[$i]}"; then result=clean; else result="FAILED (see $work/)"; failed=1; fi
  runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$work/log")
  echo "$target: $(cat "$work/seconds") s, ${runs:-0} executions, $result"
done
exit "$failed"
