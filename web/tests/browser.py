"""Headless Debian Chromium driven over the DevTools protocol on a pipe (--remote-debugging-pipe):
no port, no library beyond Python's own. One page per Browser; the web edition's tests use it."""

import base64
import json
import os
import shutil
import subprocess
import tempfile
import time

import pngpixels


# Software WebGL: SwiftShader unless DEMO_CHROMIUM_GL gives other arguments.
GL_ARGUMENTS = os.environ.get("DEMO_CHROMIUM_GL",
                              "--use-angle=swiftshader --enable-unsafe-swiftshader").split()


class BrowserError(RuntimeError):
    pass


class Browser:
    # `language`: the browser's languages in their order of preference, "pt-BR,de-DE"; the first
    # is its own language (its regional settings, navigator.language).
    def __init__(self, width=1280, height=900, language="it-IT", executable="/usr/bin/chromium",
                 extra_arguments=()):
        languages, language = language, language.split(",")[0]
        self.profile = tempfile.mkdtemp(prefix="dimostratori-chromium-")
        command_read, self._write = os.pipe()  # the browser reads commands on its fd 3
        self._read, reply_write = os.pipe()    # and writes replies on its fd 4
        arguments = [executable, "--headless", "--disable-gpu", "--no-first-run",
                     "--disable-background-networking", "--disable-component-update",
                     "--disable-sync", "--remote-debugging-pipe", f"--user-data-dir={self.profile}",
                     f"--window-size={width},{height}", f"--lang={language}",
                     f"--accept-lang={languages}", *GL_ARGUMENTS, *extra_arguments, "about:blank"]
        if os.geteuid() == 0:
            arguments.insert(1, "--no-sandbox")  # Chromium refuses root without it
        env = dict(os.environ, LANG=language.replace("-", "_") + ".UTF-8",
                   LANGUAGE=language.split("-")[0])

        def plumb():
            os.dup2(command_read, 3)
            os.dup2(reply_write, 4)

        self.process = subprocess.Popen(arguments, preexec_fn=plumb, pass_fds=(3, 4), env=env,
                                        stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        os.close(command_read)
        os.close(reply_write)
        self._buffer = b""
        self._next_id = 0
        self.events = []
        target = self._send("Target.createTarget", {"url": "about:blank"})["targetId"]
        self.session = self._send("Target.attachToTarget",
                                  {"targetId": target, "flatten": True})["sessionId"]
        self.call("Page.enable")
        self.call("Runtime.enable")
        self.resize(width, height)
        self.call("Emulation.setLocaleOverride", {"locale": language})

    def _message(self, timeout):
        deadline = time.monotonic() + timeout
        while b"\0" not in self._buffer:
            if time.monotonic() > deadline:
                raise BrowserError("no answer from Chromium")
            chunk = os.read(self._read, 1 << 20)
            if not chunk:
                raise BrowserError("Chromium closed its pipe")
            self._buffer += chunk
        message, self._buffer = self._buffer.split(b"\0", 1)
        return json.loads(message)

    def _send(self, method, params=None, session=None, timeout=60):
        self._next_id += 1
        request = {"id": self._next_id, "method": method, "params": params or {}}
        if session:
            request["sessionId"] = session
        os.write(self._write, json.dumps(request).encode() + b"\0")
        while True:
            message = self._message(timeout)
            if message.get("id") == self._next_id:
                if "error" in message:
                    raise BrowserError(f"{method}: {message['error']}")
                return message.get("result", {})
            self.events.append(message)

    def call(self, method, params=None, timeout=60):
        return self._send(method, params, self.session, timeout)

    def resize(self, width, height):
        self.call("Emulation.setDeviceMetricsOverride",
                  {"width": width, "height": height, "deviceScaleFactor": 1, "mobile": False})

    def navigate(self, url):
        self.call("Page.navigate", {"url": url})

    def evaluate(self, expression):
        result = self.call("Runtime.evaluate", {"expression": expression, "returnByValue": True,
                                                "awaitPromise": True})
        if "exceptionDetails" in result:
            raise BrowserError(f"{expression}: {result['exceptionDetails']}")
        return result["result"].get("value")

    def wait_for(self, expression, timeout=60, interval=0.05):
        """The value of `expression` once it is truthy; an error after `timeout` seconds."""
        deadline = time.monotonic() + timeout
        while True:
            value = self.evaluate(expression)
            if value:
                return value
            if time.monotonic() > deadline:
                raise BrowserError(f"still false after {timeout} s: {expression}")
            time.sleep(interval)

    def screenshot(self, path):
        data = self.call("Page.captureScreenshot", {"format": "png"})["data"]
        with open(path, "wb") as out:
            out.write(base64.b64decode(data))

    def pixel(self, x, y):
        """(red, green, blue) of the page at CSS pixel x, y."""
        data = self.call("Page.captureScreenshot", {
            "format": "png", "clip": {"x": x, "y": y, "width": 1, "height": 1, "scale": 1}})["data"]
        return pngpixels.Picture(base64.b64decode(data)).pixel(0, 0)

    def click(self, x, y, button="left"):
        for kind in ("mousePressed", "mouseReleased"):
            self.call("Input.dispatchMouseEvent", {"type": kind, "x": x, "y": y,
                                                   "button": button, "clickCount": 1})

    def touch_screen(self, enabled=True):
        """The page as a touch screen's: touch events, and a finger's input."""
        self.call("Emulation.setTouchEmulationEnabled", {"enabled": enabled, "maxTouchPoints": 5})

    def touch(self, x, y, held=0.05):
        """A finger on CSS pixel x, y, held for `held` seconds, then lifted."""
        self.call("Input.dispatchTouchEvent", {"type": "touchStart",
                                               "touchPoints": [{"x": x, "y": y}]})
        time.sleep(held)
        self.call("Input.dispatchTouchEvent", {"type": "touchEnd", "touchPoints": []})

    def type_text(self, text):
        """Text as an on-screen keyboard gives it to the element that has the focus."""
        self.call("Input.insertText", {"text": text})

    def key(self, key, code, key_code, modifiers=0, text=None):
        """One key pressed and let go: modifiers 1 Alt, 2 Ctrl, 4 Meta, 8 Shift."""
        down = {"type": "rawKeyDown" if text is None else "keyDown", "key": key, "code": code,
                "windowsVirtualKeyCode": key_code, "modifiers": modifiers}
        if text is not None:
            down["text"] = text
        self.call("Input.dispatchKeyEvent", down)
        self.call("Input.dispatchKeyEvent", {"type": "keyUp", "key": key, "code": code,
                                             "windowsVirtualKeyCode": key_code,
                                             "modifiers": modifiers})

    def close(self):
        try:
            self._send("Browser.close", timeout=5)
        except (BrowserError, OSError):
            pass
        try:
            self.process.wait(timeout=10)
        except subprocess.TimeoutExpired:
            self.process.kill()
            self.process.wait()
        os.close(self._read)
        os.close(self._write)
        shutil.rmtree(self.profile, ignore_errors=True)

    def __enter__(self):
        return self

    def __exit__(self, *exc):
        self.close()
