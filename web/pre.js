// pre.js: the game module's side of the page: saves kept in the browser's database, and the
// entry points that page.js calls once the game runs.

// The save directory is loaded from the database before the game starts.
Module.preRun = Module.preRun || [];
Module.preRun.push(function () {
  FS.mkdir('/save');
  FS.mount(IDBFS, {}, '/save');
  addRunDependency('pellmark-saves');
  FS.syncfs(true, function (err) {
    if (err) {
      console.error('pellmark: cannot load the saves: ' + err);
    }
    removeRunDependency('pellmark-saves');
  });
});

// Copies of the save directory into the database, one at a time: a request made during a copy
// runs once more after it, so the last copy holds the files as the last request left them.
Module.pellmarkSaves = {
  busy: false,
  again: false,
  copies: 0,
  request: function () {
    var saves = Module.pellmarkSaves;
    if (saves.busy) {
      saves.again = true;
      return;
    }
    saves.busy = true;
    FS.syncfs(false, function (err) {
      saves.busy = false;
      saves.copies++;
      if (err) {
        console.error('pellmark: cannot store the saves: ' + err);
      }
      if (saves.again) {
        saves.again = false;
        saves.request();
      }
    });
  },
  // True when every request so far has been copied.
  settled: function () {
    return !Module.pellmarkSaves.busy && !Module.pellmarkSaves.again;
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
