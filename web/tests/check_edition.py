"""The web edition as a school puts it on its server, in headless Debian Chromium: a new build
deployed over a month-old one reaches a student who visited before, two copies on one origin
keep their offline use apart, the start page promises offline use only where it holds, the pages
say in Italian why a program cannot start, a wrong name leads to the choice of programs, the
icon is there, nothing breaks the pages' Content-Security-Policy, and what a first visit
downloads and how long it takes over a school's line. Prints one line a check and a closing
'N passed, N failed'.

    check_edition.py FOLDER
"""

import argparse
import os
import shutil
import subprocess
import sys
import tempfile
import time

import webserver
from browser import Browser
from check_web import LOADED, Check, open_program

HERE = os.path.dirname(os.path.abspath(__file__))
# The build script that seals an edition, beside the other scripts that make it.
SEAL = os.path.join(HERE, "..", "..", "tools", "wasm", "seal.sh")
# A host name that is not localhost: a plain-http school server, where no service worker runs.
SCHOOL_HOST = "scuola.invalid"
NEW_EDITION = "È pronta una nuova versione: ricarica la pagina"
# A school's line: 10 Mbit/s down, 40 ms each way.
SCHOOL_LINE = {"offline": False, "latency": 40, "downloadThroughput": 10e6 / 8,
               "uploadThroughput": 10e6 / 8}
NO_LIMIT = {"offline": False, "latency": 0, "downloadThroughput": -1, "uploadThroughput": -1}
# The page's Content-Security-Policy violations, gathered from the start of each page.
CSP_WATCH = ("globalThis.cspViolations = []; addEventListener('securitypolicyviolation',"
             " (e) => cspViolations.push(e.violatedDirective + ' ' + e.blockedURI));")


def age(folder, when="30 days ago"):
    subprocess.run(["find", folder, "-exec", "touch", "-d", when, "{}", "+"], check=True)


def deploy(edition, site):
    """Copies the edition's files over the site's, as a technician does."""
    shutil.copytree(edition, site, dirs_exist_ok=True)


def offline_ready(browser):
    browser.wait_for("navigator.serviceWorker.ready.then(r => !!r.active)", timeout=60)
    browser.wait_for("navigator.serviceWorker.controller !== null", timeout=30)


def network(browser, conditions):
    browser.call("Network.enable")
    browser.call("Network.emulateNetworkConditions", conditions)


def second_build(edition, into):
    """The edition with a changed program page, sealed as the build seals it (the compressed
    copies left out: a plain server does not send them)."""
    shutil.copytree(edition, into)
    page = f"{into}/programma.html"
    with open(page, encoding="utf-8") as f:
        text = f.read()
    with open(page, "w", encoding="utf-8") as f:
        f.write(text.replace("<head>", '<head>\n  <meta name="edizione" content="seconda">', 1))
    subprocess.run([SEAL, into, "--no-copies"], check=True)


def edition_seen(browser):
    return browser.evaluate("document.querySelector('meta[name=edizione]')?.content || 'prima'")


def new_build_arrives(browser, folder):
    with tempfile.TemporaryDirectory() as tmp:
        site, second = f"{tmp}/site", f"{tmp}/second"
        shutil.copytree(folder, site)
        age(site)
        second_build(folder, second)
        with webserver.serving(site) as (base, _):
            open_program(browser, base, "Corvalen")
            offline_ready(browser)
            # A second visit: the browser's HTTP cache now holds the month-old files too.
            open_program(browser, base, "Corvalen")
            deploy(second, site)
            open_program(browser, base, "Corvalen")
            notice = browser.wait_for("document.getElementById('nuova-versione')?.textContent",
                                      timeout=60)
            assert notice == NEW_EDITION, f"the page says {notice!r}"
            open_program(browser, base, "Corvalen")
            seen = edition_seen(browser)
            assert seen == "seconda", f"the {seen} build opens after the notice"
            names = browser.evaluate("caches.keys()")
            assert len(names) == 1, f"the caches after the update: {names}"
    return f"{notice!r}, then the new build"


