// pre.js: the game module's side of the page: saves kept in the browser's database, and the
// entry points that page.js calls once the game runs.

// The save directory is loaded from the database before the game starts. Without a database
// (none in this browser, site data blocked, opening refused) the game starts all the same, its
// saves in the page's memory only, and the player is told (pellmarkStorage).
Module.preRun = Module.preRun || [];
Module.preRun.push(function () {
  FS.mkdir('/save');
  var storage = Module.pellmarkStorage;
  if (!storage.databaseThere()) {
    storage.unavailable('this browser offers no IndexedDB');
    return;
  }
  try {
    FS.mount(IDBFS, {}, '/save');
  } catch (e) {
    storage.unavailable('the saves cannot be mounted: ' + e);
    return;
  }
  addRunDependency('pellmark-saves');
  try {
    FS.syncfs(true, function (err) {
      if (err) {
        console.error('pellmark: cannot load the saves: ' + err);
        storage.unavailable('the saves cannot be loaded: ' + err);
      }
      removeRunDependency('pellmark-saves');
    });
  } catch (e) {
    storage.unavailable('the saves cannot be loaded: ' + e);
    removeRunDependency('pellmark-saves');
  }
});

// Copies of the save directory into the database, one at a time: a request made during a copy
// runs once more after it, so the last copy holds the files as the last request left them. A
// copy that fails is tried again, sooner at first and then every half minute, and the player is
// told while the saves are not in the database.
Module.pellmarkSaves = {
  busy: false,
  again: false,
  copies: 0,
  retryMs: 0,
  retryTimer: null,
  request: function () {
    var saves = Module.pellmarkSaves;
    var storage = Module.pellmarkStorage;
    if (storage.state === 'unavailable') {
      return;
    }
    if (saves.busy) {
      saves.again = true;
      return;
    }
    if (saves.retryTimer !== null) {
      clearTimeout(saves.retryTimer);
      saves.retryTimer = null;
    }
    saves.busy = true;
    var copied = function (err) {
      saves.busy = false;
      saves.copies++;
      if (err) {
        console.error('pellmark: cannot store the saves: ' + err);
        storage.failing('the saves cannot be stored: ' + err);
        saves.retryMs = Math.min(saves.retryMs ? saves.retryMs * 2 : 1000, 30000);
        saves.retryTimer = setTimeout(function () {
          saves.retryTimer = null;
          saves.request();
        }, saves.retryMs);
      } else {
        saves.retryMs = 0;
        storage.stored();
      }
      if (saves.again) {
        saves.again = false;
        saves.request();
      }
    };
    try {
      FS.syncfs(false, copied);
    } catch (e) {
      copied(e);
    }
  },
  // True when every request so far has been copied.
  settled: function () {
    return !Module.pellmarkSaves.busy && !Module.pellmarkSaves.again;
  },
};

