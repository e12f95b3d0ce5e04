// The service worker of the web edition: keeps every file of the edition in the browser's cache
// on the first visit, and serves them from there, so that a lesson goes on without a network.
// The packaging fills in the files with the digests of their contents and the cache's name,
// made of those digests: a new build is a new sw.js, which the browser finds on the next visit
// with a network, and a new cache.
"use strict";

// One copy of the edition on an origin (a folder of the school's server) is one scope; two
// copies side by side (a new version beside the old, a colleague's copy) keep their caches
// apart by the scope in their names.
const PREFIX = "dimostratori " + self.registration.scope + " ";
const CACHE = PREFIX + "@CONTENT_DIGEST@";
// Each file with the digest of its content ("sha256-…").
const FILES = [@FILE_LIST@];

// A file as this build made it. It is asked of the server, never taken from the browser's HTTP
// cache unasked (a plain server dates its files, and the browser takes a month-old one as fresh
// for days); the server may answer that the browser's copy is still good, which saves the
// download the page has just made. A server that judges by dates alone can call a replaced
// file unchanged: what is not this build's content is fetched again past the HTTP cache.
function fetchBuilt([file, integrity]) {
  const checked = (response) => {
    if (!response.ok)
      throw new Error(file + ": " + response.status);
    return response;
  };
  return fetch(new Request(file, { cache: "no-cache", integrity: integrity })).then(checked)
    .catch(() => fetch(new Request(file, { cache: "reload", integrity: integrity })).then(checked))
    .then((response) => [file, response]);
}

// The whole edition or nothing: a copy half deployed fails, and the next visit tries again.
self.addEventListener("install", (event) => {
  event.waitUntil(Promise.all(FILES.map(fetchBuilt))
    .then((fetched) => caches.open(CACHE).then((cache) =>
      Promise.all(fetched.map(([file, response]) => cache.put(file, response)))))
    .then(() => self.skipWaiting())
    .catch((error) => caches.delete(CACHE).then(() => { throw error; })));
});

// A cache of this copy's own: named with its scope, or, as the editions before named theirs,
// "dimostratori-…" and holding this scope's start page.
function ownCache(name) {
  if (name.startsWith(PREFIX))
    return Promise.resolve(true);
  if (!name.startsWith("dimostratori-"))
    return Promise.resolve(false);
  return caches.open(name).then((cache) => cache.match(self.registration.scope))
    .then((hit) => hit !== undefined);
}

// This copy's older caches go once this one is in charge; other copies' stay.
self.addEventListener("activate", (event) => {
  event.waitUntil(caches.keys()
    .then((names) => Promise.all(names.filter((name) => name !== CACHE).map((name) =>
      ownCache(name).then((own) => own && caches.delete(name)))))
    .then(() => self.clients.claim()));
});

// From the cache first (the page's ?p= left aside), from the network for anything else.
self.addEventListener("fetch", (event) => {
  if (event.request.method !== "GET")
    return;
  event.respondWith(caches.match(event.request, { cacheName: CACHE, ignoreSearch: true })
    .then((hit) => hit || fetch(event.request)));
});
