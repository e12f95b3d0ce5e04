"""The web edition by touch alone, in headless Debian Chromium as a touch screen: a lesson of each
program by taps, typing a depth and a density as an on-screen keyboard types, the teacher's menu
by a long press, a list opened by a tap on its text, a tap beside a small control, the size of
Start, Stop and the lists on a tablet and a phone, and a phone held upright. Prints one line a
check and a closing 'N passed, N failed'.

    check_touch.py FOLDER
"""

import argparse
import json
import sys
import time

import webserver
from browser import Browser
from check_web import Check, control, open_program, wait_for_announcement

TABLET = (1024, 768)
# A phone held sideways, and upright.
PHONE = (844, 390)
UPRIGHT = (390, 844)
# The least height of a control a finger is sure to hit, in CSS pixels.
FINGER = 40


def centre(place):
    x, y, width, height = place
    return x + width / 2, y + height / 2


def tap_control(browser, name):
    browser.touch(*centre(control(browser, name)["place"]))
    time.sleep(0.3)


def popup(browser):
    return json.loads(browser.evaluate("dimostratori.module().ccall('demo_page_popup', 'string',"
                                       " [], [])"))


def wait_for_popup(browser):
    deadline = time.monotonic() + 5
    while (shown := popup(browser)) is None:
        assert time.monotonic() < deadline, "no popup opened"
        time.sleep(0.1)
    return shown


def tap_entry(browser, shown, text):
    entry = next((e for e in shown["entries"] if e["text"] == text), None)
    assert entry, f"no {text!r} among {[e['text'] for e in shown['entries']]}"
    browser.touch(*centre(entry["place"]))
    time.sleep(0.3)


def type_into(browser, name, text):
    """A tap on the box, and the text as an on-screen keyboard gives it."""
    tap_control(browser, name)
    focused = browser.evaluate("document.activeElement.id")
    assert focused == "digitazione", f"a tap on {name!r} gave the keys to {focused!r}"
    browser.type_text(text)


def value_of(browser, name):
    return control(browser, name)["value"].strip()


def corvalen(browser, base):
    open_program(browser, base, "Corvalen")
    heard = len(browser.evaluate("dimostratori.announcements"))
    type_into(browser, "Profondità max, metri", "20")
    tap_control(browser, "Start")  # the tap that ends the typing starts the dive
    sentence = wait_for_announcement(browser, heard, timeout=60)["text"]
    assert "Profondità 20,0 metri" in sentence, f"the result sentence is {sentence!r}"
    # The teacher's menu by a long press on the scene, and its graph by a tap.
    x, y, width, height = browser.evaluate("dimostratori.windows[0].content.place")
    browser.touch(x + width * 0.2, y + height * 0.4, held=1.0)
    menu = wait_for_popup(browser)
    tap_entry(browser, menu, "Grafico")
    browser.wait_for("dimostratori.windows.length === 2", timeout=5)
    return repr(sentence)


def velmora(browser, base):
    open_program(browser, base, "Velmora")
    heard = len(browser.evaluate("dimostratori.announcements"))
    tap_control(browser, "Materiale")
    tap_entry(browser, wait_for_popup(browser), "ferro")
    assert value_of(browser, "Materiale") == "ferro", value_of(browser, "Materiale")
    type_into(browser, "Densità, chilogrammi per metro cubo", "1000")
    tap_control(browser, "Start")
    sentence = wait_for_announcement(browser, heard, timeout=60)["text"]
    assert value_of(browser, "Densità, chilogrammi per metro cubo") == "1000"
    # The iron body's weight (the wooden one weighs 9,0), on the bottom of the lake's water.
    assert "Peso corpo 20,0" in sentence, f"the result sentence is {sentence!r}"
    return repr(sentence)


def quimbrel(browser, base):
    open_program(browser, base, "Quimbrel")
    heard = len(browser.evaluate("dimostratori.announcements"))
    # The list's text, well away from its arrow.
    x, y, width, height = control(browser, "Tempo meteorologico")["place"]
    browser.touch(x + width * 0.25, y + height / 2)
    tap_entry(browser, wait_for_popup(browser), "Temporale")
    sentence = wait_for_announcement(browser, heard, timeout=10)["text"]
    assert "720" in sentence, f"a storm is announced as {sentence!r}"
    return repr(sentence)


def beside_a_control(browser, base):
    """On a phone held sideways Start is drawn smaller than a finger: a tap just above it."""
    browser.resize(*PHONE)
    try:
        open_program(browser, base, "Corvalen")
        x, y, width, height = control(browser, "Start")["place"]
        assert height < FINGER - 6, f"Start is {height} px tall on a phone"
        browser.touch(x + width / 2, y - (FINGER - height) / 2 + 2)
        browser.wait_for("dimostratori.windows[0].controls.find(c => c.name === 'Stop')"
                         ".enabled", timeout=5)
    finally:
        browser.resize(*TABLET)
    return f"Start {width} x {height} px"


def sizes(browser, base):
    """Start, Stop and the lists drawn as tall as a finger from a laptop's screen up; smaller
    screens draw them smaller, and a finger reaches them beside them."""
    seen, short = [], []
    for size in ((1920, 1080), (1366, 768), TABLET):
        browser.resize(*size)
        for program, names in (("Corvalen", ["Start", "Stop", "Velocità"]),
                               ("Velmora", ["Start", "Stop", "Materiale", "Velocità"]),
                               ("Quimbrel", ["Tempo meteorologico"])):
            open_program(browser, base, program)
            heights = {name: control(browser, name)["place"][3] for name in names}
            short += [f"{program}'s {n} {h} px at {size}" for n, h in heights.items()
                      if h < FINGER and size != TABLET]
            if size == TABLET:
                seen.append(f"{program} {min(heights.values())} px")
    browser.resize(*TABLET)
    assert not short, "; ".join(short)
    return f"the least at {TABLET}: {', '.join(seen)}"


def upright_phone(browser, base):
    shown = "getComputedStyle(document.getElementById('gira')).display !== 'none'"
    open_program(browser, base, "Velmora")
    try:
        browser.resize(*UPRIGHT)
        browser.wait_for(shown, timeout=5)
        text = browser.evaluate("document.getElementById('gira').textContent")
        browser.resize(*PHONE)
        browser.wait_for(f"!({shown})", timeout=5)
    finally:
        browser.resize(*TABLET)
    return repr(text)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("folder")
    args = parser.parse_args()
    check = Check()
    with webserver.serving(args.folder) as (base, _), Browser(*TABLET) as browser:
        browser.touch_screen()
        check.run("Corvalen by touch: a depth typed, a dive, the menu", corvalen, browser, base)
        check.run("Velmora by touch: a material picked, a density typed", velmora, browser, base)
        check.run("Quimbrel by touch: the weather list opened by its text", quimbrel, browser,
                  base)
        check.run("a tap just beside a small control reaches it", beside_a_control, browser,
                  base)
        check.run("Start, Stop and the lists as tall as a finger from 1366 x 768 up", sizes,
                  browser, base)
        check.run("a phone held upright is asked to turn", upright_phone, browser, base)
    print(f"{check.passed} passed, {check.failed} failed")
    return 1 if check.failed else 0


if __name__ == "__main__":
    sys.exit(main())
