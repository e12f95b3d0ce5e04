#!/usr/bin/python3
"""A lesson with the Orca screen reader: runs a scripted keyboard lesson of Corvalen, Velmora or
Quimbrel in a desktop of its own (Xvfb, the accessibility bus, a window manager, Orca in Italian
with fresh preferences, speech-dispatcher with a null audio output) and prints what Orca says,
key by key, as its debug log records it. A tool to listen with, not a test. It starts an Orca of
its own beside any other (orcabeside.py; no --replace, which would end every Orca of the user) and
needs Debian's orca, speech-dispatcher, xvfb, openbox, xdotool and at-spi2-core.

    screenreader/orca_lesson.py [--bin build/bin] [--pause SECONDS] [--quiet]
                                [--language CODE] [Corvalen|Velmora|Quimbrel ...]

By default Orca runs with the preferences it gives a new user (keys echoed, braille on where a
display is found); --quiet leaves key echo and braille out, so that only what the programs make
Orca say is printed. --language en (es, fr, de) plays the lesson with the desktop, the program
and Orca in that language instead of Italian. web/tests/orca_web.py plays the same lessons in the web edition.
"""
import argparse
import json
import os
import re
import subprocess
import sys
import time

from session import Session

HERE = os.path.dirname(os.path.abspath(__file__))

# A lesson is a list of steps, each (keys for xdotool, what it is for). Keys are names that
# xdotool knows ("Tab", "shift+F10", "KP_Enter"), one character to type ("2", "x"), or
# "wait:SECONDS"; the first step, "open", opens the program.

# The teacher's menu, Up from its first entry round to the last, "Lingua", and on to the run's
# last command.
CLEAR_KEPT_RUN = "shift+F10 Up Up"

CORVALEN = [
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
    ("KP_Home KP_Home KP_Home KP_Home", "flat review: four lines above, the half-volume mark"),
    ("F9", "Risalita: the balloon goes back up"),
    ("wait:6", "it reaches the surface"),
    ("Tab Tab Tab", "the marks switch, Informazioni, the depth"),
    ("Tab", "the pressure"),
    ("Tab", "the radius"),
    ("Tab", "the volume"),
    ("KP_Enter", "where am I on the volume"),
    ("shift+Tab shift+Tab shift+Tab shift+Tab shift+Tab shift+Tab", "back to Reset"),
    ("space", "Reset"),
    ("space", "Start"),
    ("space", "Stop"),
    ("F8", "Un passo: one tick of the stopped dive"),
    ("F8", "one more"),
    ("space", "Continua"),
    ("wait:5", "the dive ends"),
    ("space", "Reset"),
    # The second dive, with other choices: the lake, 20 m, speed 4.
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
    ("ctrl+g", "the graph opens beside the window, with both dives"),
    ("ctrl+g", "the keyboard to the graph"),
    ("shift+F10", "the graph's menu"),
    ("Escape", "closes the menu, back in the graph"),
    ("Escape", "closes the graph"),
    (CLEAR_KEPT_RUN, "the teacher's menu, on Cancella confronto"),
    ("Return", "forgets the first dive"),
    ("shift+Tab", "the speed list"),
    ("shift+Tab", "the maximum depth"),
    ("ctrl+a 9 9", "types 99"),
    ("Tab", "leaves it: corrected to 40,0"),
    ("shift+F10", "the teacher's menu from the list"),
    ("Down", "the next entry"),
    ("Escape", "closes the menu"),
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
    ("F11", "presentation mode"),
    ("F11", "leaves it"),
    ("ctrl+shift+c", "copies the picture"),
    ("Tab Tab Tab", "from the speed list past Reset to Informazioni (Start is off)"),
    ("space", "the about dialog"),
    ("Tab", "its description"),
    ("Escape", "closes it"),
]

VELMORA = [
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
    ("shift+F10", "the graph's menu"),
    ("Escape", "closes the menu, back in the graph"),
    ("Escape", "closes the graph"),
    ("shift+Tab shift+Tab shift+Tab", "back to Informazioni"),
    ("space", "the about dialog"),
    ("Tab", "its description"),
    ("Escape", "closes it"),
]

QUIMBREL = [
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
]

LESSONS = {"Corvalen": CORVALEN, "Velmora": VELMORA, "Quimbrel": QUIMBREL}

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


def orca_prefs(folder, quiet):
    """A new user's preferences, which Orca writes itself; or quiet ones: no braille, no key
    echo, no sounds."""
    os.makedirs(folder, exist_ok=True)
    if not quiet:
        return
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


