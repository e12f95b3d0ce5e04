# shellcheck shell=bash
# Long steps that run beside the others, for scripts that source this file:
#   demo_background NAME COMMAND…  starts COMMAND in a process group of its own, output to a log
#   demo_wait NAME                 waits for it; on failure shows the end of its log and exits
# Whatever is still running when the script exits (a step before failed) is stopped with all
# its children.
demo_background_logs=$(mktemp -d "${TMPDIR:-/tmp}/dimostratori-background.XXXXXX")
declare -A demo_background_pids=()

demo_background_stop() {
    local name
    for name in "${!demo_background_pids[@]}"; do
        kill -- "-${demo_background_pids[$name]}" 2>/dev/null || true
    done
    rm -rf "$demo_background_logs"
}
trap demo_background_stop EXIT

demo_background() {
    local name=$1
    shift
    echo "== Started in the background: $* (log: $demo_background_logs/$name.log)"
    # A process group of its own, so that stopping it stops its children too; but the same
    # session, where the desktop's scheduler gives a lower priority its meaning (a session of its
    # own would get an equal share of the cores, whatever its priority).
    set -m
    "$@" >"$demo_background_logs/$name.log" 2>&1 </dev/null &
    demo_background_pids[$name]=$!
    set +m
}

demo_wait() {
    local name=$1 log=$demo_background_logs/$1.log status=0
    echo "== Waiting for $name"
    wait "${demo_background_pids[$name]}" || status=$?
    unset "demo_background_pids[$name]"
    if [ $status -ne 0 ]; then
        tail -n 40 "$log" >&2
        echo "FAILED: $name (status $status; its log's end is above)" >&2
        exit 1
    fi
    cat "$log"
}
