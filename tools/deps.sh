#!/usr/bin/env bash
# Installs the Debian packages (and the browser tests' npm packages) that
# what is named needs, when they are missing: all of them in one run of the
# package manager. As root it installs them; otherwise it prints the command
# that would, and fails.
#
#   tools/deps.sh WHAT...
#     demo         make demo: the native build of the module, panelhost, the
#                  art and the sound pack (and the libraries its configure
#                  looks for: GoogleTest, Google Benchmark)
#     native       the native suite: the native build, its tests, the
#                  browser tests (Chromium, Node.js, npm, playwright-core),
#                  the sound tests' listener (pocketsphinx) and the
#                  read-back tests' reader (tesseract)
#     sanitize     the sanitize suite: the native build and its tests, with
#                  the listener and the reader
#     win32        the Windows suite: mingw-w64 and wine, the native build
#                  of the art that the Windows module carries, and zip for
#                  the install bundle (make dist)
#     fuzz-replay  the fuzz targets (clang 19 with libFuzzer and its
#                  runtimes, llvm's coverage tools) and the native libraries
#                  they link; `fuzz` is the same
#
# Exit status: 0 when everything named is there; 3 when all of it is there
# but the Windows suite's own packages, which cannot be had here (the caller
# then reports that suite as not run; the message says why); 1 otherwise.
# Runs of this script wait for each other, and for any other install that
# holds the package manager's lock, rather than fail.
set -euo pipefail
cd "$(dirname "$0")/.."

# ------------------------------------------------------------------ the table
# Every package the project needs, in groups; each suite names its groups.
#   build        the build tools of every build
#   libs         the libraries of the native module, host and tools: the
#                sound pack and the mixer (libsndfile, espeak-ng), the art and
#                the renderer (Cairo, FreeType, the DejaVu fonts), the live
#                panel (cpp-httplib, whose pkg-config file asks for OpenSSL,
#                and nlohmann/json)
#   gtest        GoogleTest (its sources build the Windows suite's copy)
#   benchmark    Google Benchmark, which the native configure looks for
#   browser      the live panel's browser tests: Debian's chromium, driven
#                through playwright-core from the npm registry, whose client
#                comes with Node.js (Debian's npm where no npm is on PATH)
#   listener     the sound tests' independent listener: Debian's speech
#                recogniser and its US-English model, which must hear each
#                spoken file of the sound pack as its own words
#   reader       the read-back tests' independent reader of the pictures:
#                Debian's OCR engine and its English data, which must read
#                on the rendered gauges the figures they were set to show
#   mingw        the 32-bit Windows compiler and wine, to run what it builds
#   bundle       zip, which packs the install bundle
#   clang        clang 19 with libFuzzer and the sanitizers' runtimes, and
#                llvm's coverage tools. clang 14 cannot take a pointer to a
#                record's field as a template argument, which the gauges'
#                records do; 19 can.
declare -A GROUP=(
  [build]="cmake ninja-build pkg-config g++"
  [libs]="libsndfile1-dev libespeak-ng-dev libcairo2-dev libfreetype-dev fonts-dejavu-core libcpp-httplib-dev libssl-dev nlohmann-json3-dev"
  [gtest]="googletest libgtest-dev libgmock-dev"
  [benchmark]="libbenchmark-dev"
  [browser]="chromium nodejs"
  [listener]="pocketsphinx pocketsphinx-en-us"
  [reader]="tesseract-ocr tesseract-ocr-eng"
  [mingw]="g++-mingw-w64-i686-posix binutils-mingw-w64-i686 wine wine32:i386"
  [bundle]="zip"
  [clang]="clang-19 libclang-rt-19-dev llvm-19"
)
groups_of() {
  case $1 in
    demo)              echo build libs gtest benchmark ;;
    native)            echo build libs gtest benchmark browser listener reader ;;
    sanitize)          echo build libs gtest benchmark listener reader ;;
    win32)             echo build libs gtest mingw bundle ;;
    fuzz | fuzz-replay) echo build libs gtest clang ;;
    *) return 1 ;;
  esac
}

