#!/usr/bin/env bash
# Start-up of the game against the floor of any Qt program that greets its player (a bare
# window with an information box), started in turn under Xvfb, each run in a fresh folder with
# a fresh home. Reports the median time from exec to the main window being mapped, the peak
# resident memory, and the processor time each uses while it sits idle.
#   startup_bench.sh BUILD_DIR [RUNS]
set -euo pipefail
build_dir=$(realpath "$1")
runs=${2:-15}
game="$build_dir/app/Vazuzive"
bare="$build_dir/bench/startup_bare_window"
source "$(dirname "$0")/../tests/e2e/e2e_lib.sh"

start_display
# Every line xev writes, as it writes it.
coproc EVENTS { exec tail -n +1 -f "$E2E_TMP/xev.log"; }
trap 'kill "$EVENTS_PID" 2>/dev/null || true; e2e_cleanup' EXIT

next_map() {
    local line
    while read -r -t 30 -u "${EVENTS[0]}" line; do
        [[ "$line" == MapNotify* ]] && return 0
    done
    fail "no window appeared"
}

cpu_ticks() {
    awk '{print $14 + $15}' "/proc/$1/stat"
}

# One start: prints milliseconds to the main window, peak resident kB and idle CPU ticks.
measure() {
    local program=$1 folder pid start mapped peak before after
    folder=$(mktemp -d -p "$E2E_TMP")
    mkdir -p "$folder/home" "$folder/runtime"
    chmod 700 "$folder/runtime"
    start=$(date +%s%N)
    (cd "$folder" && exec env -u XDG_CONFIG_HOME HOME="$folder/home" \
        XDG_RUNTIME_DIR="$folder/runtime" "$program" >/dev/null 2>&1) &
    pid=$!
    next_map
    mapped=$(date +%s%N)
    next_map  # the greeting: the start is complete
    sleep 0.5
    peak=$(awk '/^VmHWM/ {print $2}' "/proc/$pid/status")
    before=$(cpu_ticks "$pid")
    sleep 2
    after=$(cpu_ticks "$pid")
    kill "$pid"
    wait "$pid" 2>/dev/null || true
    echo "$(((mapped - start) / 1000000)) $peak $((after - before))"
}

median() {
    sort -n | awk '{v[NR] = $1} END {print v[int((NR + 1) / 2)]}'
}

measure "$bare" >/dev/null  # warms the disk cache and the font cache for both
measure "$game" >/dev/null
: >"$E2E_TMP/bare.runs" && : >"$E2E_TMP/game.runs"
for _ in $(seq 1 "$runs"); do
    measure "$bare" >>"$E2E_TMP/bare.runs"
    measure "$game" >>"$E2E_TMP/game.runs"
done

report() {
    local name=$1 file=$2
    printf '%-20s %6s ms %8s kB %4s ticks idle (max)\n' "$name" \
        "$(cut -d' ' -f1 "$file" | median)" "$(cut -d' ' -f2 "$file" | median)" \
        "$(cut -d' ' -f3 "$file" | sort -n | tail -n 1)"
}
echo "Start-up under Xvfb, median of $runs runs each, alternating:"
report "bare Qt window" "$E2E_TMP/bare.runs"
report "Vazuzive" "$E2E_TMP/game.runs"
awk -v bt="$(cut -d' ' -f1 "$E2E_TMP/bare.runs" | median)" \
    -v gt="$(cut -d' ' -f1 "$E2E_TMP/game.runs" | median)" \
    -v bm="$(cut -d' ' -f2 "$E2E_TMP/bare.runs" | median)" \
    -v gm="$(cut -d' ' -f2 "$E2E_TMP/game.runs" | median)" 'BEGIN {
    printf "start-up %.2fx the bare window (target <= 1.2x), peak memory %.2fx (target <= 1.25x)\n",
        gt / bt, gm / bm
}'
