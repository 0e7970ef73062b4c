// sw.js: keeps the game's files so that the page opens and plays without a network. Files are
// served from the cache at once and refreshed from the network behind it for the next visit.
'use strict';
var CACHE = 'pellmark-v1';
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
      return cache.match(event.request, { ignoreSearch: true }).then(function (cached) {
        var fresh = fetch(event.request)
          .then(function (response) {
            if (response.ok) {
              cache.put(event.request, response.clone());
            }
            return response;
          })
          .catch(function (e) {
            if (cached) {
              return cached;
            }
            throw e;
          });
        return cached || fresh;
      });
    })
  );
});
