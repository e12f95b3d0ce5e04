// Registers the service worker that keeps the web edition in the browser's cache, so that after
// the first visit it opens without a network, and asks the server for a new edition on every
// visit. Browsers allow a service worker on https and on localhost only: elsewhere the page
// says nothing of working offline. Once a new edition takes over, the page says so.
"use strict";

(function () {
  const NEW_EDITION = qsTranslate("WebPage", "È pronta una nuova versione: ");
  const RELOAD = qsTranslate("WebPage", "ricarica la pagina");

  // The start page's sentence on working offline, shown once it holds.
  function offlineWorks() {
    const sentence = document.getElementById("senza-rete");
    if (sentence)
      sentence.hidden = false;
  }

  function tellNewEdition() {
    if (document.getElementById("nuova-versione"))
      return;
    const notice = document.createElement("p");
    notice.id = "nuova-versione";
    notice.setAttribute("role", "status");
    const reload = document.createElement("a");
    reload.href = location.href;
    reload.textContent = RELOAD;
    notice.append(NEW_EDITION, reload);
    document.body.append(notice);
  }

  function register() {
    navigator.serviceWorker.register("sw.js", { updateViaCache: "none" })
      .then((registration) => {
        offlineWorks();
        // Offline the check fails, and the cached edition goes on.
        return registration.update();
      })
      .catch(() => {});
  }

  if (!("serviceWorker" in navigator) || !window.isSecureContext)
    return;
  // A page that an edition served already: any worker that takes it over later is a new one.
  if (navigator.serviceWorker.controller)
    navigator.serviceWorker.addEventListener("controllerchange", tellNewEdition);
  // The program page first loads its module, then lets the worker fetch the edition, which the
  // browser then mostly has already.
  if (document.body.classList.contains("program"))
    window.addEventListener("dimostratori-avviato", register, { once: true });
  else
    register();
})();
