#!/usr/bin/python3
"""What a screen reader finds of the web edition through AT-SPI: serves the artefact folder on
127.0.0.1, opens Corvalen in Debian's Chromium (not headless, its pages given to AT-SPI) in a
desktop of its own, plays a dive with the keyboard alone through xdotool, and checks with
pyatspi that the canvas is an application whose focused control is the mirrored one, named as
on the desktop, that a ticked box and the values after the dive reach the tree, that the
result sentence lands in a polite live region, and then, case by case, the keys of the about
dialog, the graph, its menu and the table of values and what the screen reader is given.

    web/tests/atspi_web.py FOLDER
"""
import os
import subprocess
import sys
import time

here = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(here, "..", "..", "screenreader"))
from session import Session  # noqa: E402
import webdesktop  # noqa: E402


def checker(env):
    """The part that runs on the desktop's own accessibility bus: a child with its environment."""
    return subprocess.run([sys.executable, os.path.abspath(__file__), "--inside"], env=env)


def tree(node, depth=0):
    """The node and those below it that are still alive: the page may drop some as we walk."""
    try:
        node.getRole()
        count = node.childCount if depth <= 40 else 0
    except Exception:  # noqa: BLE001 - a GLib error of a node gone meanwhile
        return
    yield node
    for i in range(count):
        try:
            child = node.getChildAtIndex(i)
        except Exception:  # noqa: BLE001
            continue
        if child is not None:
            yield from tree(child, depth + 1)


def wait_for(what, find, timeout=30):
    deadline = time.monotonic() + timeout
    while True:
        found = find()
        if found:
            return found
        if time.monotonic() > deadline:
            raise AssertionError(f"{what}: not found within {timeout} s")
        time.sleep(0.25)


