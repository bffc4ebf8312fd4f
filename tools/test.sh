#!/usr/bin/env bash
# Builds and runs test suites side by side, each in its own build folder with
# its own log, and ends with one summary line per suite on standard output:
#   native:   131 passed, 0 failed, 0 not run (52 s)
# Exits 0 only when every suite ran and nothing failed; a win32 suite that
# cannot run (no mingw-w64 or wine to be had) is allowed with
# VORLAN_SKIP_WIN32=1.
#
#   tools/test.sh [SUITE]...      every suite when none is named
#
# What the suites need is installed first, for all of them at once
# (tools/deps.sh), before they start side by side. JOBS=N caps the work at
# N processes at once: with fewer than one a suite, the suites run one after
# another, each building and testing with N jobs; otherwise side by side,
# each with its share. Without JOBS every suite takes what its tools take.
#
# A suite is a CMake preset with its build and test steps; to add one, add
# its name to SUITES and, when it needs more than `ctest --preset NAME`, a
# case to run_suite. The fuzz-replay suite replays the fuzz targets' corpora
# (fuzz/corpus/) through the fuzz preset's build.
set -uo pipefail
cd "$(dirname "$0")/.."

SUITES=(native sanitize win32 fuzz-replay)

# The CMake preset of a suite.
preset_of() { case $1 in fuzz-replay) echo fuzz ;; *) echo "$1" ;; esac; }

