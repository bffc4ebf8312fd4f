#!/usr/bin/env bash
# The fuzz targets (fuzz/), run for longer than the replay in `make test`.
#
#   tools/fuzz.sh run [SECONDS] [TARGET]...   fuzz each target for SECONDS
#       (default 600), side by side; each starts from its committed corpus
#       (fuzz/corpus/TARGET) and grows a working one in build/fuzz/corpus/;
#       what crashes, leaks or hangs goes to build/fuzz/findings/TARGET/.
#       Ends with a line per target: executions, coverage, findings.
#   tools/fuzz.sh coverage [TARGET]...        replays the committed and the
#       working corpora in a build with clang's source-based coverage and
#       tells, gauge file by gauge file, how many of its functions they
#       reach; the full report (every function) is written beside it.
#   tools/fuzz.sh keep TARGET                 merges the working corpus into
#       the committed one, keeping only inputs that reach code it does not.
#
# A finding is played again with the target and the file alone:
#   build/fuzz/fuzz_module build/fuzz/findings/module/crash-...
#
# Targets: module (the module under hostile host calls), config (panel
# configurations, read and placed), scenario (scenario files, read and
# flown), cli (panelhost's command line), bitmap (the host's reader of the
# art's BMP files), render (panels drawn, their gauges anywhere), server (the
# live panel's server, raw bytes on a connection).
set -uo pipefail
cd "$(dirname "$0")/.."

TARGETS=(module config scenario cli bitmap render server)
BUILD=build/fuzz
export CMAKE_BUILD_PARALLEL_LEVEL=${CMAKE_BUILD_PARALLEL_LEVEL:-6}

# The executable of a target: those that load the module copy after copy lie
# beside the module without coverage counters.
program() {
  case $1 in
    scenario | cli | server) echo "$2/plain/fuzz_$1" ;;
    *) echo "$2/fuzz_$1" ;;
  esac
}

