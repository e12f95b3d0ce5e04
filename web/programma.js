// The program page: loads the one module that hosts the three demonstrators with the program
// that ?p= names, keeps the canvas the size of the page, keeps the browser's own zoom and
// search off the keys the program uses, and mirrors the windows in HTML for a screen reader.
"use strict";

(function () {
  const programs = ["Corvalen", "Velmora", "Quimbrel"];
  const asked = new URLSearchParams(location.search).get("p");
  const program = programs.includes(asked) ? asked : programs[0];
  document.title = program;

  const canvas = document.getElementById("schermo");
  const status = document.getElementById("caricamento");
  const mirror = document.getElementById("specchio");
  const live = document.getElementById("annunci");

  // What the page saw, with the time in ms since the page began: the tests read it.
  const page = {
    program: program,
    windows: [],
    announcements: [],
    firstFrame: undefined,
    // The module, once it runs: its demo_page_* functions act on the mirrored controls.
    module() {
      return qtLoader && qtLoader.module();
    },
    // The windows as the module describes them (see the module's page mirror).
    mirror(windows) {
      page.windows = windows;
      renderMirror(windows);
    },
    // One sentence a screen reader says once: the result of a run, a pick.
    announce(text) {
      page.announcements.push({ time: performance.now(), text: text });
      // The same sentence twice in a row is said again: the region changes in between.
      live.textContent = "";
      setTimeout(() => { live.textContent = text; }, 50);
    },
  };
  globalThis.dimostratori = page;

  // The keys of the program that a browser would otherwise take for its zoom, search, saving
  // or page menu; the program still receives them.
  const ctrlKeys = new Set(["+", "=", "-", "0", "g", "e", "s", "x"]);
  window.addEventListener("keydown", (event) => {
    const key = event.key.toLowerCase();
    const ctrl = event.ctrlKey && !event.altKey && !event.metaKey;
    if ((ctrl && ctrlKeys.has(key)) || key === "f2" || (event.shiftKey && key === "f10") ||
        key === "contextmenu")
      event.preventDefault();
  }, true);
  // Ctrl with the wheel zooms the program's window, not the page.
  window.addEventListener("wheel", (event) => {
    if (event.ctrlKey)
      event.preventDefault();
  }, { passive: false, capture: true });

  function element(tag, attributes, text) {
    const e = document.createElement(tag);
    for (const [name, value] of Object.entries(attributes || {}))
      e.setAttribute(name, value);
    if (text !== undefined)
      e.textContent = text;
    return e;
  }

  function call(name, ...args) {
    const module = qtLoader && qtLoader.module();
    if (module && module["_" + name])
      module["_" + name](...args);
  }

  function controlElement(c) {
    const label = c.name || c.role;
    let e;
    if (c.role === "button") {
      e = element("button", { type: "button" }, label);
      e.addEventListener("click", () => call("demo_page_press", c.id));
    } else if (c.role === "radio" || c.role === "checkbox") {
      e = element("label");
      const box = element("input", { type: c.role });
      box.checked = !!c.checked;
      box.addEventListener("click", () => call("demo_page_press", c.id));
      e.append(box, " " + label);
      box.disabled = !c.enabled;
      return e;
    } else if (c.role === "combobox") {
      e = element("label", {}, label + " ");
      const list = element("select");
      (c.entries || []).forEach((entry, i) => {
        const option = element("option", { value: String(i) }, entry);
        option.selected = entry === c.value;
        list.append(option);
      });
      list.disabled = !c.enabled;
      list.addEventListener("change", () => call("demo_page_choose", c.id, Number(list.value)));
      e.append(list);
      return e;
    } else {
      e = element("label", {}, label + " ");
      const box = element("input", { type: "text", value: c.value || "" });
      box.readOnly = !!c.readOnly;
      box.disabled = !c.enabled;
      box.addEventListener("change", () => {
        const module = qtLoader && qtLoader.module();
        if (module)
          module.ccall("demo_page_type", null, ["number", "string"], [c.id, box.value]);
      });
      e.append(box);
      return e;
    }
    e.disabled = !c.enabled;
    return e;
  }

  // The mirror is rebuilt when what it shows changes, except while the user is in it: then
  // only the values follow, so that the screen reader's place and focus stay where they are.
  function renderMirror(windows) {
    const focusInside = mirror.contains(document.activeElement);
    const shape = JSON.stringify(windows.map((w) => [w.title,
      (w.controls || []).map((c) => [c.id, c.role, c.name, c.enabled, c.checked, c.entries])]));
    if (focusInside && mirror.dataset.shape === shape) {
      for (const w of windows)
        for (const c of w.controls || []) {
          const box = mirror.querySelector(`[data-id="${c.id}"] input[type=text]`);
          if (box && box !== document.activeElement)
            box.value = c.value || "";
        }
      return;
    }
    mirror.dataset.shape = shape;
    mirror.replaceChildren();
    for (const w of windows) {
      const group = element("section", { "aria-label": w.title || program });
      group.append(element("h2", {}, w.title || program));
      const list = element("ul");
      for (const c of w.controls || []) {
        const item = element("li", { "data-id": String(c.id) });
        item.append(controlElement(c));
        list.append(item);
      }
      group.append(list);
      mirror.append(group);
    }
  }

  function fitCanvas() {
    if (qtLoader && qtLoader.module())
      qtLoader.resizeCanvasElement(canvas);
  }
  window.addEventListener("resize", fitCanvas);
  window.addEventListener("orientationchange", fitCanvas);

  // The browser's language gives the decimal separator, as the desktop's regional settings do.
  const language = (navigator.language || "it-IT").replace("-", "_");
  const qtLoader = QtLoader({
    canvasElements: [canvas],
    environment: { DEMO_PROGRAM: program, LANG: language + ".UTF-8" },
    stdoutEnabled: true,
    stderrEnabled: true,
    showLoader(loaderStatus) {
      status.textContent = loaderStatus === "Compiling" ? "Preparazione del programma…"
                                                         : "Caricamento del programma…";
      status.hidden = false;
    },
    showError(errorText) {
      status.textContent = "Il programma non si è potuto avviare: " + errorText;
      status.hidden = false;
    },
    showExit() {
      status.textContent = "Il programma è stato chiuso. Ricarica la pagina per riaprirlo.";
      status.hidden = false;
    },
    showCanvas() {
      status.hidden = true;
      requestAnimationFrame(() => { page.firstFrame = performance.now(); fitCanvas(); });
      return canvas;
    },
  });
  qtLoader.loadEmscriptenModule("Dimostratori");
})();