// Whether the browser keeps the saves: 'kept', 'failing' (the last copy failed and is tried
// again) or 'unavailable' (no database this visit). While they are not kept the game's `state`
// says its progress is unsaved and the page shows a small notice. Once a level is solved, or
// when the game runs installed, the browser is asked to keep the site's data for good.
Module.pellmarkStorage = {
  state: 'kept',
  reason: '',
  persistAsked: false,
  databaseThere: function () {
    try {
      return typeof indexedDB !== 'undefined' && indexedDB !== null;
    } catch (e) {
      return false; // site data blocked: even looking at the database throws
    }
  },
  kept: function () {
    return Module.pellmarkStorage.state === 'kept';
  },
  unavailable: function (reason) {
    Module.pellmarkStorage.change('unavailable', reason);
  },
  failing: function (reason) {
    if (Module.pellmarkStorage.state !== 'unavailable') {
      Module.pellmarkStorage.change('failing', reason);
    }
  },
  stored: function () {
    var storage = Module.pellmarkStorage;
    if (storage.state === 'failing') {
      storage.change('kept', '');
    }
    if (storage.kept() && !storage.persistAsked && storage.levelSolved()) {
      storage.askToPersist();
    }
  },
  change: function (state, reason) {
    var storage = Module.pellmarkStorage;
    if (storage.state !== state) {
      console.warn('pellmark: saves ' + state + (reason ? ': ' + reason : ''));
    }
    storage.state = state;
    storage.reason = reason;
    storage.showNotice();
  },
  // The notice sits at the top of the page, over the game, and takes no touches.
  showNotice: function () {
    if (typeof document === 'undefined' || !document.body) {
      return;
    }
    var notice = document.getElementById('storage-notice');
    if (!notice) {
      notice = document.createElement('div');
      notice.id = 'storage-notice';
      notice.setAttribute('role', 'status');
      notice.textContent = 'Progress cannot be kept in this browser.';
      document.body.appendChild(notice);
    }
    notice.hidden = Module.pellmarkStorage.kept();
  },
  levelSolved: function () {
    if (typeof window === 'undefined' || !window.pellmarkState) {
      return false;
    }
    try {
      var progress = JSON.parse(window.pellmarkState()).progress;
      return !!progress && progress.levels.indexOf('RESOLVED') >= 0;
    } catch (e) {
      return false;
    }
  },
  installed: function () {
    return typeof matchMedia !== 'undefined' && matchMedia('(display-mode: standalone)').matches;
  },
  askToPersist: function () {
    var storage = Module.pellmarkStorage;
    storage.persistAsked = true;
    if (typeof navigator === 'undefined' || !navigator.storage || !navigator.storage.persist) {
      return;
    }
    navigator.storage
      .persist()
      .then(function (granted) {
        console.log('pellmark: lasting storage ' + (granted ? 'granted' : 'not granted'));
      })
      .catch(function (e) {
        console.warn('pellmark: lasting storage not asked: ' + e);
      });
  },
  // Once the game runs: the notice if the saves are not kept, the request for lasting storage
  // if the game runs installed or is installed now.
  started: function () {
    var storage = Module.pellmarkStorage;
    storage.showNotice();
    if (storage.installed() || storage.levelSolved()) {
      storage.askToPersist();
    }
    if (typeof window !== 'undefined') {
      window.addEventListener('appinstalled', function () {
        if (!storage.persistAsked) {
          storage.askToPersist();
        }
      });
    }
  },
};

// Called by the game with the address of its main loop once the first scene has started.
Module.pellmarkStarted = function (loop) {
  window.pellmarkState = function () {
    return UTF8ToString(Module._pellmark_state(loop));
  };
  Module.pellmarkBack = function () {
    Module._pellmark_back(loop);
  };
  Module.pellmarkHidden = function () {
    Module._pellmark_page_hidden(loop);
  };
  Module.pellmarkStorage.started();
  if (Module.onPellmarkStarted) {
    Module.onPellmarkStarted();
  }
};

// Called by the game when it asks to quit (the back key on the main menu).
Module.pellmarkQuit = function () {
  if (Module.onPellmarkQuit) {
    Module.onPellmarkQuit();
  }
};

