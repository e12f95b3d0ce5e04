#!/usr/bin/python3
"""What a screen reader finds of the web edition through AT-SPI: serves the artefact folder on
127.0.0.1, opens Corvalen, then Quimbrel, in Debian's Chromium (not headless, its pages given to
AT-SPI) in a desktop of its own, and plays a table of cases with the keyboard alone through
xdotool (or a screen reader's own press on an entry): the keys, then what pyatspi finds the
screen reader given, the focused control inside the application with its role, name and value,
the polite live region's sentence, and the focus and picks the page gave on the way. Corvalen: a
dive, the speed list and the value boxes, the about dialog, the graph, its menu and the table of
values; Quimbrel: the page as it opens, its value boxes and its weather list.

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


def checker(env, program):
    """The part that runs on the desktop's own accessibility bus: a child with its environment."""
    return subprocess.run([sys.executable, os.path.abspath(__file__), "--inside", program],
                          env=env)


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


class Until:
    """A key pressed again and again until the screen reader is given what the case expects."""

    def __init__(self, key, times):
        self.key, self.times = key, times


def inside(program):
    import pyatspi
    from gi.repository import GLib

    # What would move a screen reader's attention, as it arrives: a focus or a pick.
    events = []

    def heard(event):
        try:
            source = event.source
            if pyatspi.findAncestor(source, lambda n: n is not None and
                                    n.getRole() == pyatspi.ROLE_DOCUMENT_WEB):
                events.append((event.type, event.detail1, source.getRole(), source.name))
        except Exception:  # noqa: BLE001 - a node gone meanwhile
            pass

    for kind in ("object:state-changed:focused", "object:state-changed:selected",
                 "object:selection-changed"):
        pyatspi.Registry.registerEventListener(heard, kind)

    # What a screen reader read of an element's attributes, by the element's id: Orca keeps it
    # until the page's content changes (a live region's sentence aside).
    remembered = {}

    def content_changed(event):
        """A part of the page made anew or taken away: a text alone, or a gone node, does not
        count."""
        try:
            live = any(a.startswith("container-live:") for a in event.source.getAttributes())
            part = event.any_data is not None and event.any_data.childCount > 0
        except Exception:  # noqa: BLE001 - a node gone meanwhile
            return
        if part and not live:
            remembered.clear()

    pyatspi.Registry.registerEventListener(content_changed, "object:children-changed")

    def pause(seconds):
        """Waits, taking the events that arrive meanwhile."""
        deadline = time.monotonic() + seconds
        context = GLib.MainContext.default()
        while time.monotonic() < deadline:
            while context.iteration(False):
                pass
            time.sleep(0.02)

    def holds(test):
        """The test's answer; none while a node it reads is gone (the page remakes some)."""
        try:
            return test()
        except GLib.Error:
            return None

    def wait_for(what, find, timeout=30):
        deadline = time.monotonic() + timeout
        while True:
            found = holds(find)
            if found:
                return found
            if time.monotonic() > deadline:
                raise AssertionError(f"{what}: not found within {timeout} s")
            pause(0.25)

    def document():
        for app in pyatspi.Registry.getDesktop(0):
            if app is not None and app.name.lower().startswith("chromium"):
                for node in tree(app):
                    if node.getRole() == pyatspi.ROLE_DOCUMENT_WEB and node.name == program:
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
            pause(0.5)

    failures = []

    def check(what, ok, seen):
        print(f"{'ok  ' if ok else 'FAIL'} {what}: {seen}")
        if not ok:
            failures.append(what)

    def live_region():
        return next((n for n in tree(document()) if n.getAttributes() and
                     "container-live:polite" in n.getAttributes() and
                     n.getRole() != pyatspi.ROLE_CANVAS), None)

    def live_text():
        live = live_region()
        return live.queryText().getText(0, -1) if live else ""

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
        return lambda: live_text().startswith(start)

    def entry_of(list_name, entry):
        """A list's entry, as its own element in the list box named as the list."""
        listbox = find(pyatspi.ROLE_LIST_BOX, list_name)
        return listbox and find(pyatspi.ROLE_LIST_ITEM, entry, listbox)

    def list_reads(list_name, entry):
        """The focus on the list's entry on show: the screen reader says the list's name, then
        the entry; a list read as a combo box would open a menu."""
        def test():
            now = focused()
            return now is not None and now.getRole() == pyatspi.ROLE_LIST_ITEM and \
                now.name == entry and now.parent.getRole() == pyatspi.ROLE_LIST_BOX and \
                now.parent.name == list_name
        return test

    def where_am_i(node):
        """What a screen reader's where-am-I reads of a box's value: the line at its caret, or,
        without a caret, the box's placeholder as it read it last."""
        text = node.queryText()
        if text.caretOffset >= 0:
            return text.getTextAtOffset(text.caretOffset, pyatspi.TEXT_BOUNDARY_LINE_START)[0]
        attributes = dict(a.split(":", 1) for a in node.getAttributes() if ":" in a)
        attributes = remembered.setdefault(attributes.get("id"), attributes)
        return attributes.get("placeholder-text", attributes.get("placeholder"))

    def box_reads(name, value):
        def test():
            now = focused()
            return now is not None and now.getRole() == pyatspi.ROLE_ENTRY and \
                now.name == name and where_am_i(now) == value
        return test

    def nothing_stray(name):
        """The focus on the named control, and no other control given the focus or a pick since
        the page opened."""
        def test():
            now = focused()
            return now is not None and now.name == name and not stray(name)
        return test

    def stray(name):
        return [e for e in events if e[0] == "object:selection-changed" or
                (e[1] == 1 and e[3] != name and
                 e[2] not in (pyatspi.ROLE_DOCUMENT_WEB, pyatspi.ROLE_EMBEDDED))]

    def screen_reader_picks(list_name, entry):
        """A screen reader's own press on a list's entry, as its user picks in browse mode."""
        def act():
            entry_of(list_name, entry).queryAction().doAction(0)
            pause(1)
        return act

    def in_application():
        """The focus on a control of the program: a node inside the canvas, an application."""
        now = focused()
        return now is not None and pyatspi.findAncestor(
            now, lambda n: n is not None and n.getRole() == pyatspi.ROLE_EMBEDDED and
            n.name == program) is not None

    wait_for(f"the page {program}", document, 60)
    wait_for("the program's focus inside its canvas", in_application, 60)
    if program == "Corvalen":
        cases = corvalen_cases(locals())
    else:
        cases = quimbrel_cases(locals())
    for i, (what, keys, expected) in enumerate(cases):
        before = len(events) if i else 0
        if isinstance(keys, Until):
            for _ in range(keys.times):
                if holds(expected):
                    break
                press(keys.key)
        elif callable(keys):
            try:
                keys()
            except Exception as error:  # noqa: BLE001 - no such entry: the case fails below
                print(f"     {error}")
        else:
            press(*keys)
        try:
            wait_for(what, expected, 5)
            ok = True
        except AssertionError:
            ok = False
        check(what, ok, holds(lambda: f"{focused().getRoleName()} {focused().name!r}; "
                                      f"live {live_text()!r}"))
        if not ok:
            for kind, detail, role, name in events[before:]:
                print(f"     the page gave {kind} {detail} to {role.value_nick} {name!r}")
    return 1 if failures else 0


