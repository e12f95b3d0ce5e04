"""A static web server on 127.0.0.1 for the web edition's checks, in a thread: a plain one as
python3 -m http.server is (Last-Modified, no Cache-Control), or one that sends the .br and .gz
copies beside the files when the browser accepts them, as docs/web.md sets up Apache and nginx.
It counts the bytes it sends, so that a check can tell what a visit downloaded."""

import contextlib
import email.utils
import functools
import http.server
import os
import threading

TYPES = {".wasm": "application/wasm", ".js": "text/javascript", ".html": "text/html",
         ".css": "text/css", ".ico": "image/x-icon", ".png": "image/png"}
ENCODINGS = (("br", ".br"), ("gzip", ".gz"))


class Handler(http.server.SimpleHTTPRequestHandler):
    extensions_map = dict(http.server.SimpleHTTPRequestHandler.extensions_map, **TYPES)

    def __init__(self, *args, counter, precompressed, **kwargs):
        self.counter = counter
        self.precompressed = precompressed
        super().__init__(*args, **kwargs)

    def log_message(self, format, *args):
        pass

    def send_head(self):
        path = self.translate_path(self.path)
        if self.precompressed and os.path.isfile(path):
            accepted = [e.strip().split(";")[0] for e in
                        self.headers.get("Accept-Encoding", "").split(",")]
            for encoding, suffix in ENCODINGS:
                if encoding in accepted and os.path.isfile(path + suffix):
                    return self.send_encoded(path, path + suffix, encoding)
        return super().send_head()

    def unchanged_since_asked(self, path):
        asked = self.headers.get("If-Modified-Since")
        if not asked:
            return False
        try:
            return int(os.stat(path).st_mtime) <= email.utils.parsedate_to_datetime(
                asked).timestamp()
        except (TypeError, ValueError):
            return False

    def send_encoded(self, original, packed, encoding):
        if self.unchanged_since_asked(original):
            self.send_response(304)
            self.send_header("Vary", "Accept-Encoding")
            self.end_headers()
            return None
        f = open(packed, "rb")
        self.send_response(200)
        self.send_header("Content-Type", self.guess_type(original))
        self.send_header("Content-Encoding", encoding)
        self.send_header("Vary", "Accept-Encoding")
        self.send_header("Content-Length", str(os.fstat(f.fileno()).st_size))
        self.send_header("Last-Modified", self.date_time_string(os.stat(original).st_mtime))
        self.end_headers()
        return f

    def copyfile(self, source, outputfile):
        before = source.tell()
        super().copyfile(source, outputfile)
        self.counter.add(source.tell() - before)


class Counter:
    def __init__(self):
        self._lock = threading.Lock()
        self.sent = 0

    def add(self, count):
        with self._lock:
            self.sent += count


@contextlib.contextmanager
def serving(folder, precompressed=False):
    """(base address, the counter of bytes sent) while the folder is served."""
    counter = Counter()
    handler = functools.partial(Handler, directory=folder, counter=counter,
                                precompressed=precompressed)
    server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), handler)
    thread = threading.Thread(target=server.serve_forever, daemon=True)
    thread.start()
    try:
        yield f"http://127.0.0.1:{server.server_address[1]}", counter
    finally:
        server.shutdown()
        server.server_close()