suites=("$@")
[ ${#suites[@]} -eq 0 ] && suites=("${SUITES[@]}")
for suite in "${suites[@]}"; do
  [[ " ${SUITES[*]} " == *" $suite "* ]] || { echo "test: no suite '$suite' (suites: ${SUITES[*]})" >&2; exit 2; }
done

mkdir -p build/logs build/results

jobs=${JOBS:-}
if [ -n "$jobs" ] && ! [[ $jobs =~ ^[1-9][0-9]*$ ]]; then
  echo "test: JOBS must be a whole number of at least 1, not '$jobs'" >&2
  exit 2
fi
side_by_side=true
if [ -n "$jobs" ]; then
  if [ "$jobs" -lt ${#suites[@]} ]; then
    side_by_side=false
  else
    jobs=$((jobs / ${#suites[@]}))
  fi
  export CMAKE_BUILD_PARALLEL_LEVEL=$jobs CTEST_PARALLEL_LEVEL=$jobs
fi
ctest_jobs=(${jobs:+--parallel "$jobs"})

# Everything every suite needs, in one install; a Windows suite whose
# packages cannot be had is not run.
rm -f build/results/*.summary
deps_log=build/logs/deps.log
deps_status=0
echo "test: installing what the suites need (log: $deps_log)"
tools/deps.sh "${suites[@]}" >"$deps_log" 2>&1 || deps_status=$?
if [ $deps_status -ne 0 ] && [ $deps_status -ne 3 ]; then
  sed 's/^/test: /' "$deps_log" | tail -n 20 >&2
  for suite in "${suites[@]}"; do
    echo "FAILED (its packages could not be installed; see $deps_log)" >"build/results/$suite.summary"
  done
fi

# The gtest counts in one of GoogleTest's XML reports: "tests failed not-run".
gtest_counts() {
  awk 'match($0, /<testsuites [^>]*>/) {
         head = substr($0, RSTART, RLENGTH)
         n = split("tests failures disabled", keys, " ")
         for (i = 1; i <= n; ++i) {
           v = 0
           if (match(head, keys[i] "=\"[0-9]+\"")) { s = substr(head, RSTART, RLENGTH); gsub(/[^0-9]/, "", s); v = s }
           value[keys[i]] = v
         }
       }
       /result="skipped"/ { ++skipped }
       END { print value["tests"] - value["failures"] - value["disabled"] - skipped, value["failures"], value["disabled"] + skipped }' "$1"
}

# Counts a suite's results: ctest's JUnit report, in which a test named
# shard_* stands for the GoogleTest report it wrote beside it (counted test
# by test). Prints "passed failed not-run note".
count_results() {
  local junit=$1 reports=$2 passed=0 failed=0 notrun=0 note=""
  while read -r status name; do
    if [[ $name == shard_* ]]; then
      if [ -f "$reports/$name.xml" ]; then
        read -r p f n < <(gtest_counts "$reports/$name.xml")
        passed=$((passed + p)) failed=$((failed + f)) notrun=$((notrun + n))
        [ "$status" = fail ] && [ "$f" -eq 0 ] && { failed=$((failed + 1)); note+=" $name failed after its tests;"; }
      else
        failed=$((failed + 1))
        note+=" $name ended without a report;"
      fi
      continue
    fi
    case $status in
      run) passed=$((passed + 1)) ;;
      fail) failed=$((failed + 1)) ;;
      *) notrun=$((notrun + 1)) ;;
    esac
  done < <(awk 'match($0, /<testcase name="[^"]*"/) {
                  name = substr($0, RSTART + 16, RLENGTH - 17)
                  status = "notrun"
                  if (match($0, /status="[a-z]+"/)) status = substr($0, RSTART + 8, RLENGTH - 9)
                  print status, name
                }' "$junit")
  echo "$passed $failed $notrun$note"
}

run_suite() {
  local suite=$1
  local log=build/logs/$suite.log result=build/results/$suite.summary start=$SECONDS
  : >"$log"
  say() { echo "$suite: $*"; }
  took() { echo "$((SECONDS - start)) s"; }
  finish() { echo "$*" >"$result"; say "$*"; }

  local preset status=0
  preset=$(preset_of "$suite")
  if [ "$suite" = win32 ] && [ $deps_status -eq 3 ]; then
    finish "NOT RUN ($(grep '^deps: ' "$deps_log" | tail -n 1 | sed 's/^deps: //'))"
    return
  fi

  say "building (log: $log)"
  if ! cmake --preset "$preset" >>"$log" 2>&1 || ! cmake --build --preset "$preset" >>"$log" 2>&1; then
    grep -E 'error|FAILED' "$log" | head -n 20 | sed "s/^/$suite: /"
    finish "FAILED (the build failed after $(took); see $log)"
    return
  fi

  say "testing"
  local reports=build/$preset/results junit=$PWD/build/results/$suite.junit.xml
  rm -rf "$reports" "$junit"
  status=0
  ctest --preset "$preset" "${ctest_jobs[@]}" --output-junit "$junit" >>"$log" 2>&1 || status=$?
  if [ ! -f "$junit" ]; then
    finish "FAILED (ctest ran no tests after $(took); see $log)"
    return
  fi
  local passed failed notrun note
  read -r passed failed notrun note < <(count_results "$junit" "$reports")
  if [ "$failed" -gt 0 ] || [ $status -ne 0 ]; then
    sed -n '/The following tests FAILED/,$p' "$log" | sed "s/^/$suite: /"
    say "what the failing tests printed is in $log"
    [ "$failed" -eq 0 ] && failed=1 note+=" ctest failed;"
  fi
  finish "$passed passed, $failed failed, $notrun not run ($(took)${note:+;${note%;}})"
}

if [ $deps_status -eq 0 ] || [ $deps_status -eq 3 ]; then
  for suite in "${suites[@]}"; do
    if $side_by_side; then run_suite "$suite" & else run_suite "$suite"; fi
  done
  wait
fi

echo
echo "summary:"
exit_status=0
for suite in "${suites[@]}"; do
  line=$(cat "build/results/$suite.summary" 2>/dev/null || echo "FAILED (no result)")
  printf '%-12s %s\n' "$suite:" "$line"
  case $line in
    "NOT RUN"*) [ "$suite" = win32 ] && [ "${VORLAN_SKIP_WIN32:-0}" = 1 ] || exit_status=1 ;;
    *" 0 failed, "*) ;;
    *) exit_status=1 ;;
  esac
done
exit $exit_status