def corvalen_cases(c):
    """A dive by keys alone, the speed list, the value boxes, the about dialog, the graph, its
    menu and the table: the keys, and what the screen reader is then given."""
    pyatspi = __import__("pyatspi")
    focused_is, list_reads, box_reads = c["focused_is"], c["list_reads"], c["box_reads"]
    focused_reads, live_says = c["focused_reads"], c["live_says"]

    def box_ticked():
        box = c["find"](pyatspi.ROLE_CHECK_BOX, "Visualizza V mezzi e V quarti")
        return box is not None and box.getState().contains(pyatspi.STATE_CHECKED)

    return [
        ("the focus is on Start, inside the application", [],
         lambda: c["in_application"]() and focused_is(pyatspi.ROLE_PUSH_BUTTON, "Start")()),
        ("Tab reaches the marks switch", ["Tab", "Tab"],
         focused_is(pyatspi.ROLE_CHECK_BOX, "Visualizza V mezzi e V quarti")),
        ("Space ticks it", ["space"], box_ticked),
        ("Start dives, the result said in a polite live region",
         ["shift+Tab", "shift+Tab", "space"],
         lambda: c["wait_for"]("the result", live_says("Profondità 40,0 metri"), 40)),
        ("Tab reaches the speed list: its name, then the speed on show", Until("Tab", 14),
         list_reads("Velocità", "4")),
        ("Up says the next speed alone", ["Up"], list_reads("Velocità", "5")),
        ("Down says the speed before", ["Down"], list_reads("Velocità", "4")),
        ("a screen reader's own press on an entry picks it in the program",
         c["screen_reader_picks"]("Velocità", "6"), list_reads("Velocità", "6")),
        ("Down from the screen reader's pick goes on from it", ["Down"],
         list_reads("Velocità", "5")),
        ("Tab reaches the depth box, whose value where-am-I reads", Until("Tab", 14),
         box_reads("Profondità, metri", "40,0")),
        ("Tab to Informazioni", Until("Tab", 14),
         focused_is(pyatspi.ROLE_PUSH_BUTTON, "Informazioni")),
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


def quimbrel_cases(c):
    """The barometer's page as it opens, its value boxes and its weather list."""
    pyatspi = __import__("pyatspi")
    list_reads, box_reads, live_says = c["list_reads"], c["box_reads"], c["live_says"]
    return [
        ("once loaded, the focused box alone is given the focus, no list its pick", [],
         lambda: c["pause"](3) or c["nothing_stray"]("Pressione, millimetri di mercurio")()),
        ("where-am-I on the mm Hg box reads its value", [],
         box_reads("Pressione, millimetri di mercurio", "780")),
        ("Shift+Tab reaches the weather list: its name, then the weather on show",
         ["shift+Tab"], list_reads("Tempo meteorologico", "Molto soleggiato")),
        ("Down says the next weather alone, then its pressures", ["Down"],
         lambda: list_reads("Tempo meteorologico", "Soleggiato")() and
         live_says("Pressione 770 millimetri di mercurio")()),
        ("a screen reader's own press on the storm picks it", c["screen_reader_picks"](
            "Tempo meteorologico", "Temporale"), live_says("Pressione 720 millimetri")),
        ("Tab reaches the mm Hg box, where-am-I reads the storm's value", ["Tab"],
         box_reads("Pressione, millimetri di mercurio", "720")),
        ("Tab reaches the atm box, where-am-I reads it with a comma", ["Tab"],
         box_reads("Pressione, atmosfere", "0,9474")),
    ]


def main():
    if sys.argv[1:2] == ["--inside"]:
        return inside(sys.argv[2])
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    failed = 0
    for program in ("Corvalen", "Quimbrel"):
        with Session(window_manager=True) as session, webdesktop.Server(sys.argv[1]) as server:
            env = dict(session.env, GTK_MODULES="", LANG="it_IT.UTF-8")
            browser = webdesktop.Chromium(server.url(program), env, session.home)
            try:
                browser.wait_until_shown()
                print(f"== {program}")
                failed |= checker(env, program).returncode
            finally:
                browser.close()
    return failed


if __name__ == "__main__":
    sys.exit(main())
