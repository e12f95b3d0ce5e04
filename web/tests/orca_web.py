#!/usr/bin/python3
"""The web edition with the Orca screen reader: serves the artefact folder on 127.0.0.1, opens
one program in Debian's Chromium (not headless, its pages given to AT-SPI) in a desktop of its
own (Xvfb, the accessibility bus, openbox), Orca in Italian beside it, plays a lesson with the
keyboard alone and prints what Orca said, key by key, from its debug log. A tool to listen with,
not a test (the leg's AT-SPI check is atspi_web.py). Needs orca, speech-dispatcher, xdotool,
xvfb, openbox, at-spi2-core and chromium.

    web/tests/orca_web.py FOLDER [--pause SECONDS] [--quiet] [Corvalen|Velmora|Quimbrel ...]

Orca's preferences are a new user's unless --quiet, as in screenreader/orca_lesson.py.
"""
import argparse
import os
import subprocess
import sys
import time

here = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(here, "..", "..", "screenreader"))
from orca_lesson import CLEAR_KEPT_RUN, Orca, play, print_transcript  # noqa: E402
from session import Session  # noqa: E402
import webdesktop  # noqa: E402

# The lessons of screenreader/orca_lesson.py with the web edition's keys: Ctrl+E for the table,
# Ctrl+Shift+X for a copy of the picture; a save is a download, which the browser names anew.
CORVALEN = [
    ("open", "the page opens, the program's focus on Start"),
    ("Tab", "Reset"),
    ("Tab", "the marks switch"),
    ("space", "ticks it"),
    ("Tab Tab", "Informazioni, the depth"),
    ("shift+Tab shift+Tab shift+Tab shift+Tab shift+Tab", "back to the speed list"),
    ("Up", "speed 5"),
    ("Up", "speed 6"),
    ("Tab", "Start"),
    ("space", "Start: a dive to 40 m"),
    ("wait:6", "the dive runs to its end"),
    ("F9", "Risalita: the balloon goes back up"),
    ("wait:6", "it reaches the surface"),
    ("Tab Tab", "from Reset past the marks switch to Informazioni"),
    ("space", "the about dialog"),
    ("Tab", "its description"),
    ("Escape", "closes it: the keyboard back in the window"),
    ("Tab", "the depth"),
    ("Tab", "the pressure"),
    ("shift+Tab shift+Tab shift+Tab shift+Tab", "back to Reset"),
    ("space", "Reset"),
    ("space", "Start"),
    ("space", "Stop"),
    ("F8", "Un passo: one tick of the stopped dive"),
    ("F8", "one more"),
    ("space", "Continua"),
    ("wait:5", "the dive ends"),
    ("space", "Reset"),
    ("shift+Tab shift+Tab shift+Tab shift+Tab", "back to the sea or lake buttons"),
    ("Right", "Lago"),
    ("Tab", "the density"),
    ("Tab", "the maximum depth"),
    ("ctrl+a 2 0", "types 20"),
    ("Tab", "the speed list"),
    ("Down", "speed 5"),
    ("Down", "speed 4"),
    ("Tab", "Start"),
    ("space", "Start: a dive to 20 m in the lake"),
    ("wait:8", "the dive ends"),
    ("ctrl+g", "the graph opens, with both dives"),
    ("ctrl+g", "the keyboard to the graph"),
    ("shift+F10", "the graph's menu"),
    ("Down", "its next entry"),
    ("Escape", "closes the menu, back in the graph"),
    ("Escape", "ends the page's full screen"),
    ("Escape", "closes the graph"),
    (CLEAR_KEPT_RUN, "the teacher's menu, on Cancella confronto"),
    ("Return", "forgets the first dive"),
    ("ctrl+e", "the table of values opens"),
    ("ctrl+e", "the keyboard to the table"),
    ("Down", "the next row, read whole"),
    ("Right", "the next cell"),
    ("ctrl+s", "saves the table: a download"),
    ("ctrl+s", "saves it again"),
    ("Escape", "closes the table"),
    ("ctrl+shift+x", "copies the picture"),
    ("shift+Tab", "the control before"),
]

