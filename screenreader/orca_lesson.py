#!/usr/bin/python3
"""A lesson with the Orca screen reader: runs a scripted keyboard lesson of Corvalen, Velmora or
Quimbrel in a desktop of its own (Xvfb, the accessibility bus, a window manager, Orca in Italian
with fresh preferences, braille off, speech-dispatcher with a null audio output) and prints what
Orca says, key by key, as its debug log records it. A tool to listen with, not a test. It
starts an Orca of its own beside any other (no --replace, which would end every Orca of the
user) and needs Debian's orca, speech-dispatcher, xvfb, openbox, xdotool and at-spi2-core.

    screenreader/orca_lesson.py [--bin build/bin] [--pause SECONDS] [Corvalen|Velmora|Quimbrel ...]
"""
import argparse
import json
import os
import re
import subprocess
import sys
import time

from session import Session

# Each step: (keys for xdotool, or "wait:SECONDS", what it is for). The first step of each lesson
# is the window opening.
LESSONS = {
    "Corvalen": [
        ("open", "the window opens, the focus on Start"),
        ("KP_Enter", "where am I"),
        ("Tab Tab", "the marks switch, through Reset"),
        ("space", "ticks it"),
        ("shift+Tab shift+Tab shift+Tab", "back to the speed list"),
        ("Up", "speed 5"),
        ("Up", "speed 6"),
        ("KP_Enter", "where am I on the list"),
        ("shift+Tab", "the maximum depth"),
        ("Tab Tab", "Start"),
        ("space", "Start: a dive to 40 m"),
        ("wait:6", "the dive runs to its end"),
        ("KP_Up", "flat review: the line of Reset"),
        ("KP_Home", "flat review: the line above"),
        ("KP_Home", "flat review: the line above"),
        ("KP_Home", "flat review: the line above"),
        ("KP_Home", "flat review: the line above, with the half-volume mark"),
        ("KP_Page_Up KP_Page_Up KP_Page_Up KP_Page_Up", "flat review: four lines down"),
        ("KP_Page_Up", "flat review: the line below"),
        ("Tab Tab Tab", "the marks switch, Informazioni, the depth"),
        ("Tab", "the pressure"),
        ("Tab", "the radius"),
        ("Tab", "the volume"),
        ("KP_Enter", "where am I on the volume"),
        ("shift+Tab shift+Tab shift+Tab shift+Tab shift+Tab shift+Tab", "back to Reset"),
        ("space", "Reset"),
        ("space", "Start"),
        ("space", "Stop"),
        ("space", "Continua"),
        ("wait:5", "the dive ends"),
        ("space", "Reset"),
        ("shift+Tab shift+Tab", "the maximum depth"),
        ("ctrl+a 2 0", "types 20"),
        ("Tab", "the speed list"),
        ("Down", "speed down"),
        ("Down", "speed down again"),
        ("shift+F10", "the teacher's menu from the list"),
        ("Down", "the next entry"),
        ("Escape", "closes the menu"),
        ("shift+Tab", "the maximum depth"),
        ("ctrl+a 9 9", "types 99"),
        ("Tab", "leaves it: corrected to 40,0"),
        ("ctrl+t", "the table of values opens beside the window"),
        ("ctrl+t", "the keyboard to the table"),
        ("Down", "the next row"),
        ("End", "the row's last cell"),
        ("Tab", "Copia"),
        ("space", "copies the table"),
        ("ctrl+s", "the file dialog"),
        ("Return", "saves the table"),
        ("ctrl+s", "the file dialog again"),
        ("Return", "the same name: the question"),
        ("shift+Tab space", "Sì: replaces it"),
        ("Escape", "closes the table"),
        ("ctrl+g", "the graph opens beside the window"),
        ("ctrl+g", "the keyboard to the graph"),
        ("shift+F10", "the graph's menu"),
        ("Escape", "closes the menu, back in the graph"),
        ("Escape", "closes the graph"),
        ("F11", "presentation mode"),
        ("F11", "leaves it"),
        ("ctrl+shift+c", "copies the picture"),
        ("Tab Tab Tab Tab", "from the speed list on to Informazioni"),
        ("space", "the about dialog"),
        ("Escape", "closes it"),
    ],
    "Velmora": [
        ("open", "the window opens, the focus on Start"),
        ("shift+Tab", "the speed list"),
        ("shift+Tab", "the material list"),
        ("KP_Enter", "where am I on the material"),
        ("Tab Tab", "Start"),
        ("space", "Start: the wood is lowered"),
        ("space", "Stop"),
        ("space", "Continua"),
        ("wait:5", "it floats"),
        ("space", "Reset"),
        ("shift+Tab shift+Tab", "the material list"),
        ("Down", "ferro"),
        ("Down", "piombo"),
        ("Tab", "the speed list"),
        ("Up Up Up", "speed 6"),
        ("Tab", "Start"),
        ("space", "Start: the lead is lowered"),
        ("wait:4", "it reaches the bottom"),
        ("Tab Tab", "Informazioni, the body's weight"),
        ("Tab", "the displaced water"),
        ("Tab", "the buoyant force"),
        ("ctrl+t", "the table of values opens beside the window"),
        ("ctrl+t", "the keyboard to the table: the five materials"),
        ("Down", "the next material, its row whole"),
        ("ctrl+s", "the file dialog"),
        ("Return", "saves the table"),
        ("ctrl+s", "the file dialog again"),
        ("Return", "the same name: the question"),
        ("shift+Tab space", "Sì: replaces it"),
        ("Escape", "closes the table"),
        ("ctrl+g", "the graph opens beside the window"),
        ("ctrl+g", "the keyboard to the graph"),
        ("Escape", "closes the graph"),
        ("shift+Tab shift+Tab shift+Tab", "back to Informazioni"),
        ("space", "the about dialog"),
        ("Tab", "its description"),
        ("Escape", "closes it"),
    ],
    "Quimbrel": [
        ("open", "the window opens, the focus on the mm Hg box"),
        ("Tab", "atm"),
        ("Tab", "Pa"),
        ("shift+Tab shift+Tab shift+Tab", "the weather list"),
        ("Down", "Soleggiato"),
        ("Down", "Poco nuvoloso"),
        ("KP_Enter", "where am I on the list"),
        ("Tab Tab", "atm"),
        ("Tab Tab Tab Tab", "Informazioni"),
        ("space", "the about dialog"),
        ("Tab", "its description"),
        ("Escape", "closes it"),
        ("ctrl+g", "the graph opens beside the window"),
        ("ctrl+g", "the keyboard to the graph, on its unit list"),
        ("Down", "atm"),
        ("alt+Down", "opens the list"),
        ("Escape", "closes the list, not the graph"),
        ("Menu", "the graph's menu"),
        ("Escape", "closes the menu"),
        ("Escape", "closes the graph"),
        ("ctrl+t", "the table of values opens beside the window"),
        ("ctrl+t", "the keyboard to the table"),
        ("Down", "the next row"),
        ("Tab", "Copia"),
        ("ctrl+s", "the file dialog"),
        ("Return", "saves the table"),
        ("ctrl+s", "the file dialog again"),
        ("Return", "the same name: the question"),
        ("shift+Tab space", "Sì: replaces it"),
        ("Escape", "closes the table"),
        ("shift+Tab shift+Tab shift+Tab shift+Tab shift+Tab shift+Tab", "the weather list"),
        ("x", "types into it"),
        ("Down", "the weather after the one applied"),
        ("shift+F10", "the teacher's menu from the list"),
        ("Escape", "closes it"),
    ],
}

