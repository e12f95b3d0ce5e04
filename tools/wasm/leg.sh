#!/usr/bin/env bash
# CI's web leg: installs what it needs through apt-get, builds Qt for the browser unless the cache
# has it, builds the preset wasm, makes the artefacts, and tests them in headless Debian Chromium
# served from python3 -m http.server on 127.0.0.1: the programs (check_web.py), the pages and
# programs in each language (check_languages.py), by touch (check_touch.py), the edition as a
# school deploys it (check_edition.py) and the unit tests that a browser runs (run_tests.py).
# Says how long each step took.
#   --build-only   stops once the artefacts are made (CI builds them beside the Windows leg's
#                  waiting for Wine; the leg run after it finds them up to date)
#   JOBS=N         parallel jobs (default: the number of cores)
set -euo pipefail
build_only=0
[ "${1:-}" = "--build-only" ] && build_only=1
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
checks=$root/web/tests # the checks of the web edition
# shellcheck source=tools/wasm/common.sh
. "$here/common.sh"
cd "$root"

jobs=${JOBS:-$(nproc)}
times=()
timed() {
    local what=$1 started=$SECONDS status=0
    shift
    "$@" || status=$?
    times+=("$what: $((SECONDS - started)) s")
    return $status
}

timed "packages" "$here/setup.sh" --source
timed "Qt for the browser" env JOBS="$jobs" "$here/build-qt.sh"
demo_make_emsdk
# Debian's emscripten runs its JavaScript tools with whatever node comes first; Debian's own
# modules (acorn and the others) are found through NODE_PATH when it is not Debian's node.
export NODE_PATH=/usr/share/nodejs

step "Configuring the web build (build-wasm/)"
timed "configure" cmake --preset wasm >/dev/null
step "Building the web edition and the tests that run in a browser with $jobs jobs"
read -r -a browser_tests <<<"$(python3 "$checks/run_tests.py" --list "$root/build-wasm")"
timed "build" cmake --build build-wasm --parallel "$jobs" --target Dimostratori \
    "${browser_tests[@]}"
timed "artefacts" "$here/package.sh" "$root/build-wasm"
demo_web_artefacts "$root/build-wasm"
if [ $build_only -eq 1 ]; then
    step "Times: ${times[*]/%/;}"
    step "The web edition is built: $folder and $zip"
    exit 0
fi

failed=0
step "The programs in headless Chromium"
timed "programs in Chromium" python3 "$checks/check_web.py" "$folder" || failed=1
step "The pages and the programs in each language in headless Chromium"
timed "languages in Chromium" python3 "$checks/check_languages.py" "$folder" || failed=1
step "The programs by touch alone in headless Chromium"
timed "touch in Chromium" python3 "$checks/check_touch.py" "$folder" || failed=1
step "The edition as a school serves it: updates, copies, pages, a first visit"
timed "edition in Chromium" python3 "$checks/check_edition.py" "$folder" || failed=1
step "The program through AT-SPI, as a screen reader finds it, in Chromium under Xvfb"
# Debian's python3: pyatspi is its package python3-pyatspi.
timed "screen reader's view" /usr/bin/python3 "$checks/atspi_web.py" "$folder" || failed=1
step "The unit tests in headless Chromium"
timed "unit tests in Chromium" python3 "$checks/run_tests.py" "$root/build-wasm" || failed=1

step "Times: ${times[*]/%/;}"
[ $failed -eq 0 ] || fail "the web edition failed in Chromium (see above)"
step "The web edition passed: $folder and $zip"
