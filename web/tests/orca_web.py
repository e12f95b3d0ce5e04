#!/usr/bin/python3
"""The web edition with the Orca screen reader: serves the artefact folder on 127.0.0.1, opens
one program in Debian's Chromium (not headless, its pages given to AT-SPI) in a desktop of its
own (Xvfb, the accessibility bus, openbox), Orca in Italian beside it, plays a lesson with the
keyboard alone and prints what Orca said, key by key, from its debug log. A tool to listen with,
not a test (the leg's AT-SPI check is atspi_web.py). Needs orca, speech-dispatcher, xdotool,
xvfb, openbox, at-spi2-core and chromium.

    web/tests/orca_web.py FOLDER [--pause SECONDS] [Corvalen|Velmora|Quimbrel ...]
"""
import argparse
import os
import subprocess
import sys
import time

here = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(here, "..", "..", "screenreader"))
from orca_lesson import orca_prefs, press, seconds_of_day, speech_config, spoken  # noqa: E402
from session import Session  # noqa: E402
import webdesktop  # noqa: E402

# Each step: (keys for xdotool, or "wait:SECONDS", what it is for). The first step opens the page.
LESSONS = {
    "Corvalen": [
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
        ("Tab Tab Tab", "from Reset to the depth"),
        ("Tab", "the pressure"),
        ("shift+Tab shift+Tab", "Informazioni"),
        ("space", "the about dialog"),
        ("Tab", "its description"),
        ("Escape", "closes it: the keyboard back in the window"),
        ("ctrl+g", "the graph"),
        ("shift+F10", "the graph's menu"),
        ("Down", "its next entry"),
        ("Escape", "closes the menu, back in the graph"),
        ("ctrl+e", "the table of values"),
        ("Down", "the next row, read whole"),
        ("Right", "the next cell"),
        ("ctrl+s", "saves the table: a download"),
        ("Escape", "closes the table"),
    ],
    "Velmora": [
        ("open", "the page opens, the program's focus on Start"),
        ("shift+Tab", "the speed list"),
        ("shift+Tab", "the material list"),
        ("Down", "the next material"),
        ("Tab Tab", "Start"),
        ("space", "Start: the body is lowered"),
        ("wait:8", "it reaches its place"),
        ("ctrl+e", "the table of values"),
        ("Down", "the next material, read whole"),
        ("Escape", "ends the page's full screen"),
        ("Escape", "closes the table"),
        ("ctrl+g", "the graph"),
        ("Escape", "closes the graph"),
        ("Tab", "from Reset to Informazioni"),
        ("space", "the about dialog"),
        ("Escape", "closes it"),
    ],
    "Quimbrel": [
        ("open", "the page opens, the program's focus on the mm Hg box"),
        ("shift+Tab", "the weather list"),
        ("Down", "the next weather and its pressure"),
        ("wait:2", "its result"),
        ("Down", "the next weather and its pressure"),
        ("wait:2", "its result"),
        ("Tab", "the mm Hg box"),
        ("Tab", "the atm box, with a comma"),
        ("ctrl+g", "the graph, on its unit list"),
        ("Down", "atm"),
        ("Escape", "ends the page's full screen"),
        ("Escape", "closes the graph"),
        ("ctrl+e", "the table of values"),
        ("Down", "the next weather, read whole"),
        ("Escape", "closes the table"),
        ("Tab Tab Tab Tab", "from the atm box to Informazioni"),
        ("space", "the about dialog"),
        ("Escape", "closes it"),
    ],
}


def lesson(program, folder, out, pause):
    steps = []  # (second of the day at which the step began, keys, what it is for)
    with Session(window_manager=True) as session, webdesktop.Server(folder) as server:
        env = dict(session.env, LANGUAGE="it", LANG="it_IT.UTF-8")
        speech_config(session.home)
        prefs = os.path.join(session.home, "orca")
        orca_prefs(prefs)
        log = os.path.join(session.home, "orca.log")
        orca = subprocess.Popen(["orca", "-u", prefs, "--debug-file", log,
                                 "-d", "braille", "-d", "braille-monitor", "-d", "main-window",
                                 "-d", "splash-window"], env=dict(env, LANG="C.UTF-8"),
                                stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        browser = None
        try:
            time.sleep(10)  # Orca starts and says so (its log is written in blocks, later)
            for keys, what in LESSONS[program]:
                steps.append((seconds_of_day(time.time()), keys, what))
                if keys == "open":
                    browser = webdesktop.Chromium(server.url(program), env, session.home)
                    browser.wait_until_shown()
                    time.sleep(3 * pause)
                elif keys.startswith("wait:"):
                    time.sleep(float(keys[5:]))
                else:
                    press(keys, env)
                time.sleep(pause)
            # Orca writes its log in blocks: keys that say nothing fill the last one.
            steps.append((seconds_of_day(time.time()), "end", ""))
            for _ in range(15):
                subprocess.run(["xdotool", "key", "shift"], env=env)
            time.sleep(2)
        finally:
            if browser:
                browser.close()
            orca.terminate()
            try:
                orca.wait(10)
            except subprocess.TimeoutExpired:
                orca.kill()
            said = spoken(log) if os.path.exists(log) else []
            if os.environ.get("ORCA_LESSON_KEEP_LOG"):
                subprocess.run(["cp", log, os.environ["ORCA_LESSON_KEEP_LOG"] + f".{program}"])
    print(f"== {program}", file=out)
    if not said:
        # On a busy machine Orca sometimes never comes up in the new desktop.
        print("   (Orca said nothing: it did not start; run the lesson again)", file=out)
    for i, (begun, keys, what) in enumerate(steps):
        if keys == "end":
            break
        ends = steps[i + 1][0]
        label = {"open": "(the page opens)"}.get(keys, keys)
        if keys.startswith("wait:"):
            label = f"(waiting {keys[5:]} s)"
        print(f"-- {label}  [{what}]", file=out)
        for at, text in said:
            if begun <= at < ends:
                print(f"   {text}", file=out)
    out.flush()


def main():
    parser = argparse.ArgumentParser(description=__doc__,
                                     formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("folder", help="the artefact folder, Dimostratori-<version>-web")
    parser.add_argument("--pause", type=float, default=2.0,
                        help="seconds to listen after each step (default 2)")
    parser.add_argument("programs", nargs="*", default=list(LESSONS))
    args = parser.parse_args()
    for tool in ("orca", "xdotool", "speech-dispatcher", "chromium"):
        if subprocess.run(["which", tool], stdout=subprocess.DEVNULL).returncode != 0:
            sys.exit(f"{tool} is not installed: apt-get install orca xdotool speech-dispatcher "
                     "xvfb openbox at-spi2-core chromium")
    for program in args.programs:
        lesson(program, args.folder, sys.stdout, args.pause)


if __name__ == "__main__":
    main()
