#!/usr/bin/env bash
# Benchmarks against the yardsticks: start-up time and peak memory of each program against a bare
# Qt window with one text box, and the wall time and CPU share of a 401-tick dive at speed "6" at
# 100 %, at 200 % zoom and in presentation mode (on a 1920 x 1080 screen under Xvfb).
# Runs on the desktop's display, or under Xvfb when there is none (apt-get install xvfb).
set -euo pipefail
cd "$(dirname "$0")/.."
cmake --preset default >/dev/null
cmake --build --preset default >/dev/null
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
    exec xvfb-run -a -s "-screen 0 1920x1080x24" "$0" "$@"
fi
runs=${RUNS:-20}

# Mean wall time of one start, in milliseconds, over $runs starts.
start_ms() {
    "$1" >/dev/null 2>&1 # warm the caches
    local begin end
    begin=$(date +%s%N)
    for _ in $(seq "$runs"); do "$1" >/dev/null 2>&1; done
    end=$(date +%s%N)
    echo $(((end - begin) / runs / 1000000))
}
peak_kib() { BENCH_PEAK_MEMORY=1 "$1" 2>&1 >/dev/null | awk '/peak-rss-kib/ {print $2}'; }

base_ms=$(start_ms build/bench/bench_baseline)
base_kib=$(peak_kib build/bench/bench_baseline)
echo "baseline: start ${base_ms} ms, peak ${base_kib} KiB"
for program in Corvalen Velmora Quimbrel; do
    exe=build/bench/bench_start_$program
    [ -x "$exe" ] || continue
    ms=$(start_ms "$exe")
    kib=$(peak_kib "$exe")
    awk -v p="$program" -v ms="$ms" -v b="$base_ms" -v k="$kib" -v bk="$base_kib" 'BEGIN {
        printf "%s: start %d ms (%.2fx, goal 1.25x), peak %d KiB (%.2fx, goal 1.3x)\n",
               p, ms, ms / b, k, k / bk }'
done
build/bench/bench_dive
build/bench/bench_dive --zoom 200
build/bench/bench_dive --present