// The game's files that come after the start: assets.json lists the packages the page fetches
// when the game first needs one of their files (or in the background, see prefetch), and the
// files in each. Until then a 1x picture's file holds only the bytes that tell its size, and a
// picture of a denser set is an empty file (the set's manifest tells its size). Only the packages
// of the picture set that the game chose at its start, and those every set uses, are fetched.
// A package fetched in the background while the service worker keeps what the page fetches is
// only kept there (Cache Storage): its files come into the page's memory when the game needs them.
Module.pellmarkAssets = {
  // The largest start package a first visit waits for before the splash (bytes, uncompressed):
  // the 1.5x and 2.25x ones (0.36 and 0.68 MB) come in a second or two on a phone's network, the
  // 3x one (1.07 MB) would hold the main menu back by about five. A larger one comes first in the
  // background download, so the next start shows the set's own pictures.
  firstVisitStartLimit: 750000,
  // name: { package, size, set, start, files, state: 'missing' | 'fetching' | 'there' | 'failed',
  //         cached: kept by the service worker without being written }
  groups: {},
  owner: {}, // the path of every file still missing: the name of its group
  beforeScene: {}, // by scene: the groups a switch to it waits for
  set: '', // the folder of the picture set in use ('' for the 1x tree)
  isWaiting: false,
  // Until the main menu is up (page.js says so with menuReady) the songs are not fetched: the
  // first screens have the network to themselves, and a song joins its scene when it comes.
  beforeMenu: true,
  // The download for offline play: what is left of it, and the fetch under way.
  // current: the package under way, coming: its bytes' promise, keeps: whether the worker does.
  background: { queue: [], busy: false, controller: null, current: null, coming: null, keeps: false },
  // The game's side: true when the file is there; otherwise its package is fetched.
  there: function (file) {
    var assets = Module.pellmarkAssets;
    var group = assets.owner[file];
    if (group === undefined) {
      return true;
    }
    if (!assets.beforeMenu || assets.groups[group].set !== null) {
      assets.fetch(group);
    }
    return false;
  },
  // The main menu is up and waits for nothing.
  menuReady: function () {
    Module.pellmarkAssets.beforeMenu = false;
    Module.pellmarkAssets.pump();
  },
  // True when the file is there; fetches nothing.
  has: function (file) {
    return Module.pellmarkAssets.owner[file] === undefined;
  },
  // The file's package is fetched next in the background, after what the game waits for (the
  // song after the one playing), unless the connection saves data.
  soon: function (file) {
    var assets = Module.pellmarkAssets;
    var name = assets.owner[file];
    if (name === undefined || assets.savesData()) {
      return;
    }
    var queue = assets.background.queue;
    if (queue.indexOf(name) >= 0) {
      queue.splice(queue.indexOf(name), 1);
    }
    queue.unshift(name);
    assets.pump();
  },
  // True when every group of the set in use that a switch to the scene waits for is there;
  // fetches the others.
  switchReady: function (scene) {
    var assets = Module.pellmarkAssets;
    var ready = true;
    (assets.beforeScene[scene] || []).filter(assets.needed).forEach(function (name) {
      if (assets.groups[name].state !== 'there') {
        assets.fetch(name);
        ready = false;
      }
    });
    return ready;
  },
  // The game starts or stops waiting for files: the background download gives way meanwhile.
  waiting: function (now) {
    var assets = Module.pellmarkAssets;
    assets.isWaiting = now;
    // Dropped unless it brings what the game now waits for.
    var bg = assets.background;
    if (now && bg.controller && assets.groups[bg.current].state !== 'fetching') {
      bg.controller.abort();
    }
    if (!now) {
      assets.pump();
    }
    if (Module.onPellmarkWaiting) {
      Module.onPellmarkWaiting(now);
    }
  },
  load: function (index) {
    var assets = Module.pellmarkAssets;
    Object.keys(index.groups).forEach(function (name) {
      var group = index.groups[name];
      group.state = 'missing';
      assets.groups[name] = group;
      group.files.forEach(function (file) {
        assets.owner['/assets/' + file.path] = name;
      });
    });
    assets.beforeScene = index.beforeScene || {};
  },
  // True when the group belongs to the picture set in use or to every set.
  needed: function (name) {
    var group = Module.pellmarkAssets.groups[name];
    return group.set === null || group.set === undefined || group.set === Module.pellmarkAssets.set;
  },
  // The game tells which picture set it chose, once, before it loads a picture: each picture of
  // the set that is not there yet gets an empty file, which the game takes for the set's picture
  // (its size is in the set's manifest) and asks for when it draws it. The set's start package,
  // unless the browser kept it from an earlier visit, is fetched at once when it is no larger than
  // firstVisitStartLimit: the splash waits for it and shows at the screen's own density from the
  // first visit on.
  // The files every set uses (the songs) get empty files too, so that the game finds them and
  // asks for them when it plays them.
  useSet: function (folder) {
    var assets = Module.pellmarkAssets;
    assets.set = folder;
    Object.keys(assets.groups).forEach(function (name) {
      var group = assets.groups[name];
      var shared = group.set === null;
      if (!shared && group.set !== folder) {
        return;
      }
      if (group.start && group.state !== 'there') {
        // Too large to wait for on a first visit: this run draws the splash and the menu from
        // the 1x pictures, and the package comes first in the background download.
        if (group.size > assets.firstVisitStartLimit) {
          return;
        }
        assets.fetch(name);
      }
      // A 1x picture keeps the first bytes the first download left in its file.
      if (!shared && !folder) {
        return;
      }
      group.files.forEach(function (file) {
        var path = '/assets/' + file.path;
        if (assets.owner[path] !== undefined) {
          FS.mkdirTree(path.slice(0, path.lastIndexOf('/')));
          FS.writeFile(path, new Uint8Array(0));
        }
      });
    });
  },
  // Throws when a package does not hold the bytes the list says.
  checkSize: function (group, buffer) {
    if (buffer.byteLength !== group.size) {
      throw new Error(buffer.byteLength + ' bytes, ' + group.size + ' expected');
    }
  },
  // Writes a package's files; throws when it does not hold the bytes the list says.
  // The file that stood in for each picture until then is kept, for release.
  write: function (group, buffer) {
    var assets = Module.pellmarkAssets;
    assets.checkSize(group, buffer);
    var bytes = new Uint8Array(buffer);
    group.standIns = {};
    group.files.forEach(function (file) {
      var path = '/assets/' + file.path;
      var before = FS.analyzePath(path);
      group.standIns[path] = before.exists ? FS.readFile(path) : null;
      // Only 1x pictures leave a file in the first download; a song's folder may not be there.
      FS.mkdirTree(path.slice(0, path.lastIndexOf('/')));
      FS.writeFile(path, bytes.subarray(file.start, file.end));
      delete assets.owner[path];
    });
    group.state = 'there';
  },
  // Takes a package's files out of the page's memory, leaving what stood in for them before,
  // when the service worker keeps the package: the game asks for them again when it draws them.
  release: function (name) {
    var assets = Module.pellmarkAssets;
    var group = assets.groups[name];
    if (group.state !== 'there' || !group.kept || !group.standIns) {
      return false;
    }
    group.files.forEach(function (file) {
      var path = '/assets/' + file.path;
      var standIn = group.standIns[path];
      if (standIn) {
        FS.writeFile(path, standIn);
      } else {
        FS.unlink(path);
      }
      assets.owner[path] = name;
    });
    group.standIns = null;
    group.state = 'missing';
    group.cached = true;
    return true;
  },
  // The game switches scenes: the pictures of levels (their paintings and pieces, and their
  // pictures in the levels window) leave the page's memory; the next scene asks for those it
  // draws.
  sceneSwitched: function () {
    var assets = Module.pellmarkAssets;
    Object.keys(assets.groups).forEach(function (name) {
      if (/(^|\/)(Images|LevelsPictures)\//.test(name)) {
        assets.release(name);
      }
    });
  },
  // Before the start: the start packages that the browser keeps from an earlier visit are
  // written, so that the splash and the main menu show the set's own pictures without a wait.
  // Resolves when every one was tried; one that is not kept, or not whole, is left out, and the
  // set's own is fetched once the game has chosen its set (useSet).
  writeKeptStarts: function () {
    var assets = Module.pellmarkAssets;
    if (typeof caches === 'undefined') {
      return Promise.resolve();
    }
    return Promise.all(
      Object.keys(assets.groups)
        .filter(function (name) {
          return assets.groups[name].start;
        })
        .map(function (name) {
          var group = assets.groups[name];
          return caches
            .match(group.package, { ignoreSearch: true })
            .then(function (kept) {
              return kept ? kept.arrayBuffer() : null;
            })
            .then(function (buffer) {
              if (buffer) {
                assets.write(group, buffer);
              }
            })
            .catch(function (err) {
              console.warn('pellmark: the kept "' + group.package + '" is not used: ' + err);
            });
        })
    );
  },
  // The package's bytes; a file missing from the server (a newer build replaced this one) is
  // reported to the page, which reloads into the new build.
  download: function (group, options) {
    return fetch(group.package, options).then(function (response) {
      if (response.status === 404 && Module.onPellmarkOutdated) {
        Module.onPellmarkOutdated(group.package);
      }
      if (!response.ok) {
        throw new Error('HTTP ' + response.status);
      }
      return response.arrayBuffer();
    });
  },
  // Fetches a group's package once and writes its files; a failed fetch is tried again when
  // the game next asks, a few seconds later at the earliest. Resolves when the group is there.
  fetch: function (name) {
    var assets = Module.pellmarkAssets;
    var group = assets.groups[name];
    if (group.state === 'there' || group.state === 'fetching') {
      return group.promise;
    }
    if (group.state === 'failed' && Date.now() - group.failedAt < 3000) {
      return group.promise;
    }
    group.state = 'fetching';
    var bg = assets.background;
    // The background download may be bringing it already: the game waits for that one.
    var coming = bg.current === name ? bg.coming : null;
    group.kept = coming ? bg.keeps : assets.workerKeeps();
    group.promise = (coming || assets.download(group))
      .then(function (buffer) {
        assets.write(group, buffer);
      })
      .catch(function (err) {
        console.error('pellmark: cannot fetch "' + group.package + '": ' + err);
        group.state = 'failed';
        group.failedAt = Date.now();
        if (Module.onPellmarkFetchFailed) {
          Module.onPellmarkFetchFailed();
        }
      });
    return group.promise;
  },
  // True when the page should fetch only what the game needs (the browser's data saver).
  savesData: function () {
    return typeof navigator !== 'undefined' && !!navigator.connection && !!navigator.connection.saveData;
  },
  // Starts the download for offline play of every package of the set in use not there yet, one
  // at a time at low priority, in the order a player needs them. Nothing with the data saver on.
  prefetch: function () {
    var assets = Module.pellmarkAssets;
    if (assets.savesData()) {
      return;
    }
    var names = Object.keys(assets.groups).filter(assets.needed);
    // The way a player goes first: the next start's splash and menu (a start package fetched
    // before the worker ran is not kept yet), the levels window, then level by level its
    // picture there, the board, the level's pictures and the level-end panels; the rest after.
    var rank = function (name) {
      if (assets.groups[name].start) {
        return -1;
      }
      var inner = name.replace(/^@[^/]+\//, '');
      var level = /lvl(\d+)$/.exec(inner);
      var n = level ? Number(level[1]) : 1;
      var step = { LevelsWindow: [0, 0], GamePage: [1, 2], LevelEnd: [1, 4] }[inner];
      if (step) {
        return step[0] * 10 + step[1];
      }
      if (/^LevelsPictures\//.test(inner)) {
        return n * 10 + 1;
      }
      if (/^Images\//.test(inner)) {
        return n * 10 + 3;
      }
      return 1e6;
    };
    names.sort(function (a, b) {
      return rank(a) - rank(b);
    });
    var queue = assets.background.queue;
    names.forEach(function (name) {
      if (queue.indexOf(name) < 0) {
        queue.push(name);
      }
    });
    assets.pump();
  },
  // True when the background download has nothing (more) to do for the group.
  settled: function (group) {
    var assets = Module.pellmarkAssets;
    if (group.cached || group.state === 'fetching') {
      return true;
    }
    return group.state === 'there' && (group.kept || !assets.workerKeeps());
  },
  // The next package of the background download, unless one is under way or the game waits.
  pump: function () {
    var assets = Module.pellmarkAssets;
    var bg = assets.background;
    while (bg.queue.length && assets.settled(assets.groups[bg.queue[0]])) {
      bg.queue.shift();
    }
    if (bg.busy || assets.isWaiting || assets.beforeMenu || !bg.queue.length) {
      return;
    }
    var name = bg.queue.shift();
    var group = assets.groups[name];
    bg.busy = true;
    bg.current = name;
    bg.controller = typeof AbortController !== 'undefined' ? new AbortController() : null;
    var options = { priority: 'low' };
    if (bg.controller) {
      options.signal = bg.controller.signal;
    }
    // Fetched through the service worker, the package is kept there and not written: the game
    // brings it into memory when it needs it. Without the worker it is written at once.
    // A package the game asks for meanwhile is written by the fetch that waits for this one.
    var keeps = (bg.keeps = assets.workerKeeps());
    bg.coming = assets.download(group, options);
    bg.coming
      .then(function (buffer) {
        if (group.state === 'fetching') {
          return;
        }
        if (!keeps) {
          if (group.state !== 'there') {
            assets.write(group, buffer);
          }
          return;
        }
        assets.checkSize(group, buffer);
        group.kept = true;
        group.cached = true;
      })
      .catch(function (err) {
        if (err && err.name === 'AbortError') {
          bg.queue.unshift(name);
        } else {
          console.warn('pellmark: the background download skips "' + group.package + '": ' + err);
        }
      })
      .then(function () {
        bg.busy = false;
        bg.controller = null;
        bg.current = null;
        bg.coming = null;
        assets.pump();
      });
  },
  // True when the page's fetches pass through the service worker, which keeps what they bring.
  workerKeeps: function () {
    return typeof navigator !== 'undefined' && !!navigator.serviceWorker &&
      !!navigator.serviceWorker.controller;
  },
  // True when every package of the set in use is there or kept by the service worker.
  allThere: function () {
    var assets = Module.pellmarkAssets;
    return Object.keys(assets.groups)
      .filter(assets.needed)
      .every(function (name) {
        return assets.groups[name].state === 'there' || !!assets.groups[name].cached;
      });
  },
};

// The list of packages is read before the game starts (under the name this build gave it).
Module.preRun.push(function () {
  addRunDependency('pellmark-assets');
  fetch(Module.locateFile ? Module.locateFile('assets.json', '') : 'assets.json')
    .then(function (response) {
      if (!response.ok) {
        throw new Error('HTTP ' + response.status);
      }
      return response.json();
    })
    .then(function (index) {
      Module.pellmarkAssets.load(index);
      return Module.pellmarkAssets.writeKeptStarts();
    })
    .then(function () {
      removeRunDependency('pellmark-assets');
    })
    .catch(function (err) {
      abort('cannot read the list of the game\'s files "assets.json": ' + err);
    });
});