# "10:36:22.547728 - SPEECH OUTPUT: 'Start pulsante.'{'established': False}"
SPEECH = re.compile(r"^(\d\d):(\d\d):(\d\d\.\d+) - SPEECH OUTPUT: '(.*)' ?(?:[\[{].*)?$",
                    re.MULTILINE)


def speech_config(home):
    """speech-dispatcher speaking into a null audio output, with a module that needs no voice."""
    folder = os.path.join(home, ".config", "speech-dispatcher")
    os.makedirs(folder, exist_ok=True)
    with open(os.path.join(folder, "speechd.conf"), "w") as f:
        f.write('AudioOutputMethod "libao"\nDefaultModule dummy\nAddModule "dummy" "sd_dummy" ""\n'
                'DefaultLanguage "it"\nLogLevel 1\n')
    with open(os.path.join(home, ".libao"), "w") as f:
        f.write("default_driver=null\n")


def orca_prefs(folder):
    """Fresh preferences: Italian speech, no braille, no key echo, no sounds."""
    os.makedirs(folder, exist_ok=True)
    general = {"enableBraille": False, "enableBrailleMonitor": False, "enableSpeech": True,
               "enableKeyEcho": False, "enableEchoByCharacter": False, "enableEchoByWord": False,
               "enableSound": False, "speechServerFactory": "orca.speechdispatcherfactory",
               "keyboardLayout": 1}
    with open(os.path.join(folder, "user-settings.conf"), "w") as f:
        json.dump({"general": general, "pronunciations": {}, "keybindings": {},
                   "profiles": {"default": {"profile": ["Default", "default"]}}}, f)