targets_or_all() {
  if [ $# -eq 0 ]; then echo "${TARGETS[@]}"; return; fi
  for t in "$@"; do
    [[ " ${TARGETS[*]} " == *" $t "* ]] || { echo "fuzz: no target '$t' (targets: ${TARGETS[*]})" >&2; exit 2; }
  done
  echo "$@"
}

build() {
  local preset=$1
  tools/deps.sh fuzz || exit 1
  cmake --preset "$preset" >/dev/null && cmake --build --preset "$preset" >/dev/null ||
    { echo "fuzz: the $preset build failed (cmake --build --preset $preset shows why)" >&2; exit 1; }
}

run() {
  local seconds=600
  if [[ ${1:-} =~ ^[0-9]+$ ]]; then seconds=$1; shift; fi
  local targets
  targets=$(targets_or_all "$@") || exit 2
  build fuzz
  mkdir -p $BUILD/logs
  for t in $targets; do
    mkdir -p "$BUILD/corpus/$t" "$BUILD/findings/$t"
    echo "fuzz: $t for $seconds s (log: $BUILD/logs/$t.log)"
    # Slow inputs count as findings: a hang is a fault.
    ( cd "$BUILD/findings/$t" &&
      "$OLDPWD/$(program "$t" $BUILD)" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=4096 \
        -print_final_stats=1 -artifact_prefix="$PWD/" "$OLDPWD/$BUILD/corpus/$t" "$OLDPWD/fuzz/corpus/$t" \
        >"$OLDPWD/$BUILD/logs/$t.log" 2>&1 ) &
  done
  wait
  echo
  local status=0
  for t in $targets; do
    local log=$BUILD/logs/$t.log
    local runs cov findings
    runs=$(grep -o 'stat::number_of_executed_units: *[0-9]*' "$log" | grep -o '[0-9]*$')
    cov=$(grep -E '^#[0-9]+' "$log" | tail -n 1 | grep -oE 'cov: [0-9]+ ft: [0-9]+ corp: [0-9]+/[0-9]+[kKMb]*')
    findings=$(find "$BUILD/findings/$t" -maxdepth 1 -type f \( -name 'crash-*' -o -name 'leak-*' -o -name 'timeout-*' -o -name 'oom-*' -o -name 'slow-unit-*' \) | wc -l)
    printf '%-7s %s executions, %s, %s findings\n' "$t:" "${runs:-?}" "${cov:-no coverage line}" "$findings"
    [ "$findings" -eq 0 ] && [ -n "$runs" ] || status=1
  done
  [ $status -eq 0 ] || echo "fuzz: findings are in $BUILD/findings/; the logs tell what each did"
  return $status
}

coverage() {
  local targets
  targets=$(targets_or_all "$@") || exit 2
  build fuzz-coverage
  local dir=build/fuzz-coverage
  rm -rf "$dir/profiles" && mkdir -p "$dir/profiles" "$dir/report"
  local objects=()
  for t in $targets; do
    # Absolute: some targets work in a folder of their own.
    local corpora=("$PWD/fuzz/corpus/$t")
    [ -d "$BUILD/corpus/$t" ] && corpora+=("$PWD/$BUILD/corpus/$t")
    echo "fuzz: replaying ${corpora[*]} through $t"
    LLVM_PROFILE_FILE="$PWD/$dir/profiles/$t-%p-%m.profraw" \
      "$(program "$t" $dir)" -runs=0 "${corpora[@]}" >"$dir/report/$t.replay.log" 2>&1 ||
      { echo "fuzz: the replay of $t failed: $dir/report/$t.replay.log" >&2; exit 1; }
    objects+=(-object "$(program "$t" $dir)")
  done
  llvm-profdata-19 merge -sparse "$dir"/profiles/*.profraw -o "$dir/report/all.profdata"
  objects+=(-object "$dir/Vorlan.gau" -object "$dir/plain/Vorlan.gau")
  # The module's and the host's own files: not the system's, the tests' or the targets'.
  # The first object is llvm-cov's binary, named first; the sources follow.
  local cov=(llvm-cov-19 report "${objects[1]}" "${objects[@]:2}" -instr-profile="$dir/report/all.profdata"
             -ignore-filename-regex='(^/usr/|/tests/|/fuzz/|/build/)')
  local sources
  mapfile -t sources < <(find "$PWD/gauges" "$PWD/frame" "$PWD/host" -name '*.cpp' -o -name '*.h' | sort)
  "${cov[@]}" --show-functions "${sources[@]}" >"$dir/report/functions.txt" 2>"$dir/report/llvm-cov.log" &&
    "${cov[@]}" >"$dir/report/files.txt" 2>>"$dir/report/llvm-cov.log" ||
    { echo "fuzz: llvm-cov failed: $dir/report/llvm-cov.log" >&2; exit 1; }
  # Per file: functions reached of those there are (the table's function columns).
  echo
  echo "functions reached, file by file (full report: $dir/report/functions.txt):"
  awk 'NR > 2 && $1 ~ /^(gauges|frame|host)\// { printf "  %-44s %4d of %4d\n", $1, $5 - $6, $5 }
       $1 == "TOTAL" { printf "  %-44s %4d of %4d\n", "all", $5 - $6, $5 }' "$dir/report/files.txt"
}

keep() {
  [ $# -eq 1 ] || { echo "usage: tools/fuzz.sh keep TARGET" >&2; exit 2; }
  targets_or_all "$1" >/dev/null || exit 2
  build fuzz
  mkdir -p "fuzz/corpus/$1"
  # Edges alone, not how often each was taken: a corpus that stays small.
  "$PWD/$(program "$1" $BUILD)" -merge=1 -use_counters=0 "$PWD/fuzz/corpus/$1" "$PWD/$BUILD/corpus/$1"
}

case ${1:-} in
  run) shift; run "$@" ;;
  coverage) shift; coverage "$@" ;;
  keep) shift; keep "$@" ;;
  *) sed -n '2,20p' "$0" | sed 's/^# \{0,1\}//' >&2; exit 2 ;;
esac
