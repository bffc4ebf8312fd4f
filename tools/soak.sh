#!/usr/bin/env bash
# A soak run of the live panel, outside make test: panelhost serve with the
# sound pack at x16 for a stretch of simulated time, with pages listening on
# its event stream all along and one page that reads slowly. Every interval
# it prints the ticks run a second of real time, the server's memory
# (resident set) and what a piece of the sound track costs it (the mean of
# the last 128 pieces, in microseconds), and at the end the first and the
# last of them: a server whose memory, tick rate and sound do not grow or
# fall with the session shows them flat.
#
#   tools/soak.sh [SIMULATED_MINUTES] [PAGES]     (default 120 minutes, 10 pages)
#
# It runs build/native/panelhost (build it first: make native), on a free
# port of 127.0.0.1, and stops everything it started when it ends, however
# it ends. Two simulated hours at x16 take seven and a half minutes.
set -uo pipefail
cd "$(dirname "$0")/.."

MINUTES=${1:-120}
PAGES=${2:-10}
PANELHOST=build/native/panelhost
INTERVAL=30  # seconds between samples
[ -x "$PANELHOST" ] || { echo "soak: no $PANELHOST (make native builds it)" >&2; exit 2; }
command -v curl >/dev/null || { echo "soak: curl is needed" >&2; exit 2; }

WORK=$(mktemp -d)
STARTED=()
finish() {
  for pid in "${STARTED[@]}"; do kill "$pid" 2>/dev/null; done
  [ -f "$WORK/slow.pid" ] && kill "$(cat "$WORK/slow.pid")" 2>/dev/null
  wait 2>/dev/null
  rm -rf "$WORK"
}
trap finish EXIT
trap 'exit 130' INT TERM

"$PANELHOST" serve --port 0 > "$WORK/serve.out" 2>&1 &
SERVER=$!
STARTED+=("$SERVER")
for _ in $(seq 1 100); do
  BASE=$(grep -o 'http://127.0.0.1:[0-9]*' "$WORK/serve.out" | head -1)
  [ -n "$BASE" ] && break
  sleep 0.1
done
[ -n "${BASE:-}" ] || { echo "soak: the server did not start:" >&2; cat "$WORK/serve.out" >&2; exit 1; }
grep -q 'no sound pack' "$WORK/serve.out" && { echo "soak: the server found no sound pack" >&2; exit 1; }

post() { curl -s -o /dev/null -w '%{http_code}' -H 'Content-Type: application/json' -d "$2" "$BASE$1"; }
tick() { curl -s "$BASE/api/state" | grep -o '"tick":[0-9]*' | tail -1 | cut -d: -f2; }  # the panel's: the last (key events carry theirs before it)
memory() { awk '/^VmRSS/ { print $2 }' "/proc/$SERVER/status"; }
piece() { curl -s "$BASE/api/state" | grep -o '"piece_us":[0-9.e+-]*' | cut -d: -f2; }

# The pages: each reads its stream as it comes; the slow one a kilobyte a
# second, and it comes back when the server lets it go.
for page in $(seq 1 "$PAGES"); do
  curl -s -N "$BASE/events" > /dev/null &
  STARTED+=("$!")
done
# (the loop's curl is told by its id, so that the end can stop it too)
( while true; do
    curl -s -N --limit-rate 1k "$BASE/events" > /dev/null &
    echo $! > "$WORK/slow.pid"
    wait $!
    sleep 1
  done ) &
STARTED+=("$!")

# Battery and ground power on, so that the inverters hum and the lamps
# light; then sixteen times real time.
post /api/variable '{"variable":"battery_master","value":1}' > /dev/null
[ "$(post /api/speed '{"speed":16}')" = 200 ] || { echo "soak: the server took no speed" >&2; exit 1; }

TICKS=$((MINUTES * 60 * 18))
START_TICK=$(tick)
echo "soak: $BASE, $PAGES pages and a slow one, x16, $MINUTES simulated minutes ($TICKS ticks)"
printf 'soak: %8s %10s %12s %10s %16s\n' "seconds" "tick" "ticks/s" "RSS (MB)" "sound piece (us)"
LAST_TICK=$START_TICK
LAST_TIME=$(date +%s.%N)
FIRST=""
SECONDS_RUN=0
while :; do
  sleep "$INTERVAL"
  SECONDS_RUN=$((SECONDS_RUN + INTERVAL))
  kill -0 "$SERVER" 2>/dev/null || { echo "soak: the server ended" >&2; cat "$WORK/serve.out" >&2; exit 1; }
  NOW_TICK=$(tick)
  NOW_TIME=$(date +%s.%N)
  RATE=$(awk -v a="$LAST_TICK" -v b="$NOW_TICK" -v s="$LAST_TIME" -v e="$NOW_TIME" 'BEGIN { printf "%.1f", (b - a) / (e - s) }')
  RSS=$(awk -v k="$(memory)" 'BEGIN { printf "%.1f", k / 1024 }')
  PIECE=$(awk -v us="$(piece)" 'BEGIN { printf "%.1f", us }')
  LINE=$(printf '%8d %10d %12s %10s %16s' "$SECONDS_RUN" "$NOW_TICK" "$RATE" "$RSS" "$PIECE")
  echo "soak: $LINE"
  [ -n "$FIRST" ] || FIRST=$LINE
  LAST_TICK=$NOW_TICK
  LAST_TIME=$NOW_TIME
  [ $((NOW_TICK - START_TICK)) -ge "$TICKS" ] && break
done
echo "soak: first sample: $FIRST"
echo "soak: last sample:  $LINE"
echo "soak: pages listening at the end: $(curl -s "$BASE/api/state" | grep -o '"pages":[0-9]*' | cut -d: -f2)"
