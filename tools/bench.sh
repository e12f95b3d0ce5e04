#!/usr/bin/env bash
# Benchmarks against the yardsticks: start-up time and peak memory of each program against a bare
# Qt window with one text box, and the wall time and CPU share of a 401-tick dive at speed "6" at
# 100 %, with the accessibility bus on and a screen reader's listener on it, at 200 % zoom and in
# presentation mode (on a 1920 x 1080 screen under Xvfb): the median, lowest and highest of
# DIVE_RUNS runs (default 9) of each, the program's share of one core and the X server's.
# BEFORE=DIR names the build folder of an earlier commit (its bench/bench_dive): its dives run in
# turn with ours, case by case, so that both meet the same load.
# "tools/bench.sh dive" runs the dive's cases alone. The dive's CPU is also given as a ratio to the
# yardstick's (bench_yardstick: the same visible work with plain Qt widgets), run in turn with it,
# with the graph and the table closed and open: a ratio holds from machine to machine.
# Runs on the desktop's display, or under Xvfb when there is none (apt-get install xvfb); the
# accessibility case needs what the AT-SPI tests need (tools/setup.sh).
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

if [ "${1:-}" != dive ]; then
    base_ms=$(start_ms build/bench/bench_baseline)
    base_kib=$(peak_kib build/bench/bench_baseline)
    echo "baseline: start ${base_ms} ms, peak ${base_kib} KiB"
    mapfile -t programs <build/programs.txt # as their folders describe them
    for program in "${programs[@]}"; do
        exe=build/bench/bench_start_$program
        [ -x "$exe" ] || continue
        ms=$(start_ms "$exe")
        kib=$(peak_kib "$exe")
        awk -v p="$program" -v ms="$ms" -v b="$base_ms" -v k="$kib" -v bk="$base_kib" 'BEGIN {
            printf "%s: start %d ms (%.2fx, goal 1.25x), peak %d KiB (%.2fx, goal 1.3x)\n",
                   p, ms, ms / b, k, k / bk }'
    done
fi

# The median, lowest and highest of the numbers on standard input.
spread() { sort -n | awk '{ v[NR] = $1 } END {
    if (NR == 0) { print "no runs"; exit }
    m = NR % 2 ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2
    printf "median %.2f%% (%.2f-%.2f, %d runs)", m, v[1], v[NR], NR }'; }

# One case of the dive: its arguments, run DIVE_RUNS times (in turn with BEFORE's when given).
dive_runs=${DIVE_RUNS:-9}
listener=(/usr/bin/python3 screenreader/session.py -- /usr/bin/python3 -W ignore
          bench/screenreader_listener.py)
dive_case() {
    local name=$1 wrap=$2
    shift 2
    local ours=() theirs=() line
    for _ in $(seq "$dive_runs"); do
        for build in build ${BEFORE:+"$BEFORE"}; do
            if [ "$wrap" = bus ]; then
                line=$("${listener[@]}" "$build/bench/bench_dive" "$@" 2>/dev/null | grep '^dive')
            else
                line=$("$build/bench/bench_dive" "$@" 2>/dev/null | grep '^dive')
            fi
            if [ "$build" = build ]; then ours+=("$line"); else theirs+=("$line"); fi
        done
    done
    report "$name" "${ours[@]}"
    [ -n "${BEFORE:-}" ] && report "$name, before ($BEFORE)" "${theirs[@]}"
    return 0
}
report() {
    local name=$1
    shift
    local cpu server goal
    cpu=$(printf '%s\n' "$@" | sed -n 's/.*CPU \([0-9.]*\)%.*/\1/p' | spread)
    server=$(printf '%s\n' "$@" | sed -n 's/.*X server \([0-9.]*\)%.*/\1/p' | spread)
    goal=$(printf '%s\n' "$1" | sed -n 's/.*(\(goal [0-9.]*%\|no goal\)).*/\1/p')
    echo "dive, $name: CPU $cpu of one core (${goal:-no goal}); X server $server"
}
printf '%s\n' "$(build/bench/bench_dive 2>/dev/null)" # one dive in full, as a sample
dive_case "100 %" plain
if [ -x /usr/bin/python3 ] && /usr/bin/python3 -c 'import pyatspi' 2>/dev/null &&
    command -v dbus-daemon >/dev/null; then
    dive_case "100 %, accessibility bus on" bus
else
    echo "dive, accessibility bus on: skipped (no pyatspi or dbus-daemon: tools/setup.sh)"
fi
dive_case "200 %" plain --zoom 200
dive_case "presentation" plain --present
dive_case "100 %, graph and table open" plain --tools
dive_case "200 %, graph and table open" plain --zoom 200 --tools

# The dive against the yardstick, run in turn run by run: the median of the runs' ratios.
cpu_of() { sed -n 's/.*CPU \([0-9.]*\)%.*/\1/p'; }
ratios_closed=() ratios_open=()
for _ in $(seq "$dive_runs"); do
    yardstick=$(build/bench/bench_yardstick 2>/dev/null | cpu_of)
    closed=$(build/bench/bench_dive 2>/dev/null | grep '^dive' | cpu_of)
    open=$(build/bench/bench_dive --tools 2>/dev/null | grep '^dive' | cpu_of)
    ratios_closed+=("$(awk -v a="$closed" -v b="$yardstick" 'BEGIN { printf "%.3f", a / b }')")
    ratios_open+=("$(awk -v a="$open" -v b="$yardstick" 'BEGIN { printf "%.3f", a / b }')")
    printf 'yardstick %s%%, dive %s%%, dive with graph and table %s%%\n' "$yardstick" "$closed" \
        "$open"
done
ratio_spread() { sort -n | awk '{ v[NR] = $1 } END {
    m = NR % 2 ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2
    printf "median %.2fx (%.2f-%.2f, %d runs)", m, v[1], v[NR], NR }'; }
echo "dive against the yardstick, closed: $(printf '%s\n' "${ratios_closed[@]}" | ratio_spread)" \
    "(goal 0.5x)"
echo "dive against the yardstick, graph and table open:" \
    "$(printf '%s\n' "${ratios_open[@]}" | ratio_spread) (goal 0.6x)"

# Soak: SOAK_MINUTES (default 0: skipped) of back-to-back runs in each animated program.
if [ "${SOAK_MINUTES:-0}" != 0 ]; then
    for program in Corvalen Velmora; do
        build/bench/bench_soak "$program" "$SOAK_MINUTES"
    done
fi
