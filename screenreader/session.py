#!/usr/bin/env python3
"""A desktop of its own for a screen-reader run: an X server (Xvfb), a session bus that starts
the accessibility bus on demand and, with --wm, a window manager; runs the command in it and
takes it all down afterwards, leaving nothing behind."""
import argparse
import os
import select
import shutil
import signal
import subprocess
import sys
import tempfile
import time


def wait_for_line(process, line, seconds, what):
    """Reads the process's output until it writes `line`."""
    deadline = time.monotonic() + seconds
    said = ""
    while line not in said:
        left = deadline - time.monotonic()
        if left <= 0 or not select.select([process.stdout], [], [], left)[0]:
            raise RuntimeError(f"{what} did not come up within {seconds} s")
        chunk = os.read(process.stdout.fileno(), 4096)
        if not chunk:
            raise RuntimeError(f"{what} ended before it was ready")
        said += chunk.decode(errors="replace")


class Session:
    def __init__(self, window_manager=False):
        self.window_manager = window_manager
        self.started = []  # processes, in the order they were started
        self.home = None
        self.env = None

    def __enter__(self):
        for tool in ["Xvfb", "dbus-daemon"] + (["openbox"] if self.window_manager else []):
            if not shutil.which(tool):
                raise RuntimeError(f"{tool} is not installed (tools/setup.sh installs it)")
        self.home = tempfile.mkdtemp(prefix="screenreader-")
        env = dict(os.environ)
        env.update({
            "HOME": self.home,
            "XDG_CONFIG_HOME": os.path.join(self.home, ".config"),
            "XDG_DATA_HOME": os.path.join(self.home, ".local", "share"),
            "XDG_CACHE_HOME": os.path.join(self.home, ".cache"),
            "XDG_RUNTIME_DIR": os.path.join(self.home, "run"),
            "NO_AT_BRIDGE": "0",
            "GTK_MODULES": "gail:atk-bridge",
        })
        env.pop("WAYLAND_DISPLAY", None)
        env.pop("QT_QPA_PLATFORM", None)
        os.makedirs(env["XDG_RUNTIME_DIR"], mode=0o700)
        # Xvfb picks a free display itself and writes its number once it takes clients, so that
        # desktops of other sessions on the same machine are never taken.
        read_end, write_end = os.pipe()
        self.started.append(subprocess.Popen(
            ["Xvfb", "-displayfd", str(write_end), "-screen", "0", "1280x1024x24",
             "-nolisten", "tcp"],
            env=env, pass_fds=(write_end,), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL))
        os.close(write_end)
        with os.fdopen(read_end) as numbers:
            display = numbers.readline().strip()
        if not display:
            raise RuntimeError("Xvfb did not start")
        env["DISPLAY"] = f":{display}"
        bus = subprocess.Popen(["dbus-daemon", "--session", "--nofork", "--print-address=1"],
                               env=env, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL,
                               text=True)
        self.started.append(bus)
        env["DBUS_SESSION_BUS_ADDRESS"] = bus.stdout.readline().strip()
        if self.window_manager:
            # Openbox runs its start-up command once it manages the display's windows.
            manager = subprocess.Popen(
                ["openbox", "--sm-disable", "--startup", "echo openbox-ready"], env=env,
                stdout=subprocess.PIPE, stderr=subprocess.DEVNULL)
            self.started.append(manager)
            wait_for_line(manager, "openbox-ready", 20, "openbox")
        self.env = env
        return self

    def __exit__(self, *exc):
        for p in reversed(self.started):
            if p.poll() is None:
                p.send_signal(signal.SIGTERM)
                try:
                    p.wait(5)
                except subprocess.TimeoutExpired:
                    p.kill()
                    p.wait()
        shutil.rmtree(self.home, ignore_errors=True)
        return False


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--wm", action="store_true", help="start a window manager (openbox)")
    parser.add_argument("command", nargs=argparse.REMAINDER)
    args = parser.parse_args()
    command = args.command[1:] if args.command[:1] == ["--"] else args.command
    if not command:
        parser.error("no command given")
    with Session(args.wm) as session:
        return subprocess.call(command, env=session.env)


if __name__ == "__main__":
    sys.exit(main())