class Orca:
    """Orca in the session's desktop, in the lesson's language, its debug log in the session's home; on
    leaving, what it said. ORCA_LESSON_KEEP_LOG=PREFIX keeps the log as PREFIX.<name>."""

    def __init__(self, session, quiet, name, language="it", start_seconds=8):
        self.env = dict(session.env, LANGUAGE=language, LANG="C.UTF-8")
        self.home = session.home
        self.quiet = quiet
        self.name = name
        self.start_seconds = start_seconds
        self.log = os.path.join(session.home, "orca.log")
        self.process = None
        self.said = []

    def __enter__(self):
        speech_config(self.home)
        prefs = os.path.join(self.home, "orca")
        orca_prefs(prefs, self.quiet)
        options = ["-d", "braille", "-d", "braille-monitor"] if self.quiet else []
        self.process = subprocess.Popen(
            ["/usr/bin/python3", os.path.join(HERE, "orcabeside.py"), "-u", prefs,
             "--debug-file", self.log, *options],
            env=self.env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        time.sleep(self.start_seconds)  # Orca starts and says so
        return self

    def __exit__(self, *exc):
        self.process.terminate()
        try:
            self.process.wait(10)
        except subprocess.TimeoutExpired:
            self.process.kill()
            self.process.wait()
        self.said = spoken(self.log) if os.path.exists(self.log) else []
        if os.environ.get("ORCA_LESSON_KEEP_LOG"):
            subprocess.run(["cp", self.log, f"{os.environ['ORCA_LESSON_KEEP_LOG']}.{self.name}"])
        return False


def press(keys, env):
    """Keys at a person's pace: a short gap between them, characters typed one by one."""
    for key in keys.split():
        if len(key) == 1:
            subprocess.run(["xdotool", "type", "--delay", "100", key], env=env)
        else:
            subprocess.run(["xdotool", "key", key], env=env)
        time.sleep(0.4)


def play(steps, env, open_program, pause):
    """Plays the steps; returns them with the second of the day at which each began, and the
    end's."""
    played = []
    for keys, what in steps:
        played.append((seconds_of_day(time.time()), keys, what))
        if keys == "open":
            open_program()
        elif keys.startswith("wait:"):
            time.sleep(float(keys[5:]))
        else:
            press(keys, env)
        time.sleep(pause)
    played.append((seconds_of_day(time.time()), "end", ""))
    # Orca writes its log in blocks: keys that say nothing fill the last one, so that what was
    # said last reaches the file before Orca ends. Orca hears keys through the program's window.
    for _ in range(15):
        subprocess.run(["xdotool", "key", "shift"], env=env)
    time.sleep(2)
    return played


def print_transcript(title, played, said, out):
    """What Orca said laid beside the step during which it said it."""
    print(f"== {title}", file=out)
    if not said:
        print("   (Orca said nothing: it did not start; run the lesson again)", file=out)
    for (begun, keys, what), (ends, _, _) in zip(played, played[1:]):
        label = {"open": "(the window opens)"}.get(keys, keys)
        if keys.startswith("wait:"):
            label = f"(waiting {keys[5:]} s)"
        print(f"-- {label}  [{what}]", file=out)
        for at, text in said:
            if begun <= at < ends:
                print(f"   {text}", file=out)
    out.flush()


# The desktop's regional settings a lesson's language is played under.
DESKTOP_LOCALES = {"it": "it_IT.UTF-8", "en": "en_US.UTF-8", "es": "es_ES.UTF-8",
                   "fr": "fr_FR.UTF-8", "de": "de_DE.UTF-8"}


def lesson(program, binary, out, pause, quiet, language="it"):
    app = []
    with Session(window_manager=True) as session, \
            Orca(session, quiet, program, language) as orca:
        env = dict(session.env, LANGUAGE=language, LANG=DESKTOP_LOCALES[language],
                   QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", QT_ACCESSIBILITY="1")

        def open_program():
            app.append(subprocess.Popen([binary], env=env, stdout=subprocess.DEVNULL,
                                        stderr=subprocess.DEVNULL))
            time.sleep(2 * pause)

        try:
            played = play(LESSONS[program], env, open_program, pause)
        finally:
            for process in app:
                process.terminate()
                process.wait(5)
    print_transcript(program, played, orca.said, out)


def main():
    parser = argparse.ArgumentParser(description=__doc__,
                                     formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--bin", default=os.path.join(HERE, "..", "build", "bin"))
    parser.add_argument("--pause", type=float, default=2.5,
                        help="seconds to listen after each step (default 2.5)")
    parser.add_argument("--quiet", action="store_true",
                        help="no key echo and no braille, instead of a new user's preferences")
    parser.add_argument("--language", choices=sorted(DESKTOP_LOCALES), default="it",
                        help="the desktop's, the program's and Orca's language (default it)")
    parser.add_argument("programs", nargs="*", default=list(LESSONS))
    args = parser.parse_args()
    for tool in ("orca", "xdotool", "speech-dispatcher"):
        if subprocess.run(["which", tool], stdout=subprocess.DEVNULL).returncode != 0:
            sys.exit(f"{tool} is not installed: apt-get install orca xdotool speech-dispatcher "
                     "xvfb openbox at-spi2-core")
    for program in args.programs:
        lesson(program, os.path.join(args.bin, program), sys.stdout, args.pause, args.quiet,
               args.language)


if __name__ == "__main__":
    main()
