"""The web edition's languages in headless Debian Chromium: the pages and the program on them speak
the language the address names (?lingua=), else the first of the browser's languages that the
edition has, else Italian, and an Italian browser gets the pages as they are written; the start
page's links carry a chosen language; a failure is said in the page's language; and a language
picked from the teacher's menu turns the page too, and is kept for that program's next visit.
Prints one line a check and a closing 'N passed, N failed'.

    check_languages.py FOLDER
"""

import argparse
import sys

from browser import Browser
from check_web import Check, control, open_program, press, served

# The program page's sentence for a screen reader on its keys, and its loading text.
KEYS = {"it": "Tab e Maiuscole+Tab passano", "en": "Tab and Shift+Tab move",
        "es": "Tab y Mayús+Tab pasan", "fr": "Tab et Maj+Tab passent",
        "de": "Tab und Umschalt+Tab wechseln"}
LOADING = {"it": "Caricamento del programma…", "en": "Loading the program…",
           "es": "Cargando el programa…", "fr": "Chargement du programme…",
           "de": "Das Programm wird geladen…"}
# The start page's heading.
HEADING = {"it": "Dimostratori per i corsi di immersione", "en": "Demonstrators for diving courses",
           "es": "Demostradores para cursos de buceo",
           "fr": "Démonstrateurs pour les cours de plongée",
           "de": "Demonstrationsprogramme für Tauchkurse"}

# The browser's languages, the address's ?lingua=, the program, the language the page and the
# program then speak, and a control of the program's window named in it.
PROGRAM_CASES = [
    ("an English browser opens Corvalen in English", "en-US", "", "Corvalen", "en",
     "Radius, centimetres"),
    ("an English browser opens Velmora in English", "en-US", "", "Velmora", "en",
     "Body weight, kilograms"),
    ("an English browser opens Quimbrel in English", "en-US", "", "Quimbrel", "en", "Weather"),
    ("a Spanish browser opens Velmora in Spanish", "es-ES", "", "Velmora", "es",
     "Peso del cuerpo, kilogramos"),
    ("a French browser opens Quimbrel in French", "fr-FR", "", "Quimbrel", "fr", "Météo"),
    ("a German browser opens Corvalen in German", "de-DE", "", "Corvalen", "de",
     "Radius, Zentimeter"),
    ("an Italian browser opens Corvalen in Italian", "it-IT", "", "Corvalen", "it",
     "Raggio, centimetri"),
    ("a browser in a language the edition lacks gets Italian", "pt-BR", "", "Velmora", "it",
     "Peso corpo, chilogrammi"),
    ("the first of the browser's languages that the edition has is taken", "pt-BR,de-DE,en-US",
     "", "Quimbrel", "de", "Wetter"),
    ("?lingua= names the language over the browser's", "en-US", "fr", "Corvalen", "fr",
     "Rayon, centimètres"),
    ("?lingua=it gives Italian in a German browser", "de-DE", "it", "Velmora", "it",
     "Peso corpo, chilogrammi"),
    ("?lingua= of a language the edition lacks leaves the browser's", "es-ES", "xx", "Corvalen",
     "es", "Radio, centímetros"),
]


def program_speaks(browser, base, query, program, language, caption):
    open_program(browser, base, program, f"&lingua={query}" if query else "")
    control(browser, caption)
    seen = browser.evaluate("({lang: document.documentElement.lang,"
                            " chosen: dimostratoriLingua.code,"
                            " keys: document.getElementById('tasti').textContent,"
                            " loading: document.getElementById('caricamento').textContent})")
    assert seen["lang"] == language and seen["chosen"] == language, f"the page's language: {seen}"
    assert seen["keys"].startswith(KEYS[language]), f"the keys' sentence: {seen['keys']!r}"
    assert seen["loading"] == LOADING[language], f"the loading text: {seen['loading']!r}"
    return f"{caption!r}"


# The served file's marked texts, language and links against those of the page the browser shows.
AS_WRITTEN = """fetch(location.href, {cache: "no-store"}).then(r => r.text()).then(html => {
  const served = new DOMParser().parseFromString(html, "text/html");
  const texts = (d) => [...d.querySelectorAll("[data-testo]")]
    .map((e) => e.textContent.replace(/\\s+/g, " ").trim());
  const links = (d) => [...d.querySelectorAll("a[href]")].map((a) => a.getAttribute("href"));
  const facts = (d) => JSON.stringify([d.documentElement.lang, texts(d), links(d)]);
  return [facts(served), facts(document)];
})"""


def italian_as_written(browser, base):
    for page in ("index.html", "programma.html?p=Velmora"):
        browser.navigate(f"{base}/{page}")
        browser.wait_for("document.readyState === 'complete'", timeout=30)
        served_facts, shown = browser.evaluate(AS_WRITTEN)
        assert served_facts == shown, f"{page} shows {shown}, its file {served_facts}"
    return "the start page and the program page as their files are"


