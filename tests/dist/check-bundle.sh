#!/usr/bin/env bash
# Unpacks the install bundle as a user would, into a folder of its own, and
# checks what the Windows suite's tests cannot see from inside wine: the
# module in it is the DLL the suite tests, byte for byte, and passes the same
# structure check; and packing the same files again, with other dates and
# modes on disk, gives the same archive. The Windows suite's Bundle tests
# then load the unpacked module under wine.
#
#   tests/dist/check-bundle.sh BUNDLE.zip TESTED_MODULE UNPACK_FOLDER
set -euo pipefail
bundle=${1:?usage: check-bundle.sh BUNDLE.zip TESTED_MODULE UNPACK_FOLDER}
tested=${2:?} unpacked=${3:?}
here=$(cd "$(dirname "$0")" && pwd)
fail() { echo "check-bundle: $bundle: $*" >&2; exit 1; }

bundle=$(realpath "$bundle")
rm -rf "$unpacked"
mkdir -p "$unpacked"
(cd "$unpacked" && "${CMAKE_COMMAND:-cmake}" -E tar xf "$bundle") || fail "does not unpack"

module=$unpacked/panel/Vorlan.gau
[ -f "$module" ] || fail "has no panel/Vorlan.gau"
bash "$here/../dll/check-dll.sh" "$module"
cmp -s "$tested" "$module" || fail "its Vorlan.gau is not the module the Windows suite tests ($tested)"

# Packed again from the unpacked files, now dated today and with other modes.
again=$(mktemp -d)
trap 'rm -rf "$again"' EXIT
cp -r "$unpacked/." "$again/files"
find "$again/files" -type f -exec chmod 600 {} + -exec touch {} +
mapfile -t sounds < <(find "$again/files/Sound" -type f | LC_ALL=C sort)
bash "$here/../../tools/dist.sh" "$again/bundle.zip" "$again/files/panel/Vorlan.gau" \
  "$again/files/panel/panel.cfg" "$again/files/Vorlan-install.txt" "${sounds[@]}" >/dev/null
cmp -s "$bundle" "$again/bundle.zip" || fail "packed again from the same files, it gives other bytes"
echo "check-bundle: $bundle: unpacked into $unpacked; its module is the one tested; packed again, the same bytes"