VELMORA = [
    ("open", "the page opens, the program's focus on Start"),
    ("shift+Tab", "the speed list"),
    ("shift+Tab", "the material list"),
    ("Down", "the next material"),
    ("Tab Tab", "Start"),
    ("space", "Start: the body is lowered"),
    ("wait:8", "it reaches its place"),
    ("Tab", "from Reset to Informazioni"),
    ("space", "the about dialog"),
    ("Tab", "its description"),
    ("Escape", "closes it"),
    ("ctrl+e", "the table of values opens"),
    ("ctrl+e", "the keyboard to the table"),
    ("Down", "the next material, read whole"),
    ("ctrl+s", "saves the table: a download"),
    ("ctrl+s", "saves it again"),
    ("Escape", "closes the table"),
    ("Escape", "ends the page's full screen"),
    ("ctrl+g", "the graph opens"),
    ("ctrl+g", "the keyboard to the graph"),
    ("shift+F10", "the graph's menu"),
    ("Escape", "closes the menu, back in the graph"),
    ("Escape", "closes the graph"),
    ("Escape", "ends the page's full screen"),
    ("shift+Tab", "Reset"),
]

QUIMBREL = [
    ("open", "the page opens, the program's focus on the mm Hg box"),
    ("shift+Tab", "the weather list"),
    ("Down", "the next weather and its pressure"),
    ("wait:2", "its result"),
    ("Down", "the next weather and its pressure"),
    ("wait:2", "its result"),
    ("Tab", "the mm Hg box"),
    ("Tab", "the atm box, with a comma"),
    ("Tab Tab Tab Tab", "from the atm box to Informazioni"),
    ("space", "the about dialog"),
    ("Tab", "its description"),
    ("Escape", "closes it"),
    ("ctrl+g", "the graph opens"),
    ("ctrl+g", "the keyboard to the graph, on its unit list"),
    ("Down", "atm"),
    ("shift+F10", "the graph's menu"),
    ("Escape", "closes the menu, back in the graph"),
    ("Escape", "closes the graph"),
    ("Escape", "ends the page's full screen"),
    ("ctrl+e", "the table of values opens"),
    ("ctrl+e", "the keyboard to the table"),
    ("Down", "the next weather, read whole"),
    ("ctrl+s", "saves the table: a download"),
    ("ctrl+s", "saves it again"),
    ("Escape", "closes the table"),
    ("Escape", "ends the page's full screen"),
    ("shift+Tab", "the control before"),
]

LESSONS = {"Corvalen": CORVALEN, "Velmora": VELMORA, "Quimbrel": QUIMBREL}


def lesson(program, folder, out, pause, quiet):
    browser = []
    with Session(window_manager=True) as session, webdesktop.Server(folder) as server, \
            Orca(session, quiet, program, start_seconds=10) as orca:
        env = dict(session.env, LANGUAGE="it", LANG="it_IT.UTF-8")

        def open_page():
            browser.append(webdesktop.Chromium(server.url(program), env, session.home))
            browser[0].wait_until_shown()
            time.sleep(3 * pause)

        try:
            played = play(LESSONS[program], env, open_page, pause)
        finally:
            for b in browser:
                b.close()
    print_transcript(f"{program} (web)", played, orca.said, out)


def main():
    parser = argparse.ArgumentParser(description=__doc__,
                                     formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("folder", help="the artefact folder, Dimostratori-<version>-web")
    parser.add_argument("--pause", type=float, default=2.0,
                        help="seconds to listen after each step (default 2)")
    parser.add_argument("--quiet", action="store_true",
                        help="no key echo and no braille, instead of a new user's preferences")
    parser.add_argument("programs", nargs="*", default=list(LESSONS))
    args = parser.parse_args()
    for tool in ("orca", "xdotool", "speech-dispatcher", "chromium"):
        if subprocess.run(["which", tool], stdout=subprocess.DEVNULL).returncode != 0:
            sys.exit(f"{tool} is not installed: apt-get install orca xdotool speech-dispatcher "
                     "xvfb openbox at-spi2-core chromium")
    for program in args.programs:
        lesson(program, args.folder, sys.stdout, args.pause, args.quiet)


if __name__ == "__main__":
    main()
