// sw.js: keeps one build of the game so that the page opens and plays without a network, and
// never serves two builds at once. Every file but the page and this worker has its content's
// hash in its name: those come from the build's cache first and never change. The page comes
// from the network when it answers within a moment, else from the cache. A new build's worker
// fills a cache of its own (taking the files it shares with the build before from that one's
// cache, not from the network) and takes over only once the cache holds every file the page
// starts with; the caches of earlier builds are then deleted. The packages fetched after the
// start are kept in the build's cache as they come.
'use strict';
var BUILD = null; // filled in by publish-web-site.py
var CACHE = 'pellmark-' + BUILD;
// How long the page may take from the network before the kept copy is shown.
var PAGE_TIMEOUT_MS = 1500;

var scope = new URL(self.registration ? self.registration.scope : self.location.href);
function local(path) {
  return new URL(path, scope).href;
}
var HASHED = {};
CORE.concat(LATER).forEach(function (name) {
  if (name !== './') {
    HASHED[local(name)] = true;
  }
});
var PAGES = {};
PAGES[local('./')] = true;
PAGES[local('index.html')] = true;

// The file from an earlier build's cache when one holds it (its name says its bytes are the
// same), else from the network.
function fromEarlierOrNetwork(url) {
  return caches.match(url).then(function (kept) {
    return kept || fetch(url);
  });
}

self.addEventListener('install', function (event) {
  event.waitUntil(
    caches
      .open(CACHE)
      .then(function (cache) {
        var core = CORE.map(function (name) {
          var url = local(name);
          var get = PAGES[url] ? fetch(url, { cache: 'no-cache' }) : fromEarlierOrNetwork(url);
          return get.then(function (response) {
            if (!response.ok) {
              throw new Error(name + ': HTTP ' + response.status);
            }
            return cache.put(url, response);
          });
        });
        // The packages an earlier build kept that this one has too: its offline copy stays whole.
        var carried = LATER.map(function (name) {
          var url = local(name);
          return caches.match(url).then(function (kept) {
            return kept ? cache.put(url, kept) : null;
          });
        });
        return Promise.all(core.concat(carried));
      })
      .then(function () {
        return self.skipWaiting();
      })
      .catch(function (err) {
        // Not complete: this build is not taken into use, the one before stays.
        return caches.delete(CACHE).then(function () {
          throw err;
        });
      })
  );
});

self.addEventListener('activate', function (event) {
  event.waitUntil(
    caches
      .keys()
      .then(function (names) {
        return Promise.all(
          names
            .filter(function (name) {
              return name.indexOf('pellmark-') === 0 && name !== CACHE;
            })
            .map(function (name) {
              return caches.delete(name);
            })
        );
      })
      .then(function () {
        return self.clients.claim();
      })
  );
});

// The network's page within PAGE_TIMEOUT_MS, else the kept one; the network's when none is kept.
// Only a page of this build is kept: another build's names the files of its own cache.
function page(request) {
  return caches.open(CACHE).then(function (cache) {
    var network = fetch(request, { cache: 'no-cache' }).then(function (response) {
      if (!response.ok) {
        return response;
      }
      return response
        .clone()
        .text()
        .then(function (text) {
          if (text.indexOf('"id":"' + BUILD + '"') < 0) {
            return response;
          }
          return cache.match(local('./')).then(function (kept) {
            return (kept ? kept.text() : Promise.resolve(null)).then(function (keptText) {
              if (keptText !== text) {
                return cache.put(local('./'), response.clone()).then(function () {
                  return response;
                });
              }
              return response;
            });
          });
        });
    });
    var timeout = new Promise(function (resolve) {
      setTimeout(resolve, PAGE_TIMEOUT_MS);
    });
    var kept = cache.match(local('./'));
    return Promise.race([network, timeout.then(function () {
      return kept;
    })]).then(function (first) {
      if (first) {
        return first;
      }
      // No page kept yet: wait for the network after all.
      return network;
    }, function () {
      return kept.then(function (copy) {
        return copy || network;
      });
    });
  });
}

// A hashed file: the kept copy; else the network's, kept when it belongs to this build.
function hashed(request) {
  return caches.open(CACHE).then(function (cache) {
    return cache.match(request.url).then(function (kept) {
      if (kept) {
        return kept;
      }
      return fetch(request).then(function (response) {
        if (response.ok && response.status === 200 && HASHED[request.url]) {
          return cache.put(request.url, response.clone()).then(function () {
            return response;
          });
        }
        return response;
      });
    });
  });
}

self.addEventListener('fetch', function (event) {
  var request = event.request;
  if (request.method !== 'GET') {
    return;
  }
  var url = request.url.split('?')[0].split('#')[0];
  if (PAGES[url] || request.mode === 'navigate') {
    event.respondWith(page(request));
  } else if (HASHED[url]) {
    event.respondWith(hashed(request));
  }
  // Anything else (another build's file asked by an old tab) goes to the network as it is.
});