def older_caches(browser, base):
    """The caches that editions before this one named "dimostratori-…": one holding the first
    copy's start page, one another copy's."""
    browser.navigate(f"{base}/")
    browser.wait_for("document.readyState === 'complete'", timeout=10)
    for name, page in (("dimostratori-1.0.0-prima", "prima"), ("dimostratori-1.0.0-altra", "altra")):
        browser.evaluate(f"caches.open('{name}').then((cache) =>"
                         f" cache.put('{base}/{page}/', new Response('vecchia'))).then(() => true)")


def copies_apart(browser, folder):
    with tempfile.TemporaryDirectory() as tmp:
        for copy in ("prima", "seconda"):
            shutil.copytree(folder, f"{tmp}/{copy}")
        with webserver.serving(tmp) as (base, _):
            older_caches(browser, base)
            for copy in ("prima", "seconda"):
                open_program(browser, f"{base}/{copy}", "Velmora")
                offline_ready(browser)
        # The server gone, and the browser's HTTP cache left aside: the service workers'
        # caches alone (the page's emulated offline state does not reach a worker's fetches).
        browser.call("Network.enable")
        browser.call("Network.setCacheDisabled", {"cacheDisabled": True})
        try:
            for copy in ("prima", "seconda"):
                open_program(browser, f"{base}/{copy}", "Quimbrel")
        finally:
            browser.call("Network.setCacheDisabled", {"cacheDisabled": False})
        names = browser.evaluate("caches.keys()")
    # The first copy's older cache went, the other copy's stayed.
    assert len(names) == 3 and "dimostratori-1.0.0-altra" in names, f"the caches: {names}"
    return "both open offline"


def offline_promise(folder):
    """The sentence on working offline, on localhost and on a plain-http host name."""
    seen = {}
    rules = f"--host-resolver-rules=MAP {SCHOOL_HOST} 127.0.0.1"
    with webserver.serving(folder) as (base, _), Browser(extra_arguments=[rules]) as browser:
        port = base.rsplit(":", 1)[1]
        for host, base_here in (("localhost", base), (SCHOOL_HOST, f"http://{SCHOOL_HOST}:{port}")):
            browser.navigate(f"{base_here}/index.html")
            browser.wait_for("document.readyState === 'complete'", timeout=10)
            time.sleep(1)  # the worker's registration, where there is one
            seen[host] = browser.evaluate("!document.getElementById('senza-rete').hidden")
        # The program runs on the plain-http host all the same.
        open_program(browser, f"http://{SCHOOL_HOST}:{port}", "Velmora")
    assert seen == {"localhost": True, SCHOOL_HOST: False}, f"the sentence shown: {seen}"
    return f"shown {seen}"


# What a browser lacks, and the start of the sentence that the page says then.
MISSING = [
    ("WebAssembly", "delete globalThis.WebAssembly;", "non esegue WebAssembly"),
    ("WebGL", "HTMLCanvasElement.prototype.getContext = function () { return null; };",
     "la grafica WebGL è spenta"),
]


def cannot_start(browser, base):
    said = []
    for what, script, sentence in MISSING:
        added = browser.call("Page.addScriptToEvaluateOnNewDocument", {"source": script})
        try:
            browser.navigate(f"{base}/programma.html?p=Corvalen")
            text = browser.wait_for("!document.getElementById('caricamento').hidden &&"
                                    " document.querySelector('#caricamento p')?.textContent",
                                    timeout=10)
        finally:
            browser.call("Page.removeScriptToEvaluateOnNewDocument",
                         {"identifier": added["identifier"]})
        assert sentence in text and "Error" not in text, f"without {what}: {text!r}"
        said.append(f"without {what}: {text[:50]!r}…")
    return "; ".join(said)