# The browser's languages, the address's ?lingua=, the start page's language and the link to
# Corvalen then.
START_CASES = [
    ("a German browser's start page is German", "de-DE", "", "de", "programma.html?p=Corvalen"),
    ("the start page's ?lingua= is carried to the programs", "en-US", "es", "es",
     "programma.html?p=Corvalen&lingua=es"),
]


def start_page(browser, base, query, language, link):
    browser.navigate(f"{base}/index.html" + (f"?lingua={query}" if query else ""))
    browser.wait_for("document.readyState === 'complete'", timeout=30)
    seen = browser.evaluate("({lang: document.documentElement.lang, title: document.title,"
                            " heading: document.querySelector('h1').textContent,"
                            " link: document.querySelector('a[href*=Corvalen]')"
                            ".getAttribute('href')})")
    expected = {"lang": language, "title": HEADING[language], "heading": HEADING[language],
                "link": link}
    assert seen == expected, f"the start page shows {seen}"
    if query:  # the program that the link opens speaks the language too
        open_program(browser, base, "Corvalen", link.split("Corvalen", 1)[1])
        assert browser.evaluate("document.documentElement.lang") == language


def failure_in_german(browser, base):
    added = browser.call("Page.addScriptToEvaluateOnNewDocument", {
        "source": "HTMLCanvasElement.prototype.getContext = function () { return null; };"})
    try:
        browser.navigate(f"{base}/programma.html?p=Corvalen")
        text = browser.wait_for("!document.getElementById('caricamento').hidden &&"
                                " document.querySelector('#caricamento p')?.textContent",
                                timeout=10)
    finally:
        browser.call("Page.removeScriptToEvaluateOnNewDocument",
                     {"identifier": added["identifier"]})
    assert text.startswith("Dieser Browser kann das Programm nicht darstellen"), repr(text)
    return repr(text[:50] + "…")


def press_entry(browser, word):
    """A press on the entry of an open menu whose name holds `word`."""
    entry = browser.wait_for(f"""dimostratori.windows.slice(1).flatMap((w) => w.controls || [])
      .filter((c) => c.role === "menuitem" && c.name.includes({word!r})).map((c) => c.id).pop()
      """, timeout=10)
    browser.evaluate(f"dimostratori.module()._demo_page_press({entry})")


def menu_language(browser, base):
    open_program(browser, base, "Corvalen")
    x, y, width, height = browser.evaluate("dimostratori.windows[0].content.place")
    browser.click(x + width * 0.2, y + height * 0.5, button="right")  # the teacher's menu
    browser.wait_for("dimostratori.windows.length === 2", timeout=10)
    press(browser, "ArrowUp", "ArrowUp", 38)  # its last entry, "Lingua"
    press(browser, "ArrowRight", "ArrowRight", 39)  # and the list of languages
    press_entry(browser, "English")
    browser.wait_for("document.documentElement.lang === 'en' && dimostratori.windows[0].controls"
                     ".some((c) => c.name === 'Radius, centimetres')", timeout=10)
    back = browser.evaluate("({keys: document.getElementById('tasti').textContent,"
                            " link: document.querySelector('a[href^=index]')"
                            ".getAttribute('href')})")
    assert back["keys"].startswith(KEYS["en"]) and back["link"] == "index.html?lingua=en", back
    open_program(browser, base, "Corvalen")  # the next visit: the choice is kept
    control(browser, "Radius, centimetres")
    assert browser.evaluate("document.documentElement.lang") == "en"
    open_program(browser, base, "Velmora")  # another program keeps its own
    control(browser, "Peso corpo, chilogrammi")
    return "the page turned English with the program, and Corvalen opens in English again"


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("folder")
    args = parser.parse_args()
    check = Check()
    with served(args.folder) as (base, _):
        # One browser a set of languages, each with a profile of its own.
        browsers = {}
        try:
            def browser_for(languages):
                if languages not in browsers:
                    browsers[languages] = Browser(language=languages)
                return browsers[languages]

            for name, languages, query, program, language, caption in PROGRAM_CASES:
                check.run(name, program_speaks, browser_for(languages), base, query, program,
                          language, caption)
            for name, languages, query, language, link in START_CASES:
                check.run(name, start_page, browser_for(languages), base, query, language, link)
            check.run("an Italian browser gets the pages as they are written", italian_as_written,
                      browser_for("it-IT"), base)
            check.run("a German browser says a failure in German", failure_in_german,
                      browser_for("de-DE"), base)
        finally:
            for browser in browsers.values():
                browser.close()
        with Browser() as browser:
            check.run("a language from the teacher's menu turns the page and is kept",
                      menu_language, browser, base)
    print(f"{check.passed} passed, {check.failed} failed")
    return 1 if check.failed else 0


if __name__ == "__main__":
    sys.exit(main())
