# shellcheck shell=bash
# Sourced: a real X server for the Windows programs' windows unless there is a display already;
# it ends with the script that sourced it. With it, the windows' waits by their titles.
if [ -z "${DISPLAY:-}" ]; then
    exec {xvfb_fd}<> <(:)
    Xvfb -displayfd "$xvfb_fd" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
    xvfb_pid=$!
    trap 'kill $xvfb_pid 2>/dev/null || true' EXIT
    read -r -t 20 -u "$xvfb_fd" xvfb_number || fail "Xvfb did not start"
    export DISPLAY=:$xvfb_number
fi

# The newest window shown with the title $1, waited for up to $2 half seconds; none: nothing.
shown_window() {
    local window
    for _ in $(seq "$2"); do
        window=$(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | tail -n1) || true
        [ -n "$window" ] && { echo "$window"; return 0; }
        sleep 0.5
    done
}

# Waits up to ten seconds until no window with the title $1 is shown.
wait_for_no_window() {
    for _ in $(seq 20); do
        [ -z "$(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null)" ] && return 0
        sleep 0.5
    done
}
