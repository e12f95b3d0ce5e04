// The pages' own texts in the page's language, which the program on the page then speaks too:
// the address's ?lingua=CODE where the edition has that language, else on the program page the
// language last chosen from that program's teacher's menu, else the first of the browser's
// languages that it has ("en-US" is English), else Italian, the language the pages are written
// in. The translations come from lingue.js, which the build makes from the programs' .ts files
// (the context WebPage): each page's element marked data-testo shows its text's translation,
// and the scripts say theirs through qsTranslate("WebPage", italian).
"use strict";

(function () {
  const SOURCE = "it";
  const tables = globalThis.DIMOSTRATORI_LINGUE || {};
  const has = (table, key) => Object.prototype.hasOwnProperty.call(table, key);
  const known = (code) => code === SOURCE || has(tables, code);
  const address = new URLSearchParams(location.search);
  const program = document.body.classList.contains("program") ? address.get("p") : null;
  const rememberedKey = "dimostratori-lingua-" + program;

  // "en-US", "en_US" and "en" all name English.
  function languagePart(tag) {
    return String(tag || "").split(/[-_]/)[0].toLowerCase();
  }

  function remembered() {
    try {
      return program ? localStorage.getItem(rememberedKey) : null;
    } catch (error) { // storage refused (a private window's settings): nothing remembered
      return null;
    }
  }

  function remember(code) {
    try {
      if (program)
        localStorage.setItem(rememberedKey, code);
    } catch (error) {
      // The choice holds for this visit only.
    }
  }

  function browserLanguage() {
    const tags = navigator.languages && navigator.languages.length ? navigator.languages
                                                                     : [navigator.language];
    return tags.map(languagePart).find(known) || SOURCE;
  }

  const asked = address.get("lingua");
  let language = known(asked) ? asked
                 : known(remembered()) ? remembered()
                 : browserLanguage();

  function translate(context, italian) {
    const table = context === "WebPage" && tables[language];
    return table && has(table, italian) ? table[italian] : italian;
  }
  globalThis.qsTranslate = translate;

  // The text an element is marked with: its Italian, its white space run together.
  function italianOf(element) {
    if (!element.dataset.testo)
      element.dataset.testo = element.textContent.replace(/\s+/g, " ").trim();
    return element.dataset.testo;
  }

  // The links between the pages carry a language that the address or the teacher chose, so
  // that the page they lead to speaks it too.
  function carryLanguage() {
    const chosen = language !== browserLanguage() || known(asked);
    for (const link of document.querySelectorAll("a[href]")) {
      const target = new URL(link.getAttribute("href"), location.href);
      if (target.origin !== location.origin || !/\.html$/.test(target.pathname) ||
          (!chosen && !target.searchParams.has("lingua")))
        continue;
      if (chosen)
        target.searchParams.set("lingua", language);
      else
        target.searchParams.delete("lingua");
      link.setAttribute("href", target.pathname.split("/").pop() + target.search);
    }
  }

  // Each marked element in the page's language; one whose text a script has changed since (the
  // loading text that became a failure's) is left as the script made it.
  const shown = new WeakMap();

  function show() {
    document.documentElement.lang = language;
    for (const element of document.querySelectorAll("[data-testo]")) {
      const italian = italianOf(element);
      if (shown.has(element) && element.textContent !== shown.get(element))
        continue;
      const text = translate("WebPage", italian);
      if (element.textContent.replace(/\s+/g, " ").trim() !== text)
        element.textContent = text;
      shown.set(element, element.textContent);
    }
    carryLanguage();
  }

  // The program says which language it speaks once it starts and whenever the teacher's menu
  // changes it: the page follows, and a change is remembered for that program's next visit.
  function programSpeaks(code) {
    if (!known(code) || code === language)
      return;
    language = code;
    remember(code);
    show();
  }

  globalThis.dimostratoriLingua = {
    get code() { return language; },
    programSpeaks: programSpeaks,
  };
  // An Italian page stays exactly as it is written.
  if (language !== SOURCE)
    show();
  else
    carryLanguage();
})();
