// The page side of the browser build (see WebPage.h), run before the game starts. Keeps its
// state in Module.sudokuPage.
var autoResumeAudioContext;
(function () {
  'use strict';
  var folder = '/persistent';
  var saveFile = folder + '/save.json';
  var storageMessage =
    'This browser does not let the game keep your progress (private browsing, or no free storage). ' +
    'You can go on playing, but the puzzle, statistics and settings will be gone when the page closes.';

  var page = {
    storageRefused: false,
    // Whether the folder is on IndexedDB at all.
    mounted: false,
    // The flush running now (a Promise), and whether another must follow it.
    flushing: null,
    flushAgain: false,
    quit: false,
    // Times save.json was replaced since the page loaded (the benchmark's writes per minute).
    saveWrites: 0,
  };
  Module['sudokuPage'] = page;

  // One message, once, over the game; play goes on under it.
  function showStorageNotice() {
    if (page.storageNoticeShown || typeof document === 'undefined') return;
    page.storageNoticeShown = true;
    var notice = document.createElement('div');
    notice.id = 'storage-notice';
    notice.setAttribute('role', 'alert');
    notice.textContent = storageMessage;
    var ok = document.createElement('button');
    ok.textContent = 'OK';
    ok.addEventListener('click', function () { notice.remove(); });
    notice.appendChild(ok);
    document.body.appendChild(notice);
  }

  function storageRefused(error) {
    page.storageRefused = true;
    err('[WebPage] persistent storage refused: ' + error);
    showStorageNotice();
  }

  // The loading screen of the next start is drawn in the chosen theme's colours (index.html
  // reads them before the game's files arrive): after each save, the save's theme with its
  // colours from the scene data, in localStorage. Only the colours a loading screen needs.
  var themeHintKey = 'sudoku-loading-theme';
  function rememberTheme() {
    try {
      var save = JSON.parse(FS.readFile(saveFile, {encoding: 'utf8'}));
      var index = save['theme_manager'] ? save['theme_manager']['active_theme_index'] : 0;
      var hint = JSON.parse(localStorage.getItem(themeHintKey) || 'null');
      if (hint && hint.index === index) return;
      var themes = JSON.parse(FS.readFile('/data/scene.json', {encoding: 'utf8'}))['themes']['list'];
      var colors = (themes[index] || themes[0])['colors'];
      localStorage.setItem(themeHintKey, JSON.stringify({index: index, background: colors['background'],
        text: colors['text_secondary'], accent: colors['accent']}));
    } catch (error) {
      // No save yet, or no localStorage: the loading screen keeps its default colours.
    }
  }

  // Writes the folder to IndexedDB. It starts in a microtask, so a write in progress (the
  // save's temporary file, written, closed and renamed over save.json within one frame) is
  // whole before the folder is read; that is still before the event handler's task ends. A
  // flush asked for while one runs follows it, so the last write always reaches storage.
  // Resolves when storage holds everything written before the call.
  var flushRetries = 0;
  page.flush = function () {
    if (!page.mounted) return Promise.resolve();
    if (page.flushing) {
      page.flushAgain = true;
      return page.flushing;
    }
    page.flushing = new Promise(function (resolve) {
      function once() {
        page.flushAgain = false;
        FS.syncfs(false, function (error) {
          if (error && error.errno !== undefined && flushRetries < 3) {
            // The folder changed under the copy (a file went away): copy it again.
            ++flushRetries;
            page.flushAgain = true;
          } else if (error) {
            storageRefused(error);
          } else {
            flushRetries = 0;
            rememberTheme();
          }
          if (page.flushAgain) {
            once();
          } else {
            page.flushing = null;
            resolve();
          }
        });
      }
      Promise.resolve().then(once);
    });
    return page.flushing;
  };

  // Every write into the folder is flushed at once, from the same task: the save's
  // temporary file is renamed over save.json, the damaged copy set aside, a file removed.
  function watchWrites() {
    function inFolder(path) { return typeof path === 'string' && path.indexOf(folder + '/') === 0; }
    var rename = FS.rename;
    FS.rename = function (from, to) {
      var result = rename.apply(FS, arguments);
      if (to === saveFile) ++page.saveWrites;
      if (inFolder(to) || inFolder(from)) page.flush();
      return result;
    };
    var unlink = FS.unlink;
    FS.unlink = function (path) {
      var result = unlink.apply(FS, arguments);
      if (inFolder(path)) page.flush();
      return result;
    };
    var close = FS.close;
    FS.close = function (stream) {
      var written = stream && inFolder(stream.path) && (stream.flags & 3) !== 0;
      var result = close.apply(FS, arguments);
      if (written) page.flush();
      return result;
    };
  }

  // save.json as IndexedDB holds it once every flush so far has finished; '' when none.
  page.readSave = function () {
    return Promise.resolve(page.flushing).then(function () {
      return new Promise(function (resolve) {
        if (!page.mounted) return resolve('');
        IDBFS.getDB(folder, function (error, db) {
          if (error) return resolve('');
          var request;
          try {
            request = db.transaction([IDBFS.DB_STORE_NAME], 'readonly').objectStore(IDBFS.DB_STORE_NAME).get(saveFile);
          } catch (e) {
            return resolve('');
          }
          request.onsuccess = function () {
            var entry = request.result;
            resolve(entry && entry.contents ? new TextDecoder().decode(entry.contents) : '');
          };
          request.onerror = function () { resolve(''); };
        });
      });
    });
  };

  // Audio may only start after the player's first touch (the browser's autoplay rule): SDL's
  // audio asks the toolchain for this helper, which this emscripten predates. The context
  // resumes on the first gesture that counts as one (touchend, click, key).
  autoResumeAudioContext = function (context) {
    var gestures = ['touchend', 'pointerup', 'mouseup', 'click', 'keydown'];
    function resume() {
      if (context.state === 'running') {
        gestures.forEach(function (type) { document.removeEventListener(type, resume, true); });
        return;
      }
      context.resume();
    }
    if (typeof document !== 'undefined')
      gestures.forEach(function (type) { document.addEventListener(type, resume, true); });
  };

  // The persistent folder is loaded from IndexedDB before main reads save.json, from preRun.
  // Started earlier, while the code still compiles, the read failed now and then on a reload
  // on a slow machine (we think it met the page before still writing its last save), and the
  // game started without the player's progress.
  Module['preRun'] = [].concat(Module['preRun'] || [], function () {
    FS.mkdir(folder);
    if (typeof indexedDB === 'undefined' || !indexedDB) {
      // No IndexedDB at all: a folder in memory, and the player is told.
      storageRefused('this browser has no IndexedDB');
      return;
    }
    FS.mount(IDBFS, {}, folder);
    page.mounted = true;
    addRunDependency('sudoku-persistent');
    try {
      FS.syncfs(true, function (error) {
        if (error) storageRefused(error);
        removeRunDependency('sudoku-persistent');
      });
    } catch (error) {
      storageRefused(error);
      removeRunDependency('sudoku-persistent');
    }
    watchWrites();
  });

  // CSS env(safe-area-inset-*) in CSS pixels, read from a probe element; side 0 top, 1
  // right, 2 bottom, 3 left.
  page.safeInset = function (side) {
    if (typeof document === 'undefined') return 0;
    if (!page.insetProbe) {
      var probe = document.createElement('div');
      probe.style.cssText = 'position:fixed;visibility:hidden;pointer-events:none;' +
        'padding:env(safe-area-inset-top) env(safe-area-inset-right) env(safe-area-inset-bottom) env(safe-area-inset-left)';
      document.body.appendChild(probe);
      page.insetProbe = probe;
    }
    var style = getComputedStyle(page.insetProbe);
    var value = [style.paddingTop, style.paddingRight, style.paddingBottom, style.paddingLeft][side];
    return parseFloat(value) || 0;
  };

  // The back button: one history entry of our own above the page's; stepping back from it
  // is the game's back key, and the entry is put back while the game goes on.
  page.armBack = function () {
    if (page.quit) return;
    history.pushState({sudoku: 'back'}, '');
  };
  if (typeof window !== 'undefined') {
    window.addEventListener('popstate', function () {
      if (!page.quit && Module['_sudoku_back_pressed']) Module['_sudoku_back_pressed']();
    });
    // A hidden page gets no animation frames: pause and save from the handler itself.
    function hidden() {
      if (Module['_sudoku_page_hidden']) Module['_sudoku_page_hidden']();
    }
    document.addEventListener('visibilitychange', function () {
      if (document.visibilityState === 'hidden') hidden();
    });
    window.addEventListener('pagehide', hidden);
    // No long-press menu, selection or gestures of the page over the game.
    document.addEventListener('contextmenu', function (event) { event.preventDefault(); });
  }

  // The game quit (back on the main screen): once the exit save is stored, leave as the app
  // would close. With nowhere to go back to, say so and offer to start again.
  page.gameQuit = function () {
    page.quit = true;
    page.flush().then(function () {
      history.back();
      setTimeout(function () {
        var closed = document.getElementById('closed-notice');
        if (closed) closed.hidden = false;
      }, 700);
    });
  };

  // A box of the frame (RGBA bytes in the module's memory) into the canvas, through one
  // ImageData kept over that memory (made again when memory grows or the size changes).
  page.putPixels = function (pixels, width, height, x, y, w, h) {
    var canvas = Module['canvas'];
    if (page.target !== canvas) {
      page.target = canvas;
      page.context = canvas.getContext('2d', {alpha: false});
      page.image = null;
    }
    var image = page.image;
    if (!image || page.pixels !== pixels || image.width !== width || image.height !== height ||
        image.data.buffer !== HEAPU8.buffer) {
      image = page.image = new ImageData(new Uint8ClampedArray(HEAPU8.buffer, pixels, width * height * 4), width, height);
      page.pixels = pixels;
    }
    page.context.putImageData(image, 0, 0, x, y, w, h);
  };

  // A recipe (sudoku-maker's options, plain ASCII) into the game's buffer for it.
  page.writeRecipe = function (options) {
    var buffer = Module['_sudoku_puzzle_options_buffer']();
    var length = Math.min(options.length, 1023);
    for (var i = 0; i < length; ++i) HEAPU8[buffer + i] = options.charCodeAt(i) & 0x7f;
    HEAPU8[buffer + length] = 0;
  };

  // A newer version of the site took over from the one this page started with (the service
  // worker fetches it in the background and takes over at once; this page keeps running the
  // game it loaded): the game says so on its home screen. The worker taking control of a page
  // that started without one is the first install, not an update. A page left open for days
  // asks for updates when it is shown again.
  page.newVersionReady = false;
  function tellNewVersion() {
    if (page.newVersionReady && page.started && Module['_sudoku_update_ready']) Module['_sudoku_update_ready']();
  }
  if (typeof navigator !== 'undefined' && navigator.serviceWorker) {
    var controlled = !!navigator.serviceWorker.controller;
    navigator.serviceWorker.addEventListener('controllerchange', function () {
      if (controlled) {
        page.newVersionReady = true;
        tellNewVersion();
      }
      controlled = true;
    });
    document.addEventListener('visibilitychange', function () {
      if (document.visibilityState !== 'visible') return;
      navigator.serviceWorker.getRegistration().then(function (registration) {
        if (registration) return registration.update();
      }).catch(function () {});
    });
  }

  // The theme's background around the game: the page and the browser's bars (theme-color).
  // The next load starts in it from the theme hint kept after each save (rememberTheme).
  page.setColor = function (red, green, blue) {
    var hex = '#' + [red, green, blue].map(function (v) { return (v < 16 ? '0' : '') + v.toString(16); }).join('').toUpperCase();
    if (typeof document === 'undefined' || page.colour === hex) return;
    page.colour = hex;
    document.documentElement.style.setProperty('--page-background', hex);
    var meta = document.querySelector('meta[name="theme-color"]');
    if (meta) meta.setAttribute('content', hex);
    // A dark background gets the browser's dark controls (scroll bars, form fields).
    document.documentElement.style.colorScheme = red * 0.299 + green * 0.587 + blue * 0.114 < 128 ? 'dark' : 'light';
  };

  // prefers-color-scheme as the browser tells it now.
  var darkQuery = typeof matchMedia === 'function' ? matchMedia('(prefers-color-scheme: dark)') : null;
  page.prefersDark = function () { return !!(darkQuery && darkQuery.matches); };

  // Text for the game goes through a file in memory (WebTransfer.h), cut to one byte over
  // what the game takes, so that the game says it is too long instead of reading it all.
  var inbox = '/tmp/sudoku-inbox.txt';
  var maxInbox = 16 * 1024 * 1024;
  var maxPaste = 4096;
  function toInbox(text) {
    try { FS.mkdir('/tmp'); } catch (e) { /* there already */ }
    FS.writeFile(inbox, text);
  }
  function paste(text) {
    if (typeof text !== 'string' || !text || !Module['_sudoku_paste_inbox']) return;
    toInbox(text.slice(0, maxPaste + 1));
    Module['_sudoku_paste_inbox']();
  }
  if (typeof document !== 'undefined') {
    document.addEventListener('paste', function (event) {
      var text = event.clipboardData ? event.clipboardData.getData('text') : '';
      if (!text) return;
      event.preventDefault();
      paste(text);
    });
  }
  page.askForClipboard = function () {
    if (navigator.clipboard && navigator.clipboard.readText)
      navigator.clipboard.readText().then(paste).catch(function () { /* refused: nothing to paste */ });
  };
  page.writeClipboard = function (text) {
    if (navigator.clipboard && navigator.clipboard.writeText)
      navigator.clipboard.writeText(text).catch(function () { /* refused: SDL's clipboard still has it */ });
  };
  page.share = function (text) {
    if (typeof navigator.share !== 'function') return false;
    navigator.share({text: text}).catch(function () { /* closed or refused */ });
    return true;
  };
  page.writeAddress = function () { toInbox(location.origin + location.pathname + location.search); };
  page.download = function (name, text) {
    var link = document.createElement('a');
    link.href = URL.createObjectURL(new Blob([text], {type: 'application/json'}));
    link.download = name;
    document.body.appendChild(link);
    link.click();
    setTimeout(function () { URL.revokeObjectURL(link.href); link.remove(); }, 1000);
  };
  page.chooseFile = function () {
    var input = document.createElement('input');
    input.type = 'file';
    input.accept = '.json,application/json,text/plain';
    input.style.display = 'none';
    input.addEventListener('change', function () {
      var file = input.files && input.files[0];
      input.remove();
      if (!file) return;
      file.slice(0, maxInbox + 1).text().then(function (text) {
        toInbox(text);
        if (Module['_sudoku_file_chosen']) Module['_sudoku_file_chosen']();
      });
    });
    document.body.appendChild(input);
    input.click();
  };
  page.reload = function () { page.flush().then(function () { location.reload(); }); };
  // Whether the browser keeps the game's storage: undefined until it has said.
  page.persisted = undefined;
  function askPersisted(ask) {
    if (typeof navigator === 'undefined' || !navigator.storage || !navigator.storage.persisted) return;
    navigator.storage.persisted().then(function (kept) {
      return kept || !ask ? kept : navigator.storage.persist();
    }).then(function (kept) { page.persisted = !!kept; }).catch(function () {});
  }
  askPersisted(false);
  page.requestPersistence = function () { askPersisted(true); };
  page.persistence = function () { return page.persisted === true ? 1 : page.persisted === false ? 2 : 0; };
  // A link "…#p=TEXT" opens the puzzle once; the fragment goes, so a reload does not.
  page.takeLinkedPuzzle = function () {
    var hash = location.hash || '';
    if (hash.indexOf('#p=') !== 0) return false;
    var text = hash.slice(3, 3 + 4 * maxPaste);
    try { text = decodeURIComponent(text); } catch (e) { /* not encoded: as it is */ }
    toInbox(text.slice(0, maxPaste + 1));
    history.replaceState(history.state, '', location.pathname + location.search);
    return true;
  };

  page.firstFrameDrawn = function () {
    var canvas = Module['canvas'];
    page.started = true;
    tellNewVersion();
    page.armBack();
    // Pixels of the game's window (the canvas's backing store) to CSS pixels of the canvas.
    function toCss(dump) {
      var box = canvas.getBoundingClientRect();
      var sx = box.width / canvas.width;
      var sy = box.height / canvas.height;
      dump.window = {width: box.width, height: box.height};
      dump.objects.forEach(function (object) {
        var r = object.rect;
        object.rect = {x: r.x * sx, y: r.y * sy, width: r.width * sx, height: r.height * sy};
      });
      return dump;
    }
    window['sudoku'] = {
      canvas: canvas,
      dumpScene: function () { return toCss(JSON.parse(UTF8ToString(Module['_sudoku_dump_scene']()))); },
      readSave: page.readSave,
      // One puzzle by a recipe (sudoku-maker's options) and a seed, made as the game makes
      // it on the device; {text, ms}, text "" when none was made.
      makePuzzle: function (options, seed) {
        var start = performance.now();
        page.writeRecipe(options);
        var text = UTF8ToString(Module['_sudoku_make_puzzle'](seed));
        return {text: text, ms: performance.now() - start};
      },
      // The same as the game makes it, in pieces between frames: a Promise of {text, ms}.
      makePuzzleBetweenFrames: function (options, seed) {
        var start = performance.now();
        page.writeRecipe(options);
        if (!Module['_sudoku_start_making'](seed)) return Promise.resolve({text: '', ms: 0});
        return new Promise(function (done) {
          (function poll() {
            var text = UTF8ToString(Module['_sudoku_made_between_frames']());
            if (text === '') return requestAnimationFrame(poll);
            done({text: text === '-' ? '' : text, ms: performance.now() - start});
          })();
        });
      },
      saveWrites: function () { return page.saveWrites; },
    };
  };
})();
