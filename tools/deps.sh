#!/usr/bin/env bash
# Installs the Debian packages a part of the build needs, when they are
# missing. As root it installs them; otherwise it says which command would.
#   tools/deps.sh native   the Linux build and its tests (required)
#   tools/deps.sh win32    the 32-bit Windows build and wine (exit 3 when it
#                          cannot be had, so that the caller reports the
#                          Windows suite as not run)
set -euo pipefail

case "${1:-}" in
  native) packages=(cmake ninja-build g++ googletest libgtest-dev libgmock-dev) ;;
  win32)  packages=(g++-mingw-w64-i686-posix binutils-mingw-w64-i686 wine wine32:i386) ;;
  *) echo "usage: tools/deps.sh native|win32" >&2; exit 2 ;;
esac
# The sound pack and the mixer (native builds): libsndfile for the wave files,
# espeak-ng's library for the voices.
if [ "$1" = native ]; then
  packages+=(pkg-config libsndfile1-dev libespeak-ng-dev)
fi

installed() { dpkg-query -W -f='${Status}' "$1" 2>/dev/null | grep -q 'install ok installed'; }

missing=()
for p in "${packages[@]}"; do installed "$p" || missing+=("$p"); done
[ ${#missing[@]} -eq 0 ] && exit 0

needs_i386=false
for p in "${missing[@]}"; do [[ $p == *:i386 ]] && needs_i386=true; done

if [ "$(id -u)" -ne 0 ]; then
  echo "deps: missing Debian packages: ${missing[*]}" >&2
  echo "deps: install them with:" >&2
  $needs_i386 && echo "  sudo dpkg --add-architecture i386" >&2
  echo "  sudo apt-get update && sudo apt-get install -y ${missing[*]}" >&2
  [ "$1" = win32 ] && exit 3
  exit 1
fi

echo "deps: installing ${missing[*]}"
if $needs_i386 && ! dpkg --print-foreign-architectures | grep -qx i386; then
  dpkg --add-architecture i386
fi
export DEBIAN_FRONTEND=noninteractive
if ! { apt-get update -q && apt-get install -y -q "${missing[@]}"; }; then
  echo "deps: could not install ${missing[*]}" >&2
  [ "$1" = win32 ] && exit 3
  exit 1
fi
