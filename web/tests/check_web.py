"""The web edition in headless Debian Chromium, served from a folder by python3 -m http.server on
127.0.0.1: each program loads and draws its window's pixels at their places, a lesson by mouse
and by keyboard, the teacher's keys, the dive's ascent, the result sentence on the page, a dive's
pace, and the edition offline once visited. Prints one line a check and a closing 'N passed, N
failed'.

    check_web.py FOLDER [--shots DIR]
"""

import argparse
import contextlib
import socket
import subprocess
import sys
import time
import traceback

from browser import Browser

# A place in twips of each window and the colour drawn there at any scale.
PROBES = {
    "Corvalen": [("the balloon", 3825, 949, (255, 0, 0)),
                 ("the sea", 2876, 3125, (0, 255, 255)),
                 ("the cliff", 575, 2166, (123, 0, 0))],
    "Velmora": [("the water in the tank", 1943, 3769, (0, 192, 192)),
                ("the body", 1554, 1535, (64, 0, 0))],
    "Quimbrel": [("the mercury in the basin", 1420, 5464, (192, 192, 0)),
                 ("the left arrow", 836, 4295, (0, 0, 128)),
                 ("the empty tube of the magnified view", 4178, 1705, (255, 255, 255))],
}
# The main window is up and fills the page, as presentation mode fills a screen.
LOADED = ("globalThis.dimostratori && dimostratori.windows.length > 0 &&"
          " dimostratori.windows[0].content.place && (() => { const [x, y, w, h] ="
          " dimostratori.windows[0].content.place; return w === innerWidth || h === innerHeight;"
          " })()")
# 401 ticks of 10 ms: the dive from the surface to 40 m at speed 6.
DIVE_SECONDS = 4.01
DIVE_PAGE = (640, 400)
DIVE_TRIES = 3


class Check:
    def __init__(self):
        self.passed, self.failed, self.notes = 0, 0, []

    def run(self, name, function, *args):
        started = time.monotonic()
        try:
            note = function(*args)
        except Exception as error:  # a failed check is told, and the next one runs
            self.failed += 1
            print(f"FAIL {name}: {error}")
            traceback.print_exc(limit=2, file=sys.stdout)
            return
        self.passed += 1
        print(f"ok   {name} ({time.monotonic() - started:.1f} s){': ' + note if note else ''}")


def free_port():
    with socket.socket() as s:
        s.bind(("127.0.0.1", 0))
        return s.getsockname()[1]


