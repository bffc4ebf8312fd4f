#!/usr/bin/env bash
# Reads the built Vorlan.gau as the simulator's loader would see it: a 32-bit
# DLL exporting exactly Linkage and ImportTable, importing the sound library
# by ordinal alone, depending on no DLL but the system's own, and dated by
# no build time.
set -euo pipefail
dll=${1:?usage: check-dll.sh Vorlan.gau}
objdump=${OBJDUMP:-i686-w64-mingw32-objdump}
dump=$("$objdump" -p "$dll")
fail() { echo "check-dll: $dll: $*" >&2; exit 1; }

grep -q 'file format pei-i386' <<<"$dump" || fail "not a PE32 (i386) file"
grep -Eq '^Characteristics .*' <<<"$dump" && grep -q 'DLL' <<<"$(grep -A12 '^Characteristics' <<<"$dump")" ||
  fail "not a DLL"

# No build time in the file header: the same sources give the same bytes.
pe_header=$(od -An -tu4 -j 60 -N 4 "$dll" | tr -d ' ')
stamp=$(od -An -tu4 -j $((pe_header + 8)) -N 4 "$dll" | tr -d ' ')
[ "$stamp" = 0 ] || fail "its header holds a build time ($stamp), so no two builds give the same bytes"

# The export names, from the [Ordinal/Name Pointer] table.
exports=$(awk '/\[Ordinal\/Name Pointer\] Table/{on=1; next} on && /^[[:space:]]*\[/{print $NF; next} on{on=0}' <<<"$dump" | sort | tr '\n' ' ')
[ "$exports" = "ImportTable Linkage " ] || fail "exports '$exports', not exactly Linkage and ImportTable"

# Each imported DLL with its members: ordinal imports show as 8000000N <none>.
imports=$(awk '
  /DLL Name:/ {dll=$3; next}
  dll && /^[[:space:]]+[0-9a-f]+[[:space:]]+[0-9]+[[:space:]]+/ {print dll, $1, $2, $3}
  /^[[:space:]]*$/ {dll=""}' <<<"$dump")
fssound=$(awk '$1=="FSSound.dll"' <<<"$imports")
[ -n "$fssound" ] || fail "does not import FSSound.dll"
ordinals=$(awk '$4=="<none>" {print $3}' <<<"$fssound" | sort -n | tr '\n' ' ')
named=$(awk '$4!="<none>"' <<<"$fssound")
[ "$ordinals" = "1 7 13 14 " ] || fail "imports FSSound.dll ordinals '$ordinals', not exactly 1 7 13 14"
[ -z "$named" ] || fail "imports FSSound.dll members by name: $named"

system_dlls='^(KERNEL32|msvcrt|USER32|ADVAPI32|ntdll)\.dll$'
for name in $(grep 'DLL Name:' <<<"$dump" | awk '{print $3}'); do
  [ "$name" = FSSound.dll ] && continue
  grep -Eiq "$system_dlls" <<<"$name" || fail "depends on $name, which is not the system's own"
done
echo "check-dll: $dll: PE32 DLL; exports $exports; imports FSSound.dll ordinals $ordinals"
