// page.js: the page around the game: the build's file names, the download's progress, the wait
// for files fetched later, the back button, sound on the first touch, saving when the page is
// hidden, the service worker and the background download for offline play (once the main menu
// is up), and the move to a newer build.
(function () {
  'use strict';
  var loading = document.getElementById('loading');
  var label = document.getElementById('loading-label');
  var fill = document.getElementById('loading-fill');

  function fail(text) {
    loading.style.display = '';
    loading.className = 'failed';
    label.textContent = text;
  }

  // The names this build gave its files (publish-web-site.py); none when the page is served
  // straight from the build's folder.
  var build = window.pellmarkBuild || { id: '', files: {} };

  window.Module = {
    canvas: document.getElementById('canvas'),
    locateFile: function (file, prefix) {
      return (prefix || '') + (build.files[file] || file);
    },
    // The module reports "Downloading data... (done/total)" while it fetches its files.
    setStatus: function (text) {
      var m = /\((\d+(?:\.\d+)?)\/(\d+(?:\.\d+)?)\)/.exec(text || '');
      if (m) {
        fill.style.width = Math.round((100 * Number(m[1])) / Number(m[2])) + '%';
      }
    },
    print: function (text) {
      console.log(text);
    },
    printErr: function (text) {
      console.warn(text);
    },
    onAbort: function (what) {
      fail('The game stopped: ' + what);
    },
    onPellmarkStarted: function () {
      loading.style.display = 'none';
      watchHistory();
      // Nothing shares the network with the first screens and their pictures: the service
      // worker (whose first copies of the game's files come from the browser's cache, but whose
      // icons do not), the songs and the download for offline play start once the main menu is
      // up. The whole game is then fetched in the background, one package at a time, the start
      // package again from the browser's cache into the worker's; "?prefetch=off" fetches each
      // only when first needed.
      whenMenuReady(function () {
        registerWorker();
        Module.pellmarkAssets.menuReady();
        if (new URLSearchParams(location.search).get('prefetch') !== 'off') {
          whenWorkerKeeps(function () {
            Module.pellmarkAssets.prefetch();
          });
        }
      });
    },
    // A file of this build is gone from the server: a newer build replaced it. The game stores
    // what the player would lose and the page loads the new build, once per build (a server
    // that lost a file of its current build gets the wait for the network instead).
    onPellmarkOutdated: function (file) {
      var key = 'pellmark-reloaded-' + build.id;
      try {
        if (sessionStorage.getItem(key)) {
          return;
        }
        sessionStorage.setItem(key, '1');
      } catch (e) {
        return;
      }
      console.warn('pellmark: "' + file + '" is gone, a newer build replaced this one: reloading');
      if (Module.pellmarkHidden) {
        Module.pellmarkHidden();
      }
      var waited = 0;
      (function reloadWhenSaved() {
        var saves = Module.pellmarkSaves;
        if ((saves && !saves.settled()) && waited < 5000) {
          waited += 100;
          setTimeout(reloadWhenSaved, 100);
          return;
        }
        location.reload();
      })();
    },
    // The game waits for files that are being fetched: a moving bar over the game until then.
    onPellmarkWaiting: function (now) {
      if (loading.className === 'failed') {
        return;
      }
      loading.className = now ? 'waiting' : '';
      loading.style.display = now ? '' : 'none';
      label.textContent = 'Loading…';
    },
    // A fetch the game waits for failed; it is tried again every few seconds.
    onPellmarkFetchFailed: function () {
      if (loading.className === 'waiting') {
        label.textContent = 'Waiting for the network…';
      }
    },
    // What a notch, rounded corners or the system's bars cover along each edge of the page, in
    // the page's pixels: [left, top, right, bottom]. The game keeps its play area clear of them.
    pellmarkSafeInsets: function () {
      var probe = document.createElement('div');
      probe.className = 'safe-area-probe';
      document.body.appendChild(probe);
      var style = getComputedStyle(probe);
      var insets = [style.paddingLeft, style.paddingTop, style.paddingRight, style.paddingBottom].map(
        function (v) {
          return parseFloat(v) || 0;
        }
      );
      document.body.removeChild(probe);
      return insets;
    },
    onPellmarkQuit: function () {
      leaving = true;
      history.go(-2);
    },
  };
  window.addEventListener('error', function (e) {
    if (!window.pellmarkState) {
      fail('The game could not start: ' + e.message);
    }
  });

  // The back button or gesture is the game's back key: one entry of the page's history stands
  // for the game, and each back that leaves it is given to the game and the entry put back.
  var leaving = false;
  function watchHistory() {
    history.replaceState({ pellmark: 'page' }, '');
    history.pushState({ pellmark: 'game' }, '');
    window.addEventListener('popstate', function () {
      if (leaving) {
        return;
      }
      history.pushState({ pellmark: 'game' }, '');
      Module.pellmarkBack();
    });
  }

  // Browsers start sound only after a touch; the first one resumes the sound device.
  function resumeAudio() {
    var sdl = Module.SDL2;
    if (sdl && sdl.audioContext && sdl.audioContext.state === 'suspended') {
      sdl.audioContext.resume();
    }
  }
  ['touchstart', 'touchend', 'pointerdown', 'keydown'].forEach(function (type) {
    window.addEventListener(type, resumeAudio, { capture: true, passive: true });
  });
  // No page scrolling, zooming or pull-to-refresh from touches on the game.
  document.addEventListener(
    'touchmove',
    function (e) {
      e.preventDefault();
    },
    { passive: false }
  );

  // A hidden page may never come back: the game saves a half-done level and the saves are
  // stored. pagehide follows visibilitychange when the page is left.
  function hidden() {
    if (Module.pellmarkHidden) {
      Module.pellmarkHidden();
    }
  }
  document.addEventListener('visibilitychange', function () {
    if (document.visibilityState === 'hidden') {
      hidden();
    }
  });
  window.addEventListener('pagehide', hidden);

  // Runs `then` once the game's main menu (or a level, for a start that goes straight on) is up
  // and waits for nothing.
  function whenMenuReady(then) {
    var timer = setInterval(function () {
      var s;
      try {
        s = JSON.parse(window.pellmarkState());
      } catch (e) {
        return;
      }
      if ((s.window === 'MainMenu' || s.scene === 'GameScene') && s.loading === 0) {
        clearInterval(timer);
        then();
      }
    }, 250);
  }

  // Runs `then` once the service worker sees the page's fetches (at once on a later visit);
  // never when the page has no service worker, which would keep nothing.
  function whenWorkerKeeps(then) {
    if (!('serviceWorker' in navigator) || location.protocol === 'file:') {
      return;
    }
    if (navigator.serviceWorker.controller) {
      then();
      return;
    }
    navigator.serviceWorker.addEventListener('controllerchange', function changed() {
      navigator.serviceWorker.removeEventListener('controllerchange', changed);
      then();
    });
  }

  // Registered once the main menu is up: the worker's first copies of the game's files then come
  // from the browser's cache instead of a second download beside the first.
  function registerWorker() {
    if ('serviceWorker' in navigator && location.protocol !== 'file:') {
      // Asked at every start whether a newer build is there, which the worker then installs.
      navigator.serviceWorker
        .register('sw.js')
        .then(function (registration) {
          // A moment after the registration, which may still be settling the worker it found.
          setTimeout(function () {
            registration.update().catch(function () {});
          }, 2000);
        })
        .catch(function (e) {
          console.warn('pellmark: no offline play: ' + e);
        });
    }
  }
})();
