"""Debian's Chromium on a desktop of its own (see screenreader/session.py), not headless, with
its pages given to AT-SPI, showing one program of the web edition served on 127.0.0.1: what
orca_web.py listens to and atspi_web.py checks."""
import contextlib
import os
import shutil
import subprocess
import tempfile
import time

from check_web import served


class Server:
    """The artefact folder served by python3 -m http.server on 127.0.0.1, on a free port."""

    def __init__(self, folder):
        self._served = contextlib.ExitStack()
        self.folder = folder
        self.base = None

    def __enter__(self):
        self.base, _ = self._served.enter_context(served(self.folder))
        return self

    def __exit__(self, *exc):
        self._served.close()
        return False

    def url(self, program):
        return f"{self.base}/programma.html?p={program}"


class Chromium:
    """One Chromium window with one page, a fresh profile, no network beyond loopback."""

    def __init__(self, url, env, home, width=1024, height=768):
        self.profile = tempfile.mkdtemp(prefix="chromium-", dir=home)
        arguments = ["chromium", "--force-renderer-accessibility", "--no-first-run",
                     "--disable-background-networking", "--disable-component-update",
                     "--disable-sync", "--no-default-browser-check", "--password-store=basic",
                     "--disable-features=Translate",
                     f"--user-data-dir={self.profile}", "--lang=it", "--accept-lang=it-IT",
                     f"--window-size={width},{height}", "--window-position=0,0",
                     "--use-angle=swiftshader", "--enable-unsafe-swiftshader", url]
        if os.geteuid() == 0:
            arguments.insert(1, "--no-sandbox")  # Chromium refuses root without it
        # Chromium gives its pages to AT-SPI when it is told the desktop is accessible.
        self.env = dict(env, LANG="it_IT.UTF-8", LANGUAGE="it", ACCESSIBILITY_ENABLED="1")
        self.process = subprocess.Popen(arguments, env=self.env, stdout=subprocess.DEVNULL,
                                        stderr=subprocess.DEVNULL)

    def wait_until_shown(self, timeout=30):
        """Waits for the browser's window and gives it the keyboard."""
        deadline = time.monotonic() + timeout
        while time.monotonic() < deadline:
            found = subprocess.run(["xdotool", "search", "--onlyvisible", "--class", "chromium"],
                                   env=self.env, capture_output=True, text=True).stdout.split()
            if found:
                subprocess.run(["xdotool", "windowactivate", "--sync", found[-1]], env=self.env,
                               stderr=subprocess.DEVNULL)
                return found[-1]
            time.sleep(0.2)
        raise RuntimeError("Chromium showed no window")

    def close(self):
        self.process.terminate()
        try:
            self.process.wait(10)
        except subprocess.TimeoutExpired:
            self.process.kill()
            self.process.wait()
        shutil.rmtree(self.profile, ignore_errors=True)
