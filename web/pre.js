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
Module.pellmarkAssets = {
  // name: { package, size, set, start, files, state: 'missing' | 'fetching' | 'there' | 'failed' }
  groups: {},
  owner: {}, // the path of every file still missing: the name of its group
  beforeScene: {}, // by scene: the groups a switch to it waits for
  set: '', // the folder of the picture set in use ('' for the 1x tree)
  isWaiting: false,
  // The game's side: true when the file is there; otherwise its package is fetched.
  there: function (file) {
    var assets = Module.pellmarkAssets;
    var group = assets.owner[file];
    if (group === undefined) {
      return true;
    }
    assets.fetch(group);
    return false;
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
  // The game starts or stops waiting for files.
  waiting: function (now) {
    Module.pellmarkAssets.isWaiting = now;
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
  // (its size is in the set's manifest) and asks for when it draws it. A start package that was
  // not there before the start stays out: its pictures come from the 1x tree in this run.
  useSet: function (folder) {
    var assets = Module.pellmarkAssets;
    assets.set = folder;
    Object.keys(assets.groups).forEach(function (name) {
      var group = assets.groups[name];
      if (!folder || group.set !== folder || group.start) {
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
  // Writes a package's files; throws when it does not hold the bytes the list says.
  write: function (group, buffer) {
    var assets = Module.pellmarkAssets;
    if (buffer.byteLength !== group.size) {
      throw new Error(buffer.byteLength + ' bytes, ' + group.size + ' expected');
    }
    var bytes = new Uint8Array(buffer);
    group.files.forEach(function (file) {
      var path = '/assets/' + file.path;
      // Only 1x pictures leave a file in the first download; a song's folder may not be there.
      FS.mkdirTree(path.slice(0, path.lastIndexOf('/')));
      FS.writeFile(path, bytes.subarray(file.start, file.end));
      delete assets.owner[path];
    });
    group.state = 'there';
  },
  // Before the start: the start packages that the browser keeps from an earlier visit are
  // written, so that the splash and the main menu show the set's own pictures. Resolves when
  // every one was tried; one that is not kept, or not whole, is left out.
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
    group.kept = Module.pellmarkAssets.workerKeeps();
    group.promise = fetch(group.package)
      .then(function (response) {
        if (!response.ok) {
          throw new Error('HTTP ' + response.status);
        }
        return response.arrayBuffer();
      })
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
  // Fetches every package of the set in use not there yet, one after another: the groups a
  // scene switch waits for first. Resolves when all were tried.
  prefetch: function () {
    var assets = Module.pellmarkAssets;
    var first = [].concat.apply(
      [],
      Object.keys(assets.beforeScene).map(function (scene) {
        return assets.beforeScene[scene];
      })
    ).filter(assets.needed);
    var names = first.concat(
      Object.keys(assets.groups).filter(function (name) {
        return first.indexOf(name) < 0 && assets.needed(name);
      })
    );
    return names.reduce(function (chain, name) {
      return chain.then(function () {
        var group = assets.groups[name];
        if (group.state === 'there' && !group.kept && assets.workerKeeps()) {
          // Fetched before the service worker kept what comes: once more for it to keep.
          group.kept = true;
          return fetch(group.package).catch(function () {});
        }
        return assets.fetch(name);
      });
    }, Promise.resolve());
  },
  // True when the page's fetches pass through the service worker, which keeps what they bring.
  workerKeeps: function () {
    return typeof navigator !== 'undefined' && !!navigator.serviceWorker &&
      !!navigator.serviceWorker.controller;
  },
  // True when every package of the set in use is there.
  allThere: function () {
    var assets = Module.pellmarkAssets;
    return Object.keys(assets.groups)
      .filter(assets.needed)
      .every(function (name) {
        return assets.groups[name].state === 'there';
      });
  },
};

// The list of packages is read before the game starts.
Module.preRun.push(function () {
  addRunDependency('pellmark-assets');
  fetch('assets.json')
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
