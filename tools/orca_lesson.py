#!/usr/bin/python3
"""A lesson with the Orca screen reader: runs a scripted keyboard lesson of Corvalen, Velmora or
Quimbrel in a desktop of its own (Xvfb, the accessibility bus, a window manager, Orca in Italian
with fresh preferences, braille off, speech-dispatcher with a null audio output) and prints what
Orca says, key by key, as its debug log records it. A tool to listen with, not a test.

    tools/orca_lesson.py [--bin build/bin] [Corvalen|Velmora|Quimbrel ...]
"""
import argparse
import json
import os
import re
import subprocess
import sys
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "screenreader"))
from session import Session  # noqa: E402

# Each step: (keys for xdotool, or "wait:SECONDS", what it is for). The first step of each lesson
# is the window opening.
LESSONS = {
    "Corvalen": [
        ("open", "the window opens, the focus on Start"),
        ("KP_Enter", "where am I"),
        ("shift+Tab", "back to the speed list"),
        ("Down", "speed 3"),
        ("Up", "speed 4 again"),
        ("KP_Enter", "where am I on the list"),
        ("shift+Tab", "the maximum depth"),
        ("ctrl+a 2", "a dive to 2 m"),
        ("Tab Tab", "the focus back on Start"),
        ("space", "Start"),
        ("wait:3", "the dive runs to its end"),
        ("Tab Tab Tab", "the marks switch, Informazioni, the depth"),
        ("Tab", "the pressure"),
        ("Tab", "the radius"),
        ("Tab", "the volume"),
        ("KP_Enter", "where am I on the volume"),
        ("shift+Tab shift+Tab shift+Tab shift+Tab shift+Tab", "back to Reset"),
        ("space", "Reset"),
        ("Tab Tab", "the marks switch"),
        ("space", "ticks it"),
        ("shift+Tab shift+Tab", "back to Start"),
        ("space", "Start a dive to 2 m with the marks"),
        ("space", "Stop at once"),
        ("space", "Continua"),
        ("wait:3", "the dive ends"),
    ],
    "Velmora": [
        ("open", "the window opens, the focus on Start"),
        ("shift+Tab", "the speed list"),
        ("shift+Tab", "the material list"),
        ("Down", "ferro"),
        ("Down", "piombo"),
        ("KP_Enter", "where am I on the material"),
        ("Tab Tab", "Start"),
        ("space", "Start"),
        ("wait:4", "the lowering"),
        ("space", "Stop"),
        ("space", "Continua"),
        ("wait:14", "the body reaches the bottom"),
        ("Tab Tab", "the body's weight"),
        ("Tab", "the displaced water"),
        ("Tab", "the buoyant force"),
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
    ],
}

SPEECH = re.compile(r"SPEECH OUTPUT: '(.*)'(?:\{.*\})?$", re.MULTILINE)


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


def new_speech(log, offset):
    try:
        with open(log, errors="replace") as f:
            f.seek(offset)
            text = f.read()
            return f.tell(), [m.group(1) for m in SPEECH.finditer(text)]
    except FileNotFoundError:
        return offset, []


def settle(log, offset, quiet=1.5, first=4.0, longest=30.0):
    """Waits for Orca to speak (at most `first` seconds) and then to say nothing new for `quiet`
    seconds; returns what it said."""
    said = []
    start = time.monotonic()
    last = None
    while time.monotonic() - start < longest:
        time.sleep(0.2)
        offset, lines = new_speech(log, offset)
        now = time.monotonic()
        if lines:
            said += lines
            last = now
        if last is None and now - start > first:
            break
        if last is not None and now - last > quiet:
            break
    return offset, said


def lesson(program, binary, out):
    with Session(window_manager=True) as session:
        env = dict(session.env, LANGUAGE="it", LANG="it_IT.UTF-8", LC_ALL="",
                   QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", QT_ACCESSIBILITY="1")
        speech_config(session.home)
        prefs = os.path.join(session.home, "orca")
        orca_prefs(prefs)
        log = os.path.join(session.home, "orca.log")
        orca = subprocess.Popen(["orca", "--replace", "-u", prefs, "--debug-file", log,
                                 "-d", "braille", "-d", "braille-monitor", "-d", "main-window",
                                 "-d", "splash-window"], env=dict(env, LANG="C.UTF-8"),
                                stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        offset = 0
        try:
            offset, _ = settle(log, offset, quiet=2.0, first=15.0)
            app = None
            print(f"== {program}", file=out)
            for keys, what in LESSONS[program]:
                if keys == "open":
                    app = subprocess.Popen([binary], env=env, stdout=subprocess.DEVNULL,
                                           stderr=subprocess.DEVNULL)
                    label = "(the window opens)"
                elif keys.startswith("wait:"):
                    time.sleep(float(keys[5:]))
                    label = f"(waiting {keys[5:]} s)"
                else:
                    for key in keys.split():
                        if key in ("2",):
                            subprocess.run(["xdotool", "type", "--delay", "100", key], env=env)
                        else:
                            subprocess.run(["xdotool", "key", "--delay", "150", key], env=env)
                        time.sleep(0.3)
                    label = keys
                offset, said = settle(log, offset, first=15.0 if keys == "open" else 4.0)
                print(f"-- {label}  [{what}]", file=out)
                for line in said:
                    print(f"   {line}", file=out)
                out.flush()
        finally:
            if app:
                app.terminate()
                app.wait(5)
            orca.terminate()
            try:
                orca.wait(5)
            except subprocess.TimeoutExpired:
                orca.kill()
            if os.environ.get("ORCA_LESSON_KEEP_LOG"):
                subprocess.run(["cp", log, os.environ["ORCA_LESSON_KEEP_LOG"] + f".{program}"])


def main():
    parser = argparse.ArgumentParser(description=__doc__,
                                     formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--bin", default=os.path.join(os.path.dirname(__file__), "..", "build", "bin"))
    parser.add_argument("programs", nargs="*", default=list(LESSONS))
    args = parser.parse_args()
    for tool in ("orca", "xdotool", "speech-dispatcher"):
        if subprocess.run(["which", tool], stdout=subprocess.DEVNULL).returncode != 0:
            sys.exit(f"{tool} is not installed: apt-get install orca xdotool speech-dispatcher "
                     "xvfb openbox at-spi2-core")
    for program in args.programs:
        lesson(program, os.path.join(args.bin, program), sys.stdout)


if __name__ == "__main__":
    main()
