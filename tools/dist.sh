#!/usr/bin/env bash
# Packs the install bundle: one zip archive that a user unpacks into an
# aircraft's folder, holding the install note, panel\panel.cfg, panel\Vorlan.gau,
# the windows' backgrounds the configuration names (file=NAME.bmp, beside it)
# and the wave files under Sound\.
#
#   tools/dist.sh OUT.zip MODULE PANEL.cfg NOTE.txt SOUND_FILE...
#
# The same files give the same bytes, whenever and by whomever they are
# packed: every entry has the same date (2000-01-01 00:00 UTC) and mode
# (rw-r--r--), no owner or extended time fields, no folder entries, and the
# entries come in one fixed order (the note, the panel folder: panel.cfg,
# Vorlan.gau, the backgrounds by name; the sounds by name). The text files
# get Windows line endings.
set -euo pipefail
[ $# -ge 5 ] || { echo "usage: tools/dist.sh OUT.zip MODULE PANEL.cfg NOTE.txt SOUND_FILE..." >&2; exit 2; }
out=$1 module=$2 panel=$3 note=$4
shift 4
command -v zip >/dev/null || { echo "dist: no zip on PATH (tools/deps.sh win32 installs it)" >&2; exit 1; }

out=$(realpath -m "$out")
stage="$out.stage"
rm -rf "$stage" "$out"
mkdir -p "$stage/panel" "$stage/Sound"

crlf() { sed 's/\r*$/\r/' "$1" >"$2"; }
crlf "$note" "$stage/$(basename "$note")"
crlf "$panel" "$stage/panel/panel.cfg"
cp "$module" "$stage/panel/Vorlan.gau"
# The backgrounds: plain file names beside the configuration, as its reader takes them.
backgrounds=$(sed -n 's/\r$//; s/^[[:space:]]*[Ff][Ii][Ll][Ee][[:space:]]*=[[:space:]]*\([^[:space:]/\\]*\)[[:space:]]*$/\1/p' "$panel" | LC_ALL=C sort -u)
for background in $backgrounds; do
  cp "$(dirname "$panel")/$background" "$stage/panel/" || { echo "dist: $panel names $background, which is not beside it" >&2; exit 1; }
done
for sound in "$@"; do cp "$sound" "$stage/Sound/"; done

cd "$stage"
entries=$(basename "$note"; echo panel/panel.cfg; echo panel/Vorlan.gau
          for background in $backgrounds; do echo "panel/$background"; done
          find Sound -type f | LC_ALL=C sort)
chmod 644 $entries
TZ=UTC touch -d '2000-01-01 00:00:00' $entries
TZ=UTC zip -X -D -q -9 "$out" -@ <<<"$entries"
cd - >/dev/null
rm -rf "$stage"
echo "dist: $out ($(wc -l <<<"$entries") files, $(($(stat -c %s "$out") / 1024)) KiB)"
