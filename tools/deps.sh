#!/usr/bin/env bash
# Installs the Debian packages a part of the build needs, when they are
# missing. As root it installs them; otherwise it says which command would.
#   tools/deps.sh native   the Linux build and its tests (required)
#   tools/deps.sh win32    the 32-bit Windows build and wine (exit 3 when it
#                          cannot be had, so that the caller reports the
#                          Windows suite as not run)
#   tools/deps.sh fuzz     clang with libFuzzer and the sanitizers' runtimes,
#                          and llvm's coverage tools, for the fuzz targets
# Runs of this script wait for each other, and for any other install that
# holds the package manager's lock, rather than fail.
set -euo pipefail

case "${1:-}" in
  native) packages=(cmake ninja-build g++ googletest libgtest-dev libgmock-dev libbenchmark-dev) ;;
  win32)  packages=(g++-mingw-w64-i686-posix binutils-mingw-w64-i686 wine wine32:i386) ;;
  # clang 14 cannot take a pointer to a record's field as a template
  # argument, which the gauges' records do; 19 can.
  fuzz)   packages=(cmake ninja-build clang-19 libclang-rt-19-dev llvm-19 libgtest-dev libgmock-dev) ;;
  *) echo "usage: tools/deps.sh native|win32|fuzz" >&2; exit 2 ;;
esac
# The sound pack and the mixer (native builds, the fuzz targets' among them):
# libsndfile for the wave files, espeak-ng's library for the voices.
if [ "$1" = native ] || [ "$1" = fuzz ]; then
  packages+=(pkg-config libsndfile1-dev libespeak-ng-dev)
fi
# The live panel (panelhost serve): cpp-httplib and nlohmann/json; its browser tests drive
# Debian's chromium through playwright-core from the npm registry, whose
# client comes with Node.js (Debian's npm where no npm is on PATH).
if [ "$1" = native ]; then
  packages+=(libcpp-httplib-dev nlohmann-json3-dev chromium nodejs)
  command -v npm >/dev/null 2>&1 || packages+=(npm)
fi
# The art generator and the renderer: Cairo, FreeType and the DejaVu fonts.
# The Windows build draws its art with a native build of its own, so it
# needs them and a native compiler too.
packages+=(pkg-config libcairo2-dev libfreetype-dev fonts-dejavu-core)
[ "$1" = win32 ] && packages+=(cmake ninja-build g++)
part=$1

# The browser tests' npm packages, as their lock file pins them, in
# tests/browser/node_modules; installed again when the lock file changes.
npm_packages() {
  [ "$part" = native ] || return 0
  local folder
  folder="$(dirname "$0")/../tests/browser"
  [ -f "$folder/package-lock.json" ] || return 0
  npm_current() {
    [ -f "$folder/node_modules/.package-lock.json" ] &&
      [ "$folder/node_modules/.package-lock.json" -nt "$folder/package-lock.json" ]
  }
  npm_current && return 0
  # The suites install side by side: one at a time, then look again.
  exec 9>"${TMPDIR:-/tmp}/vorlan-deps.lock"
  flock 9
  npm_current && return 0
  echo "deps: installing the browser tests' npm packages"
  (cd "$folder" && npm ci --no-audit --no-fund --loglevel=error) || cannot_have "could not install the npm packages of $folder"
}

# cannot_have REASON: the part cannot be built here.
cannot_have() {
  echo "deps: $*" >&2
  [ "$part" = win32 ] && exit 3
  exit 1
}

installed() { dpkg-query -W -f='${Status}' "$1" 2>/dev/null | grep -q 'install ok installed'; }
missing_packages() {
  missing=()
  for p in "${packages[@]}"; do installed "$p" || missing+=("$p"); done
}

missing_packages
[ ${#missing[@]} -eq 0 ] && { npm_packages; exit 0; }

if [ "$(id -u)" -ne 0 ]; then
  needs_i386=false
  for p in "${missing[@]}"; do [[ $p == *:i386 ]] && needs_i386=true; done
  echo "deps: install them with:" >&2
  $needs_i386 && echo "  sudo dpkg --add-architecture i386" >&2
  echo "  sudo apt-get update && sudo apt-get install -y ${missing[*]}" >&2
  cannot_have "missing Debian packages: ${missing[*]} (not root, so not installed)"
fi

# One install at a time from this project; then look again, as another run
# may have installed them meanwhile.
exec 9>"${TMPDIR:-/tmp}/vorlan-deps.lock"
flock 9
missing_packages
[ ${#missing[@]} -eq 0 ] && { npm_packages; exit 0; }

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

echo "deps: installing ${missing[*]}"
for p in "${missing[@]}"; do
  if [[ $p == *:i386 ]] && ! dpkg --print-foreign-architectures | grep -qx i386; then
    with_lock_wait dpkg --add-architecture i386 || cannot_have "could not add the i386 architecture"
  fi
done
export DEBIAN_FRONTEND=noninteractive
apt_wait=(-o DPkg::Lock::Timeout=900)
with_lock_wait apt-get "${apt_wait[@]}" update -q || cannot_have "could not update the package lists"
with_lock_wait apt-get "${apt_wait[@]}" install -y -q "${missing[@]}" || cannot_have "could not install ${missing[*]}"
npm_packages
