// sw.js: keeps the game's files so that the page opens and plays without a network. While the
// network answers, every file comes from it (so the page, its script and its WebAssembly always
// match) and the copy is refreshed; when it does not, the kept copy is served. The packages
// fetched after the start are kept the same way as they come.
'use strict';
var CACHE = 'pellmark-site';
var FILES = [
  './',
  'index.html',
  'page.js',
  'page.css',
  'manifest.webmanifest',
  'icon.png',
  'pellmark.js',
  'pellmark.wasm',
  'pellmark.data',
  'assets.json',
];

self.addEventListener('install', function (event) {
  event.waitUntil(
    caches
      .open(CACHE)
      .then(function (cache) {
        return cache.addAll(FILES);
      })
      .then(function () {
        return self.skipWaiting();
      })
  );
});

self.addEventListener('activate', function (event) {
  event.waitUntil(self.clients.claim());
});

self.addEventListener('fetch', function (event) {
  if (event.request.method !== 'GET') {
    return;
  }
  event.respondWith(
    caches.open(CACHE).then(function (cache) {
      return fetch(event.request)
        .then(function (response) {
          if (response.ok) {
            cache.put(event.request, response.clone());
          }
          return response;
        })
        .catch(function (error) {
          return cache.match(event.request, { ignoreSearch: true }).then(function (kept) {
            if (kept) {
              return kept;
            }
            throw error;
          });
        });
    })
  );
});
