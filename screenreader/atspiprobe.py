"""What a screen reader meets on the accessibility bus, for the tests: a program started in the
desktop of session.py, its objects found by role and name, keys pressed as a user presses them,
and the events that a screen reader receives, gathered as they come."""
import os
import subprocess
import time

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import GLib  # noqa: E402
import pyatspi  # noqa: E402

BIN = os.environ.get("DEMO_BIN_DIR", os.path.join(os.path.dirname(__file__), "..", "build", "bin"))


def programs():
    """The programs' names, as the build lists them (programs.txt, beside bin/)."""
    with open(os.path.join(BIN, os.pardir, "programs.txt"), encoding="utf-8") as listed:
        return listed.read().split()


# The events a screen reader such as Orca listens to.
EVENTS = ["focus:", "object:state-changed:focused", "object:state-changed:showing",
          "object:text-changed:insert", "object:text-changed:delete",
          "object:text-selection-changed", "object:property-change:accessible-name",
          "object:text-caret-moved", "object:selection-changed", "window:activate"]


def pump(seconds=0.0):
    """Lets the bus deliver what it has, for at least `seconds`."""
    context = GLib.MainContext.default()
    deadline = time.monotonic() + seconds
    while True:
        while context.pending():
            context.iteration(False)
        if time.monotonic() >= deadline:
            return
        time.sleep(0.02)


def wait_for(predicate, seconds=10.0, what="the condition"):
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        pump()
        result = predicate()
        if result:
            return result
        time.sleep(0.05)
    raise AssertionError(f"{what} did not come within {seconds} s")


class Event:
    def __init__(self, e):
        self.type = e.type
        try:
            self.role = e.source.getRole()
            self.name = e.source.name or ""
        except Exception:  # an object gone by the time it is read
            self.role, self.name = None, ""
        self.detail1 = e.detail1
        self.data = e.any_data if isinstance(e.any_data, str) else None
        self.source = e.source

    def __repr__(self):
        return f"{self.type} {pyatspi.Atspi.Role(self.role).value_nick if self.role else '?'} " \
               f"{self.name!r} {self.detail1} {self.data!r}"


class Listener:
    """Gathers the events of one application, from its start."""

    def __init__(self):
        self.events = []
        self.programs = set(programs())
        pyatspi.Registry.registerEventListener(self._take, *EVENTS)

    def _take(self, e):
        try:
            app = e.source.getApplication().name
        except Exception:
            app = None
        if app in self.programs:
            self.events.append(Event(e))

    def close(self):
        pyatspi.Registry.deregisterEventListener(self._take, *EVENTS)

    def clear(self):
        pump(0.3)
        self.events = []

    def of(self, kind, role=None):
        return [e for e in self.events
                if e.type.startswith(kind) and (role is None or e.role == role)]

    def announcements(self):
        return [e.name for e in self.of("object:state-changed:showing", pyatspi.ROLE_NOTIFICATION)
                if e.detail1 == 1]


class Program:
    """One of the programs on the bus, in Italian, with the bus always on."""

    def __init__(self, name, language="it_IT.UTF-8"):
        env = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", LANG=language,
                   LC_ALL="", QT_QPA_PLATFORM="xcb")
        if "ASAN_OPTIONS" in env:
            # On X11, libxkbcommon-x11 reads the keymap's names with strndup, whose bound the
            # strict string check does not take into account; every other check stays on.
            env["ASAN_OPTIONS"] += ":strict_string_checks=0"
        # Italian windows whatever the regional settings, which give the decimal separator alone.
        self.process = subprocess.Popen([os.path.join(BIN, name), "--lingua", "it"], env=env,
                                        stdout=subprocess.DEVNULL, stderr=subprocess.PIPE)
        self.app = wait_for(lambda: self._find_app(name), 20, f"{name} on the bus")
        self.window = wait_for(lambda: self.find(pyatspi.ROLE_FRAME), 10,
                               f"the window of {name}")
        wait_for(self.focused, 10, f"the first focus in {name}")

    @staticmethod
    def _find_app(name):
        desktop = pyatspi.Registry.getDesktop(0)
        for i in range(desktop.childCount):
            app = desktop.getChildAtIndex(i)
            if app is not None and app.name == name:
                return app
        return None

    def close(self):
        self.process.terminate()
        try:
            self.process.wait(10)
        except subprocess.TimeoutExpired:
            self.process.kill()
            self.process.wait()
        errors = self.process.stderr.read().decode(errors="replace")
        self.process.stderr.close()
        if any(sign in errors for sign in ("Sanitizer", "runtime error:", "qt.accessibility")):
            raise AssertionError(f"the program reported:\n{errors}")
        return errors

    def first(self, matches, root=None):
        """The first object of the program that `matches`, breadth first."""
        queue = [root or self.app]
        while queue:
            obj = queue.pop(0)
            if obj is None:
                continue
            try:
                if matches(obj):
                    return obj
                queue.extend(obj.getChildAtIndex(i) for i in range(obj.childCount))
            except Exception:  # an object gone by the time it is read
                continue
        return None

    def find(self, role, name=None, root=None):
        """The first object of `role` (and `name`) in the program."""
        return self.first(lambda o: o.getRole() == role and (name is None or o.name == name),
                          root)

    def get(self, role, name, root=None):
        obj = self.find(role, name, root)
        if obj is None:
            raise AssertionError(f"no {pyatspi.Atspi.Role(role).value_nick} named {name!r}")
        return obj

    def focused(self):
        return self.first(lambda o: o.getState().contains(pyatspi.STATE_FOCUSED))

    def press(self, *keys):
        """Keys as a user presses them, on the window that has the keyboard."""
        for key in keys:
            if len(key) == 1 and key.isdigit():
                subprocess.run(["xdotool", "type", key], check=True)
            else:
                subprocess.run(["xdotool", "key", key], check=True)
            pump(0.15)

    def focus_on(self, role, name, seconds=10):
        """Tabs until the object has the focus."""
        for _ in range(20):
            now = self.focused()
            if now is not None and now.getRole() == role and now.name == name:
                return now
            self.press("Tab")
            pump(0.2)
        raise AssertionError(f"Tab never reached {name!r}")