def seconds_of_day(t):
    local = time.localtime(t)
    return local.tm_hour * 3600 + local.tm_min * 60 + local.tm_sec + (t % 1)


def spoken(log):
    """What Orca said, as (second of the day, text), from its debug log."""
    with open(log, errors="replace") as f:
        text = f.read()
    return [(int(h) * 3600 + int(m) * 60 + float(sec), said)
            for h, m, sec, said in SPEECH.findall(text)]


def press(keys, env):
    for key in keys.split():
        if key.isdigit():
            subprocess.run(["xdotool", "type", "--delay", "100", key], env=env)
        else:
            subprocess.run(["xdotool", "key", key], env=env)
        time.sleep(0.4)


def lesson(program, binary, out, pause):
    """Plays the lesson, then lays what Orca said beside the step during which it said it."""
    steps = []  # (second of the day at which the step began, label, what it is for)
    with Session(window_manager=True) as session:
        env = dict(session.env, LANGUAGE="it", LANG="it_IT.UTF-8",
                   QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", QT_ACCESSIBILITY="1")
        speech_config(session.home)
        prefs = os.path.join(session.home, "orca")
        orca_prefs(prefs)
        log = os.path.join(session.home, "orca.log")
        orca = subprocess.Popen(["orca", "-u", prefs, "--debug-file", log,
                                 "-d", "braille", "-d", "braille-monitor", "-d", "main-window",
                                 "-d", "splash-window"], env=dict(env, LANG="C.UTF-8"),
                                stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        app = None
        try:
            time.sleep(8)  # Orca starts and says so
            for keys, what in LESSONS[program]:
                steps.append((seconds_of_day(time.time()), keys, what))
                if keys == "open":
                    app = subprocess.Popen([binary], env=env, stdout=subprocess.DEVNULL,
                                           stderr=subprocess.DEVNULL)
                    time.sleep(2 * pause)
                elif keys.startswith("wait:"):
                    time.sleep(float(keys[5:]))
                else:
                    press(keys, env)
                time.sleep(pause)
            # Orca writes its log in blocks: keys that say nothing fill the last one, so that
            # what was said last reaches the file before Orca ends.
            steps.append((seconds_of_day(time.time()), "end", ""))
            for _ in range(15):
                subprocess.run(["xdotool", "key", "shift"], env=env)
            time.sleep(2)
        finally:
            if app:
                app.terminate()
                app.wait(5)
            time.sleep(1)
            orca.terminate()
            try:
                orca.wait(10)
            except subprocess.TimeoutExpired:
                orca.kill()
            said = spoken(log) if os.path.exists(log) else []
            if os.environ.get("ORCA_LESSON_KEEP_LOG"):
                subprocess.run(["cp", log, os.environ["ORCA_LESSON_KEEP_LOG"] + f".{program}"])
    print(f"== {program}", file=out)
    for i, (begun, keys, what) in enumerate(steps):
        ends = steps[i + 1][0] if i + 1 < len(steps) else float("inf")
        if keys == "end":
            break
        label = {"open": "(the window opens)"}.get(keys, keys)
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
    parser.add_argument("--bin", default=os.path.join(os.path.dirname(__file__), "..", "build", "bin"))
    parser.add_argument("--pause", type=float, default=2.5,
                        help="seconds to listen after each step (default 2.5)")
    parser.add_argument("programs", nargs="*", default=list(LESSONS))
    args = parser.parse_args()
    for tool in ("orca", "xdotool", "speech-dispatcher"):
        if subprocess.run(["which", tool], stdout=subprocess.DEVNULL).returncode != 0:
            sys.exit(f"{tool} is not installed: apt-get install orca xdotool speech-dispatcher "
                     "xvfb openbox at-spi2-core")
    for program in args.programs:
        lesson(program, os.path.join(args.bin, program), sys.stdout, args.pause)


if __name__ == "__main__":
    main()
