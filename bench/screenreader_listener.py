#!/usr/bin/env python3
"""Runs a command with the accessibility bus on and a listener on it that registers for the
events a screen reader such as Orca listens to, so that Qt's bridge sends them for real; prints
the command's output and how many events of the program reached the listener. Run it in a
desktop of its own: screenreader/session.py -- bench/screenreader_listener.py COMMAND..."""
import os
import subprocess
import sys

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import GLib  # noqa: E402
import pyatspi  # noqa: E402

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "screenreader"))
from atspiprobe import EVENTS  # noqa: E402


def main():
    command = sys.argv[1:]
    if not command:
        sys.exit(__doc__)
    received = {}

    def take(event):
        received[event.type] = received.get(event.type, 0) + 1

    pyatspi.Registry.registerEventListener(take, *EVENTS)
    env = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", QT_QPA_PLATFORM="xcb")
    program = subprocess.Popen(command, env=env, stdout=subprocess.PIPE, text=True)
    loop = GLib.MainLoop()
    GLib.child_watch_add(GLib.PRIORITY_DEFAULT, program.pid, lambda *_: loop.quit())
    loop.run()
    output = program.stdout.read()
    program.wait()
    pyatspi.Registry.deregisterEventListener(take, *EVENTS)
    sys.stdout.write(output)
    print("screen reader's events: " + (", ".join(f"{kind} {count}" for kind, count in
                                                  sorted(received.items())) or "none"))
    return program.returncode


if __name__ == "__main__":
    sys.exit(main())