def inside():
    import pyatspi

    def document():
        for app in pyatspi.Registry.getDesktop(0):
            if app is not None and app.name.lower().startswith("chromium"):
                for node in tree(app):
                    if node.getRole() == pyatspi.ROLE_DOCUMENT_WEB and node.name == "Corvalen":
                        return node
        return None

    def find(role, name, where=None):
        for node in tree(where or document()):
            if node.getRole() == role and node.name == name:
                return node
        return None

    def focused():
        for node in tree(document()):
            if node.getState().contains(pyatspi.STATE_FOCUSED):
                return node
        return None

    def press(*keys):
        for key in keys:
            subprocess.run(["xdotool", "key", key], check=True)
            time.sleep(0.5)

    failures = []

    def check(what, ok, seen):
        print(f"{'ok  ' if ok else 'FAIL'} {what}: {seen}")
        if not ok:
            failures.append(what)

    wait_for("the page Corvalen", document, 60)
    start = wait_for("the Start button", lambda: find(pyatspi.ROLE_PUSH_BUTTON, "Start"), 60)
    canvas = wait_for("the program's canvas", lambda: find(pyatspi.ROLE_EMBEDDED, "Corvalen"))
    check("Start lies inside the application", pyatspi.findAncestor(
        start, lambda n: n is not None and n.getRole() == pyatspi.ROLE_EMBEDDED) is not None,
        canvas.name)
    now = wait_for("the program's focus", lambda: (focused() or None))
    check("the focus is on Start", now.name == "Start", f"{now.getRoleName()} {now.name!r}")
    press("Tab", "Tab")
    now = focused()
    box = find(pyatspi.ROLE_CHECK_BOX, "Visualizza V mezzi e V quarti")
    check("Tab reaches the marks switch", now is not None and box is not None and
          now.name == box.name, now and f"{now.getRoleName()} {now.name!r}")
    press("space")
    check("Space ticks it", box.getState().contains(pyatspi.STATE_CHECKED),
          " ".join(pyatspi.stateToString(s) for s in box.getState().getStates()))
    press("shift+Tab", "shift+Tab")
    press("space")
    live = wait_for("the live region", lambda: next(
        (n for n in tree(document()) if n.getAttributes() and
         "container-live:polite" in n.getAttributes() and n.getRole() != pyatspi.ROLE_CANVAS),
        None))
    said = wait_for("the result sentence", lambda: (
        "Profondità 40,0 metri" in live.queryText().getText(0, -1) and
        live.queryText().getText(0, -1)), 30)
    check("the result is said in a polite live region", True, said)
    depth = find(pyatspi.ROLE_ENTRY, "Profondità, metri")
    value = depth.queryText().getText(0, -1) if depth else None
    check("the depth box follows the dive", value == "40,0", value)

    def focused_is(role, start):
        def test():
            now = focused()
            return now is not None and now.getRole() == role and now.name.startswith(start)
        return test

    def focused_reads(role, name, start):
        def test():
            now = focused()
            return now is not None and focused_is(role, name)() and \
                now.queryText().getText(0, -1).startswith(start)
        return test

    def live_says(start):
        return lambda: live.queryText().getText(0, -1).startswith(start)

    # The about dialog, the graph, its menu and the table: the keys, and what the screen reader
    # is then given.
    cases = [
        ("Tab to Informazioni", ["Tab"] * 12, None),
        ("Space opens the about dialog on its OK", ["space"],
         focused_is(pyatspi.ROLE_PUSH_BUTTON, "OK")),
        ("Tab there reads its description, not the page", ["Tab"],
         focused_is(pyatspi.ROLE_ENTRY, "Questo dimostratore")),
        ("Esc closes it and Ctrl+G still opens the graph, beside the window",
         ["Escape", "ctrl+g"], focused_is(pyatspi.ROLE_PUSH_BUTTON, "Informazioni")),
        ("Ctrl+G again takes the keyboard to the graph, on its first control", ["ctrl+g"],
         focused_is(pyatspi.ROLE_CHECK_BOX, "Mare e lago")),
        ("Shift+F10 opens the graph's menu on its first entry", ["shift+F10"],
         focused_is(pyatspi.ROLE_MENU_ITEM, "Copia immagine, Ctrl Maiusc X")),
        ("Down reaches the next entry", ["Down"],
         focused_is(pyatspi.ROLE_MENU_ITEM, "Salva immagine…, Ctrl S")),
        ("Esc closes the menu, the focus back on the graph", ["Escape"],
         focused_is(pyatspi.ROLE_CHECK_BOX, "Mare e lago")),
        ("Ctrl+E opens the table, Ctrl+E again reads its first row whole", ["ctrl+e", "ctrl+e"],
         focused_reads(pyatspi.ROLE_ENTRY, "Tabella dei valori",
                       "Profondità 0,0 metri, Pressione 1,00 atmosfere")),
        ("Down says the next row, each value with its column and unit", ["Down"],
         live_says("Profondità 1,0 metri, Pressione 1,10 atmosfere, Raggio 4,77 centimetri")),
        ("Right says the next cell alone", ["Right"], live_says("Pressione 1,10 atmosfere")),
    ]
    for what, keys, heard in cases:
        if heard is None:  # Tab until Informazioni has the focus
            for key in keys:
                if focused_is(pyatspi.ROLE_PUSH_BUTTON, "Informazioni")():
                    break
                press(key)
            heard = focused_is(pyatspi.ROLE_PUSH_BUTTON, "Informazioni")
        else:
            press(*keys)
        try:
            wait_for(what, heard, 5)
            ok = True
        except AssertionError:
            ok = False
        now = focused()
        check(what, ok, now and f"{now.getRoleName()} {now.name!r}; live "
              f"{live.queryText().getText(0, -1)!r}")
    return 1 if failures else 0


def main():
    if sys.argv[1:] == ["--inside"]:
        return inside()
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    with Session(window_manager=True) as session, webdesktop.Server(sys.argv[1]) as server:
        env = dict(session.env, GTK_MODULES="", LANG="it_IT.UTF-8")
        browser = webdesktop.Chromium(server.url("Corvalen"), env, session.home)
        try:
            browser.wait_until_shown()
            return checker(env).returncode
        finally:
            browser.close()


if __name__ == "__main__":
    sys.exit(main())
