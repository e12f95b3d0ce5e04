// The service worker of the web edition: keeps every file of the edition in the browser's cache
// on the first visit, and serves them from there, so that a lesson goes on without a network.
// The packaging fills in the list of files and the cache's name (which changes with any file).
"use strict";

const CACHE = "@CACHE_NAME@";
const FILES = [@FILE_LIST@];

self.addEventListener("install", (event) => {
  event.waitUntil(caches.open(CACHE).then((cache) => cache.addAll(FILES))
                    .then(() => self.skipWaiting()));
});

// An older edition's cache goes once this one is in charge.
self.addEventListener("activate", (event) => {
  event.waitUntil(caches.keys()
    .then((names) => Promise.all(names.filter((name) => name.startsWith("dimostratori-") &&
                                                        name !== CACHE)
                                      .map((name) => caches.delete(name))))
    .then(() => self.clients.claim()));
});

// From the cache first (the page's ?p= left aside), from the network for anything else.
self.addEventListener("fetch", (event) => {
  if (event.request.method !== "GET")
    return;
  event.respondWith(caches.open(CACHE)
    .then((cache) => cache.match(event.request, { ignoreSearch: true }))
    .then((hit) => hit || fetch(event.request)));
});