[ $# -gt 0 ] || { echo "usage: tools/deps.sh demo|native|sanitize|win32|fuzz-replay..." >&2; exit 2; }
wanted=() windows=() npm=false
for what in "$@"; do
  groups=$(groups_of "$what") ||
    { echo "deps: no '$what' (demo, native, sanitize, win32, fuzz-replay)" >&2; exit 2; }
  for group in $groups; do
    for p in ${GROUP[$group]}; do
      if [ "$group" = mingw ]; then windows+=("$p"); else wanted+=("$p"); fi
    done
    [ "$group" = browser ] && npm=true
  done
done
$npm && ! command -v npm >/dev/null 2>&1 && wanted+=(npm)

# ------------------------------------------------------------------ installing
installed() { dpkg-query -W -f='${Status}' "$1" 2>/dev/null | grep -q 'install ok installed'; }
# missing_of NAME PACKAGE...: sets the array NAME to those not installed,
# each once.
missing_of() {
  local -n out=$1
  shift
  out=()
  local p
  for p in "$@"; do
    installed "$p" || [[ " ${out[*]} " == *" $p "* ]] || out+=("$p")
  done
}

# The browser tests' npm packages, as their lock file pins them, in
# tests/browser/node_modules; installed again when the lock file changes.
npm_packages() {
  $npm || return 0
  local folder=tests/browser
  [ -f "$folder/package-lock.json" ] || return 0
  if [ -f "$folder/node_modules/.package-lock.json" ] &&
     [ "$folder/node_modules/.package-lock.json" -nt "$folder/package-lock.json" ]; then
    return 0
  fi
  echo "deps: installing the browser tests' npm packages"
  (cd "$folder" && npm ci --no-audit --no-fund --loglevel=error) ||
    { echo "deps: could not install the npm packages of $folder" >&2; return 1; }
}

# Runs a package-manager command, waiting while another process holds its
# lock (up to 15 minutes).
with_lock_wait() {
  local waited=0 output status
  while :; do
    status=0
    output=$("$@" 2>&1) || status=$?
    printf '%s\n' "$output"
    [ $status -eq 0 ] && return 0
    if grep -qiE 'could not get lock|unable to acquire the dpkg frontend lock|dpkg status database is locked' <<<"$output" &&
       [ $waited -lt 900 ]; then
      [ $waited -eq 0 ] && echo "deps: the package manager is busy with another install; waiting for it" >&2
      sleep 5
      waited=$((waited + 5))
      continue
    fi
    return $status
  done
}

updated=false
apt_install() {
  export DEBIAN_FRONTEND=noninteractive
  local apt_wait=(-o DPkg::Lock::Timeout=900) p
  for p in "$@"; do
    if [[ $p == *:i386 ]] && ! dpkg --print-foreign-architectures | grep -qx i386; then
      with_lock_wait dpkg --add-architecture i386 || return 1
      updated=false
    fi
  done
  if ! $updated; then
    with_lock_wait apt-get "${apt_wait[@]}" update -q || return 1
    updated=true
  fi
  with_lock_wait apt-get "${apt_wait[@]}" install -y -q "$@"
}

missing_of missing "${wanted[@]}"
missing_of missing_windows "${windows[@]}"

if [ ${#missing[@]} -gt 0 ] || [ ${#missing_windows[@]} -gt 0 ]; then
  if [ "$(id -u)" -ne 0 ]; then
    all=("${missing[@]}" "${missing_windows[@]}")
    echo "deps: install them with:" >&2
    [[ " ${all[*]} " == *":i386 "* ]] && echo "  sudo dpkg --add-architecture i386" >&2
    echo "  sudo apt-get update && sudo apt-get install -y ${all[*]}" >&2
    if [ ${#missing[@]} -gt 0 ]; then
      echo "deps: missing Debian packages: ${all[*]} (not root, so not installed)" >&2
      exit 1
    fi
    echo "deps: the Windows suite's packages are missing: ${missing_windows[*]} (not root, so not installed)" >&2
    npm_packages || exit 1
    exit 3
  fi

  # One install at a time from this project; then look again, as another
  # run may have installed them meanwhile.
  exec 9>"${TMPDIR:-/tmp}/vorlan-deps.lock"
  flock 9
  missing_of missing "${wanted[@]}"
  missing_of missing_windows "${windows[@]}"
  all=("${missing[@]}" "${missing_windows[@]}")
  if [ ${#all[@]} -gt 0 ]; then
    echo "deps: installing ${all[*]}"
    if ! apt_install "${all[@]}"; then
      # The Windows packages may be what cannot be had (no i386 packages
      # here): the rest is installed without them, and the Windows suite
      # is not run.
      [ ${#missing_windows[@]} -gt 0 ] ||
        { echo "deps: could not install ${all[*]}" >&2; exit 1; }
      if [ ${#missing[@]} -gt 0 ] && ! apt_install "${missing[@]}"; then
        echo "deps: could not install ${missing[*]}" >&2
        exit 1
      fi
      npm_packages || exit 1
      echo "deps: could not install the Windows suite's ${missing_windows[*]}" >&2
      exit 3
    fi
  fi
fi
npm_packages || exit 1
