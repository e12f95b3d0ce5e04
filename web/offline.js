// Registers the service worker that keeps the web edition in the browser's cache, so that after
// the first visit it opens without a network. Browsers allow it on https and on localhost only.
"use strict";
if ("serviceWorker" in navigator && window.isSecureContext)
  navigator.serviceWorker.register("sw.js").catch(() => {});