@contextlib.contextmanager
def served(folder):
    port = free_port()
    server = subprocess.Popen([sys.executable, "-m", "http.server", str(port), "--bind",
                               "127.0.0.1", "--directory", folder],
                              stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    try:
        deadline = time.monotonic() + 10
        while True:
            with socket.socket() as s:
                if s.connect_ex(("127.0.0.1", port)) == 0:
                    break
            if time.monotonic() > deadline:
                raise RuntimeError("the web server did not start")
            time.sleep(0.05)
        yield f"http://127.0.0.1:{port}", server
    finally:
        server.terminate()
        server.wait()


def main_window(browser):
    return browser.evaluate("dimostratori.windows")[0]


def control(browser, name, window=0):
    windows = browser.evaluate("dimostratori.windows")
    for c in windows[window]["controls"]:
        if c["name"] == name:
            return c
    raise AssertionError(f"no control named {name!r} in {windows[window]['title']!r}")


def click_control(browser, name, window=0):
    x, y, width, height = control(browser, name, window)["place"]
    browser.click(x + width / 2, y + height / 2)


def open_program(browser, base, program, query=""):
    browser.navigate(f"{base}/programma.html?p={program}{query}")
    browser.wait_for(LOADED, timeout=60)
    browser.wait_for("dimostratori.firstFrame !== undefined", timeout=10)
    return browser.evaluate("dimostratori.firstFrame")


def wait_for_announcement(browser, count, timeout=30):
    browser.wait_for(f"dimostratori.announcements.length > {count}", timeout=timeout)
    return browser.evaluate(f"dimostratori.announcements[{count}]")


def draws(browser, base, program, shots):
    first_frame = open_program(browser, base, program)
    time.sleep(0.3)  # the frame after the first
    window = main_window(browser)
    (left, top, _, _), scale = window["content"]["place"], window["content"]["scale"]
    if shots:
        browser.screenshot(f"{shots}/{program}.png")
    wrong = []
    for what, x, y, colour in PROBES[program]:
        seen = browser.pixel(round(left + x / 15 * scale), round(top + y / 15 * scale))
        if max(abs(a - b) for a, b in zip(seen, colour)) > 24:
            wrong.append(f"{what}: {seen} where {colour} belongs")
    assert not wrong, "; ".join(wrong)
    return f"first frame {first_frame / 1000:.2f} s after navigation, scale {scale:.2f}"


def follows_the_page(browser, base):
    open_program(browser, base, "Corvalen")
    before = main_window(browser)["content"]["scale"]
    browser.resize(800, 1000)  # a tablet turned upright
    try:
        browser.wait_for(f"dimostratori.windows[0].content.scale < {before} - 0.1", timeout=5)
        content = main_window(browser)["content"]
        left, top, width, height = content["place"]
        assert left == 0 and width == 800, f"the window's content lies at {content['place']}"
        assert abs((1000 - height) / 2 - top) <= 1, f"not centred: {content['place']}"
    finally:
        browser.resize(1280, 900)
    return f"scale {before:.2f} at 1280 x 900, {content['scale']:.2f} at 800 x 1000"


def italian_separator(browser, base):
    open_program(browser, base, "Corvalen")
    value = control(browser, "Raggio, centimetri")["value"]
    assert value.strip() == "4,92", f"the radius reads {value!r} in an Italian browser"


def chosen_language(browser, base):
    open_program(browser, base, "Corvalen", "&lingua=en")
    value = control(browser, "Radius, centimetres")["value"]
    assert value.strip() == "4,92", f"the radius reads {value!r} in an Italian browser"
    open_program(browser, base, "Corvalen", "&lingua=xx")  # one it does not speak: the browser's
    control(browser, "Raggio, centimetri")
    return "English windows, the browser's decimal comma; an unknown code leaves Italian"


def barometer_says_a_comma(browser, base):
    open_program(browser, base, "Quimbrel")
    value = control(browser, "Pressione, atmosfere")["value"]
    assert value == "1,0263", f"the atm box is mirrored as {value!r}"
    return repr(value)


def keys_after_the_about_dialog(browser, base):
    open_program(browser, base, "Corvalen")
    # A click on the scene gives the page the keys, whatever the page before had clicked.
    x, y, width, height = browser.evaluate("dimostratori.windows[0].content.place")
    browser.click(x + width * 0.2, y + height * 0.5)
    browser.wait_for("dimostratori.windows[0].active", timeout=5)
    focus_on(browser, "Informazioni")
    press(browser, " ", "Space", 32)
    browser.wait_for("dimostratori.windows.length === 2", timeout=5)
    press(browser, "Escape", "Escape", 27)
    browser.wait_for("dimostratori.windows.length === 1", timeout=5)
    press(browser, "g", "KeyG", 71, 2)  # Ctrl+G
    browser.wait_for("dimostratori.windows.length === 2", timeout=5)
    return windows_titled(browser)[1]


def pages_not_translated(browser, base):
    for page in ("index.html", "programma.html"):
        browser.navigate(f"{base}/{page}")
        browser.wait_for("document.readyState === 'complete'", timeout=30)
        kept = browser.evaluate("document.documentElement.getAttribute('translate')")
        assert kept == "no", f"{page} may be translated ({kept!r})"


def choose(browser, name, entry):
    c = control(browser, name)
    browser.evaluate(f"dimostratori.module()._demo_page_choose({c['id']}, "
                     f"{c['entries'].index(entry)})")
    browser.wait_for(f"dimostratori.windows[0].controls.find(c => c.name === {name!r})"
                     f".value === {entry!r}", timeout=5)


def dive_pace(browser, base):
    # A small page: the browser's software WebGL draws a whole page too slowly for the ticks.
    # A machine busy with other work can slow one dive: up to DIVE_TRIES, the first in time.
    browser.resize(*DIVE_PAGE)
    seen = []
    try:
        for _ in range(DIVE_TRIES):
            seconds, sentence = timed_dive(browser, base)
            seen.append(f"{seconds:.3f} s")
            if abs(seconds - DIVE_SECONDS) <= 0.03 * DIVE_SECONDS:
                return f"{', '.join(seen)}; {sentence!r}"
    finally:
        browser.resize(1280, 900)
    raise AssertionError(f"dives of {', '.join(seen)}, not {DIVE_SECONDS} s within 3 %")


def timed_dive(browser, base):
    open_program(browser, base, "Corvalen")
    choose(browser, "Velocità", "6")
    heard = len(browser.evaluate("dimostratori.announcements"))
    click_control(browser, "Start")
    started = browser.evaluate("performance.now()")
    sentence = wait_for_announcement(browser, heard, timeout=20)
    seconds = (sentence["time"] - started) / 1000
    assert "40,0" in sentence["text"], f"the result sentence is {sentence['text']!r}"
    live = browser.wait_for("document.getElementById('annunci').textContent", timeout=2)
    assert live == sentence["text"], f"the live region says {live!r}"
    return seconds, sentence["text"]


def press(browser, key, code, key_code, modifiers=0):
    browser.key(key, code, key_code, modifiers)
    time.sleep(0.15)


def focus_on(browser, name, tries=25):
    for _ in range(tries):
        if control(browser, name).get("focused"):
            return
        press(browser, "Tab", "Tab", 9)
    raise AssertionError(f"Tab never reached {name!r}")


def keyboard_lesson(browser, base, program, name, keys_to_start, expected):
    open_program(browser, base, program)
    heard = len(browser.evaluate("dimostratori.announcements"))
    focus_on(browser, name)
    for key in keys_to_start:
        press(browser, *key)
    sentence = wait_for_announcement(browser, heard, timeout=60)
    assert expected in sentence["text"], f"the result sentence is {sentence['text']!r}"
    return repr(sentence["text"])


def texts_said(browser, count, total, timeout=30):
    """The announcements from the `count`th on, once there are `total` of them."""
    browser.wait_for(f"dimostratori.announcements.length >= {total}", timeout=timeout)
    return [a["text"] for a in browser.evaluate("dimostratori.announcements")[count:]]


def depth_said(sentence):
    return sentence.split(" metri", 1)[0].rsplit(" ", 1)[1]


def ascent_by_keyboard(browser, base):
    # A dive to 40 m with the marks on, each said as the balloon reaches it, then F9: the ascent
    # back to the surface, the marks said in reverse, and the result sentence says by how much the
    # volume grew. Then a dive stopped on the way, and F8: one step on, its values said.
    half, quarter = "V mezzi a 10,0 metri", "V quarti a 29,9 metri"
    open_program(browser, base, "Corvalen")
    choose(browser, "Velocità", "6")
    click_control(browser, "Visualizza V mezzi e V quarti")
    heard = len(browser.evaluate("dimostratori.announcements"))
    click_control(browser, "Start")
    down = texts_said(browser, heard, heard + 3)
    assert down[:2] == [half, quarter], f"the dive says {down!r}"
    press(browser, "F9", "F9", 120)
    up = texts_said(browser, heard + 3, heard + 6)
    assert up[:2] == [quarter, half], f"the ascent says {up!r}"
    assert up[2].endswith("volume 5,0 volte quello a 40 m"), f"the ascent's result is {up[2]!r}"
    click_control(browser, "Reset")
    click_control(browser, "Start")
    time.sleep(0.5)
    click_control(browser, "Stop")
    stopped = texts_said(browser, heard + 6, heard + 7)[-1]
    press(browser, "F8", "F8", 119)
    stepped = texts_said(browser, heard + 7, heard + 8)[-1]
    before, after = (float(depth_said(s).replace(",", ".")) for s in (stopped, stepped))
    assert abs(after - before - 0.1) < 1e-6, f"a step from {stopped!r} says {stepped!r}"
    return repr(up[2])


def windows_titled(browser):
    return [w["title"] for w in browser.evaluate("dimostratori.windows")]


def teacher_keys(browser, base):
    open_program(browser, base, "Corvalen")
    press(browser, "g", "KeyG", 71, 2)  # Ctrl+G: the graph
    browser.wait_for("dimostratori.windows.length === 2", timeout=5)
    press(browser, "e", "KeyE", 69, 2)  # Ctrl+E: the table of values
    browser.wait_for("dimostratori.windows.length === 3", timeout=5)
    titles = windows_titled(browser)
    # Esc leaves the page-filling presentation, F2 comes back to it: a click on the main
    # window's scene (the sea), which the lesson's layout keeps clear of the windows beside,
    # gives it the keys again.
    x, y, width, height = browser.evaluate("dimostratori.windows[0].content.place")
    browser.click(x + width * 0.2, y + height * 0.5)
    browser.wait_for("dimostratori.windows[0].active", timeout=5)
    # The presentation's scale with the windows beside sharing the page.
    presenting = browser.evaluate("dimostratori.windows[0].content.scale")
    press(browser, "Escape", "Escape", 27)
    browser.wait_for("dimostratori.windows[0].content.scale === 1", timeout=5)
    press(browser, "F2", "F2", 113)
    browser.wait_for(f"Math.abs(dimostratori.windows[0].content.scale - {presenting}) < 0.01",
                     timeout=5)
    return f"windows {titles}"


def about_dialog(browser, base):
    open_program(browser, base, "Velmora")
    click_control(browser, "Informazioni")
    browser.wait_for("dimostratori.windows.length === 2", timeout=5)
    about = browser.evaluate("dimostratori.windows[1]")
    ok = next(c for c in about["controls"] if c["role"] == "button")
    x, y, width, height = ok["place"]
    browser.click(x + width / 2, y + height / 2)
    browser.wait_for("dimostratori.windows.length === 1", timeout=5)
    return f"{about['title']!r} shown and closed by {ok['name']!r}"


def page_mirror(browser, base):
    open_program(browser, base, "Quimbrel")
    names = browser.evaluate("[...document.querySelectorAll('#specchio [role=listbox],"
                             " #specchio input, #specchio button')]"
                             ".map(e => e.closest('label, [data-id]').textContent.trim())")
    assert any("Tempo meteorologico" in n for n in names), f"the mirror holds {names}"
    heard = len(browser.evaluate("dimostratori.announcements"))
    # A screen reader's own press on the list's seventh entry, the storm.
    browser.evaluate("document.querySelectorAll('#specchio [role=listbox] [role=option]')[6]"
                     ".click()")
    sentence = wait_for_announcement(browser, heard, timeout=10)
    assert "720" in sentence["text"], f"a storm is announced as {sentence['text']!r}"
    return f"{len(names)} controls; {sentence['text']!r}"


def offline(browser, base):
    browser.navigate(f"{base}/index.html")
    browser.wait_for("navigator.serviceWorker && navigator.serviceWorker.ready"
                     ".then(r => !!r.active)", timeout=60)
    browser.wait_for("caches.keys().then(k => k.length > 0)", timeout=60)
    browser.call("Network.enable")
    browser.call("Network.emulateNetworkConditions", {"offline": True, "latency": 0,
                                                       "downloadThroughput": -1,
                                                       "uploadThroughput": -1})
    try:
        open_program(browser, base, "Quimbrel")
    finally:
        browser.call("Network.emulateNetworkConditions", {"offline": False, "latency": 0,
                                                           "downloadThroughput": -1,
                                                           "uploadThroughput": -1})


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("folder")
    parser.add_argument("--shots")
    args = parser.parse_args()
    check = Check()
    with served(args.folder) as (base, _), Browser() as browser:
        for program in PROBES:
            check.run(f"{program} loads and draws", draws, browser, base, program, args.shots)
        check.run("the window follows the page's size", follows_the_page, browser, base)
        check.run("an Italian browser's decimal comma", italian_separator, browser, base)
        check.run("?lingua=en opens English windows", chosen_language, browser, base)
        check.run("a dive of 401 ticks at speed 6", dive_pace, browser, base)
        check.run("Corvalen's lesson by keyboard", keyboard_lesson, browser, base, "Corvalen",
                  "Start", [("Enter", "Enter", 13)], "40,0")
        check.run("Velmora's lesson by keyboard", keyboard_lesson, browser, base, "Velmora",
                  "Start", [(" ", "Space", 32)], "galleggia")
        check.run("the teacher's keys", teacher_keys, browser, base)
        check.run("Corvalen's ascent and step by their keys", ascent_by_keyboard, browser, base)
        check.run("the about dialog shows and returns", about_dialog, browser, base)
        check.run("the keys work after the about dialog", keys_after_the_about_dialog, browser,
                  base)
        check.run("the barometer's boxes mirrored with a comma", barometer_says_a_comma,
                  browser, base)
        check.run("the pages are not offered for translation", pages_not_translated, browser,
                  base)
        check.run("the page's mirror for a screen reader", page_mirror, browser, base)
        check.run("offline after the first visit", offline, browser, base)
    print(f"{check.passed} passed, {check.failed} failed")
    return 1 if check.failed else 0


if __name__ == "__main__":
    sys.exit(main())
