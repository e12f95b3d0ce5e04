# Sourced: a real X server for the Windows programs' windows unless there is a display already;
# it ends with the script that sourced it.
if [ -z "${DISPLAY:-}" ]; then
    exec {xvfb_fd}<> <(:)
    Xvfb -displayfd "$xvfb_fd" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
    xvfb_pid=$!
    trap 'kill $xvfb_pid 2>/dev/null || true' EXIT
    read -r -t 20 -u "$xvfb_fd" xvfb_number || fail "Xvfb did not start"
    export DISPLAY=:$xvfb_number
fi