def unknown_program(browser, base):
    for asked in ("velmora", "", "Corvalen%22%3E"):
        browser.navigate(f"{base}/programma.html?p={asked}")
        browser.wait_for("location.pathname.endsWith('/index.html') &&"
                         " document.readyState === 'complete'", timeout=10)


def icons(browser, base):
    found = []
    for page in ("index.html", "programma.html?p=Quimbrel"):
        browser.navigate(f"{base}/{page}")
        browser.wait_for("document.readyState === 'complete'", timeout=10)
        icon = browser.wait_for("document.querySelector('link[rel=icon]').href", timeout=10)
        ok = browser.evaluate(f"fetch({icon!r}, {{cache: 'no-store'}}).then(r => r.ok &&"
                              " r.headers.get('Content-Type').startsWith('image/'))")
        assert ok, f"{page}: no icon at {icon}"
        found.append(icon.rsplit("/", 1)[1])
    return ", ".join(found)


def content_policy(browser, base):
    """A lesson with the teacher's windows and the offline worker under the pages' policy."""
    browser.navigate(f"{base}/index.html")
    offline_ready(browser)
    seen = browser.evaluate("cspViolations")
    open_program(browser, base, "Corvalen")
    browser.key("g", "KeyG", 71, 2)  # Ctrl+G: the graph
    browser.wait_for("dimostratori.windows.length === 2", timeout=5)
    seen += browser.evaluate("cspViolations")
    assert not seen, f"the policy refused {seen}"
    # The policy holds: a script written into the page does not run.
    ran = browser.evaluate("(() => { const s = document.createElement('script');"
                           " s.textContent = 'globalThis.injected = true;';"
                           " document.body.append(s); return globalThis.injected === true; })()")
    assert not ran, "a script written into the page ran"


def first_visit(folder, precompressed):
    """A first visit to a program over a school's line: the bytes sent and the time to the
    first frame, the service worker's fetching of the rest included in the bytes."""
    with webserver.serving(folder, precompressed) as (base, counter), Browser() as browser:
        network(browser, SCHOOL_LINE)
        started = time.monotonic()
        browser.navigate(f"{base}/programma.html?p=Corvalen")
        browser.wait_for(LOADED, timeout=120)
        browser.wait_for("dimostratori.firstFrame !== undefined", timeout=10)
        seconds = time.monotonic() - started
        shown = counter.sent
        offline_ready(browser)
        browser.wait_for("caches.keys().then(k => k.length > 0)", timeout=120)
        time.sleep(1)
        total = counter.sent
    module = os.path.getsize(f"{folder}/Dimostratori.wasm")
    assert not precompressed or shown < module / 2, \
        f"{shown} bytes sent for a module of {module}: no compressed copies"
    return f"{shown / 1e6:.1f} MB and {seconds:.1f} s to the first frame, {total / 1e6:.1f} MB" \
           " with the offline copy"


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("folder")
    args = parser.parse_args()
    check = Check()
    with Browser() as browser:
        browser.call("Page.addScriptToEvaluateOnNewDocument", {"source": CSP_WATCH})
        check.run("a new build over month-old files reaches the next visit", new_build_arrives,
                  browser, args.folder)
        check.run("two copies on one origin keep their offline use", copies_apart, browser,
                  args.folder)
        with webserver.serving(args.folder) as (base, _):
            check.run("the pages' policy lets the module and the worker run", content_policy,
                      browser, base)
            check.run("the page says in Italian why a program cannot start", cannot_start,
                      browser, base)
            check.run("a name that is no program leads to the choice", unknown_program, browser,
                      base)
            check.run("the pages have their icon", icons, browser, base)
    check.run("offline use promised only where it holds", offline_promise, args.folder)
    for precompressed, server in ((False, "a plain server"), (True, "brotli copies sent")):
        check.run(f"a first visit at 10 Mbit/s and 40 ms, {server}", first_visit, args.folder,
                  precompressed)
    print(f"{check.passed} passed, {check.failed} failed")
    return 1 if check.failed else 0


if __name__ == "__main__":
    sys.exit(main())
