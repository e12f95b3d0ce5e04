"""The unit tests of the web build that can run in a browser, each in headless Debian Chromium
served from the build's tests/ folder by python3 -m http.server on 127.0.0.1; the others are
named with the reason they cannot. Prints one line a test and a closing 'N passed, N failed'.

    run_tests.py BUILD_FOLDER
    run_tests.py --list BUILD_FOLDER   the names of the tests it runs, for building them

The tests it runs are those that their folders mark BROWSER (demo_test), as the build lists them
in browser-tests.txt.
"""

import shutil
import sys
import time

from browser import Browser
from check_web import served


def in_the_browser(build):
    """The tests of the programs' models, their lessons and the shell's texts: plain C++ over the
    control model, driven tick by tick, which the browser runs as the desktop does."""
    with open(f"{build}/browser-tests.txt", encoding="utf-8") as listed:
        return listed.read().split()


# Why the others run on the desktop only.
ELSEWHERE = {
    "pixel-exact windows on Qt's offscreen platform, which the browser's Qt has not": [
        "tst_view", "tst_valuebox", "tst_about", "tst_zoom", "tst_teachertools",
        "tst_window_palette", "tst_label_captions", "tst_teacher_tools", "tst_dive_window",
        "tst_buoyancy_window", "tst_barometer_window", "tst_dive_random",
        "tst_buoyancy_random", "tst_barometer_random"],
    "the accessibility interfaces as a screen reader's bridge reads them; the browser's Qt has"
    " no accessibility bridge": ["tst_dive_access", "tst_buoyancy_access",
                                 "tst_barometer_access"],
    "the desktop's command line, identity and translations folder, which a page has not": [
        "tst_commandline", "tst_desktopidentity", "tst_toolkittranslations"],
    "a real X server (Xvfb and openbox)": ["tst_window_manager", "tst_desktop_theme"],
    "a timer waited for in a nested event loop, which a page has not": ["tst_controls"],
    "named pipes and unreadable files, which the page's file system in memory cannot make": [
        "tst_barometer_form1", "tst_picture"],
}
TIMEOUT = 180


def console_lines(browser, start):
    lines = []
    for event in browser.events[start:]:
        if event.get("method") == "Runtime.consoleAPICalled":
            lines.append(" ".join(str(a.get("value", "")) for a in event["params"]["args"]))
        elif event.get("method") == "Runtime.exceptionThrown":
            details = event["params"]["exceptionDetails"]
            lines.append("exception: " + details.get("exception", {}).get("description",
                                                                           details["text"]))
    return lines


def run_one(browser, base, test):
    start = len(browser.events)
    browser.navigate(f"{base}/testpage.html?t={test}")
    deadline = time.monotonic() + TIMEOUT
    while time.monotonic() < deadline:
        lines = console_lines(browser, start)
        totals = [line for line in lines if line.startswith("Totals:")]
        if totals:
            return totals[-1], lines
        status = browser.evaluate("window.testStatus || ''")
        if status.startswith(("error", "exited")) or any(
                line.startswith("exception:") for line in lines):
            return None, lines + [status]
        time.sleep(0.2)
    return None, console_lines(browser, start) + [f"no totals after {TIMEOUT} s"]


def main():
    if sys.argv[1] == "--list":
        print(" ".join(in_the_browser(sys.argv[2])))
        return 0
    build = sys.argv[1]
    tests = f"{build}/tests"
    shutil.copy(f"{build}/web/qtloader.js", tests)
    shutil.copy(f"{sys.path[0]}/testpage.html", tests)
    passed = failed = 0
    with served(tests) as (base, _), Browser(width=800, height=600, language="en-US") as browser:
        for test in in_the_browser(build):
            started = time.monotonic()
            totals, lines = run_one(browser, base, test)
            took = time.monotonic() - started
            if totals and " 0 failed" in totals:
                passed += 1
                print(f"ok   {test} ({took:.1f} s): {totals}")
            else:
                failed += 1
                print(f"FAIL {test} ({took:.1f} s): {totals or 'no totals'}")
                for line in lines:
                    if line.startswith(("FAIL!", "   Loc:", "   Actual", "   Expected",
                                        "exception:", "error", "exited", "no totals", "QFATAL")):
                        print("     " + line)
    for reason, names in ELSEWHERE.items():
        print(f"not in a browser ({reason}): {' '.join(names)}")
    print(f"{passed} passed, {failed} failed")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
