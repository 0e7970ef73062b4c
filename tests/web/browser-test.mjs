// browser-test.mjs: plays the web build in Debian's headless Chromium on two emulated phones with
// real touch events, reading everything it presses from the page's pellmarkState().
// Usage: node tests/web/browser-test.mjs [SITE_DIR] [--shot FILE]   (default build-web/site)
//   --shot FILE keeps a PNG of the first phone's screen with a level in play.
// Closes with "N passed, N failed" and exits non-zero on any failure.
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import vm from 'node:vm';
import { execFileSync } from 'node:child_process';
import puppeteer from 'puppeteer-core';
import { serveSite } from '../../scripts/serve-site.mjs';

const argv = process.argv.slice(2);
const shotAt = argv.indexOf('--shot');
const SHOT = shotAt >= 0 ? argv.splice(shotAt, 2)[1] : null;
const SITE = argv[0] || 'build-web/site';
const CHROMIUM = process.env.CHROMIUM || '/usr/bin/chromium';
const WAIT_MS = 30000;
// `set`: the picture set the phone's screen gets (the least dense one at least its width / 480).
const PHONES = [
  // A tall phone with a notch at the top and the gesture bar at the bottom (in page pixels).
  {
    name: '1080x2340 phone',
    width: 360,
    height: 780,
    ratio: 3,
    set: { density: 2.25, folder: '@2.25x' },
    insets: { top: 44, bottom: 21 },
  },
  { name: '720x1280 phone', width: 360, height: 640, ratio: 2, set: { density: 1.5, folder: '@1.5x' } },
];
const MOBILE_UA =
  'Mozilla/5.0 (Linux; Android 13; Phone) AppleWebKit/537.36 (KHTML, like Gecko) ' +
  'Chrome/120.0 Mobile Safari/537.36';

let passed = 0;
let failed = 0;

// ---- the page's state and touches ----

async function state(page) {
  return JSON.parse(await page.evaluate(() => window.pellmarkState()));
}

// Waits until `test(state)` holds, reading the state once a frame; throws with the last state.
async function waitState(page, what, test, ms = WAIT_MS) {
  const end = Date.now() + ms;
  let last = null;
  while (Date.now() < end) {
    last = await state(page);
    if (test(last)) {
      return last;
    }
    await page.evaluate(() => new Promise((r) => requestAnimationFrame(() => r())));
  }
  throw new Error(`timed out waiting for ${what}; last state: ${JSON.stringify(last).slice(0, 600)}`);
}

async function frames(page, n) {
  const start = (await state(page)).frame;
  return waitState(page, `${n} frames`, (s) => s.frame >= start + n);
}

function clickable(s, name) {
  return (s.clickables || []).find((c) => c.name === name) || null;
}

function centre(rect) {
  return [rect.x + rect.w / 2, rect.y + rect.h / 2];
}

// Touches take the game's screen pixels, which are the page's pixels times the pixel ratio;
// `toCanvas` places them on the canvas where the game's screen is shown smaller (the whole
// canvas by default).
class Finger {
  constructor(page, ratio, toCanvas = (x, y) => [x, y]) {
    this.page = page;
    this.ratio = ratio;
    this.toCanvas = toCanvas;
  }
  async down(x, y) {
    const [cx, cy] = this.toCanvas(x, y);
    await this.page.touchscreen.touchStart(cx / this.ratio, cy / this.ratio);
    await frames(this.page, 2);
  }
  async move(x, y) {
    const [cx, cy] = this.toCanvas(x, y);
    await this.page.touchscreen.touchMove(cx / this.ratio, cy / this.ratio);
    await frames(this.page, 2);
  }
  async up() {
    await this.page.touchscreen.touchEnd();
    await frames(this.page, 2);
  }
  async tap(rect) {
    const [x, y] = centre(rect);
    await this.down(x, y);
    await this.up();
  }
}

async function pressNamed(page, finger, name) {
  const s = await waitState(page, `"${name}" to be pressable`, (st) => clickable(st, name));
  await finger.tap(clickable(s, name));
}

// ---- game steps, as a player would do them ----

async function closeAdsAndHint(page, finger) {
  for (let i = 0; i < 20; i++) {
    const s = await state(page);
    const ad = clickable(s, 'close-ad');
    if (ad) {
      await finger.tap(ad);
      await frames(page, 5);
      continue;
    }
    if (s.scene === 'GameScene' && s.hint && s.hint.shown) {
      await waitState(page, 'the hint to be closable', (st) => !st.hint.shown || st.hint.closable);
      await finger.tap({ x: 0, y: 0, w: s.board.x * 2 + s.board.size * s.board.cell, h: s.board.y * 2 });
      await frames(page, 5);
      continue;
    }
    return s;
  }
  throw new Error('an ad or the hint would not close');
}

async function openLevels(page, finger) {
  await waitState(page, 'the main menu', (s) => s.window === 'MainMenu' && clickable(s, 'play'));
  await pressNamed(page, finger, 'play');
  return waitState(page, 'the levels window at rest', (s) => s.window === 'Levels' && !s.levels.moving);
}

// From the levels window: the level's button brings its picture to the centre, and a tap on
// the picture opens the level.
async function pickLevel(page, finger, index) {
  await pressNamed(page, finger, `level-${index}`);
  await waitState(
    page,
    `level ${index}'s picture at rest in the centre`,
    (s) => s.window === 'Levels' && s.levels.carousel === index && !s.levels.moving && clickable(s, 'picture')
  );
  await pressNamed(page, finger, 'picture');
  await waitState(page, 'the game scene', (s) => s.scene === 'GameScene' && s.board);
  return closeAdsAndHint(page, finger);
}

async function openLevel(page, finger, index) {
  await openLevels(page, finger);
  return pickLevel(page, finger, index);
}

function reachableTrayPiece(s, screenWidth) {
  const size = s.board.cell;
  const left = clickable(s, 'preview');
  const leftEdge = left ? left.x + left.w : 0;
  return s.pieces.find((p) => p.slot !== null && leftEdge <= p.x && p.x + size <= screenWidth);
}

async function scrollTray(page, finger, s, screenWidth) {
  const y = s.tray.y + s.tray.h / 2;
  await finger.down(screenWidth - 40, y);
  for (let step = 1; step <= 5; step++) {
    await finger.move(screenWidth - 40 - 30 * step, y);
  }
  await finger.up();
  await waitState(page, 'the tray to stop', (st) => !st.tray.moving);
}

// Lifts a tray piece (upwards first, so the tray lifts rather than scrolls) and drops it on
// its own cell. Returns the piece's id.
async function dragPieceHome(page, finger, screenWidth) {
  for (let tries = 0; tries < 20; tries++) {
    const s = await state(page);
    const piece = reachableTrayPiece(s, screenWidth);
    if (!piece) {
      await scrollTray(page, finger, s, screenWidth);
      continue;
    }
    const size = s.board.cell;
    const [col, row] = piece.correct;
    const x0 = piece.x + size / 2;
    const y0 = piece.y + size / 2;
    const x1 = s.board.x + col * size + size / 2;
    const y1 = s.board.y + row * size + size / 2;
    await finger.down(x0, y0);
    for (let dy = 20; dy <= 60; dy += 20) {
      await finger.move(x0, y0 - dy);
    }
    for (let k = 1; k <= 4; k++) {
      await finger.move(x0 + ((x1 - x0) * k) / 4, y0 - 60 + ((y1 - y0 + 60) * k) / 4);
    }
    await finger.up();
    await waitState(page, 'the piece to settle', (st) => {
      const p = st.pieces.find((q) => q.id === piece.id);
      return !p.gliding && !p.held;
    });
    return piece.id;
  }
  throw new Error('no tray piece could be reached');
}

async function solveLevel(page, finger, screenWidth) {
  for (let i = 0; i < 200; i++) {
    const s = await state(page);
    if (s.resolved || s.pieces.every((p) => p.slot === null)) {
      return;
    }
    await dragPieceHome(page, finger, screenWidth);
  }
  throw new Error('the level was not solved');
}

async function waitSavesStored(page) {
  await page.waitForFunction(() => window.Module.pellmarkSaves.settled(), { timeout: WAIT_MS });
}

// Every response the page has had, by the DevTools protocol's network events: its address and
// its bytes over the wire, headers included.
async function watchNetwork(page) {
  const cdp = await page.target().createCDPSession();
  const urls = new Map();
  const got = [];
  cdp.on('Network.requestWillBeSent', (e) => urls.set(e.requestId, e.request.url));
  cdp.on('Network.loadingFinished', (e) => got.push({ url: urls.get(e.requestId) || '', bytes: e.encodedDataLength }));
  await cdp.send('Network.enable');
  return got;
}

const FIRST_DOWNLOAD_LIMIT = 5 * 1000 * 1000;
// Every file but the page and the worker has its content's hash in its name.
const HASH = '\\.[0-9a-f]{10}';
const packageOf = (set, level) => new RegExp(`/lazy/${set}-Images-diff_1-lvl${level}${HASH}\\.data$`);
const GAME_FILE = new RegExp(`/pellmark${HASH}\\.wasm$`);
// The set's splash, main-menu and backdrop pictures: the only package fetched before the menu.
const startOf = (set) => new RegExp(`/lazy/${set}-Start${HASH}\\.data$`);
// Throws unless the packages among `urls` are the set's start package, once.
function onlyTheStart(set, urls) {
  const lazy = urls.filter((u) => u.includes('/lazy/'));
  if (lazy.length !== 1 || !startOf(set).test(lazy[0])) throw new Error(`fetched before the menu: ${lazy}`);
}
// A package of the picture set `set`, or of the songs that every set plays; the 1x tree's and
// the other sets' packages are the others.
const ofSetOrShared = (set, url) => url.includes(`/lazy/${set}-`) || url.includes('/lazy/songs-');

async function openGame(page, url) {
  await page.goto(url, { waitUntil: 'load', timeout: WAIT_MS });
  await page.waitForFunction(() => typeof window.pellmarkState === 'function', { timeout: WAIT_MS });
  return frames(page, 3);
}

// ---- the checks ----

async function check(phone, name, fn) {
  const title = `${phone.name}: ${name}`;
  try {
    await fn();
    passed++;
    console.log(`PASS ${title}`);
    return true;
  } catch (e) {
    failed++;
    console.log(`FAIL ${title}\n     ${String(e && e.stack ? e.stack : e).split('\n').join('\n     ')}`);
    return false;
  }
}

// The page's queue of save copies, run in node with a database that answers when told to.
async function checkSaveQueue() {
  const group = { name: 'save copies' };
  const { context, pending, timers } = saveQueueContext({ indexedDB: {} });
  const saves = context.Module.pellmarkSaves;
  await check(group, 'the saves are loaded from the database before the game starts', async () => {
    context.Module.preRun.forEach((f) => f());
    expect('one load', pending.length === 1 && pending[0].load === true);
    pending.shift().done(null);
  });
  await check(group, 'one copy at a time; requests made during one make exactly one more', async () => {
    saves.request();
    saves.request();
    saves.request();
    expect(`${pending.length} copies at once`, pending.length === 1 && pending[0].load === false);
    expect('settled during a copy', !saves.settled());
    pending.shift().done(null);
    expect('no copy after the requests made during the first', pending.length === 1);
    pending.shift().done(null);
    expect('a copy too many', pending.length === 0 && saves.settled());
  });
  await check(group, 'a failed copy frees the queue for the next request', async () => {
    saves.request();
    saves.request();
    pending.shift().done(new Error('quota exceeded'));
    expect('the waiting request was dropped', pending.length === 1);
    pending.shift().done(null);
    saves.request();
    expect('the queue stays busy', pending.length === 1);
    pending.shift().done(null);
    expect('not settled', saves.settled());
  });
  await check(group, 'a failed copy is tried again after a while, and the saves count as not kept until one succeeds', async () => {
    timers.length = 0;
    saves.request();
    pending.shift().done(new Error('quota exceeded'));
    const storage = context.Module.pellmarkStorage;
    expect(`saves ${storage.state} after the failure`, storage.state === 'failing' && !storage.kept());
    expect(`${timers.length} retries planned`, timers.length === 1 && pending.length === 0);
    timers.shift().run();
    expect('no copy tried again', pending.length === 1);
    pending.shift().done(null);
    expect(`saves ${storage.state} after the copy`, storage.kept() && timers.length === 0);
  });
  await check(group, 'lasting storage is asked for once, after the first copy with a solved level', async () => {
    let levels = ['OPEN', 'LOCKED'];
    let asked = 0;
    const solved = saveQueueContext({
      indexedDB: {},
      window: { pellmarkState: () => JSON.stringify({ progress: { levels } }) },
      navigator: { storage: { persist: () => ++asked && Promise.resolve(true) } },
    });
    const copy = () => {
      solved.context.Module.pellmarkSaves.request();
      solved.pending.shift().done(null);
    };
    copy();
    expect(`asked ${asked} times before a level was solved`, asked === 0);
    levels = ['RESOLVED', 'OPEN'];
    copy();
    copy();
    expect(`asked ${asked} times`, asked === 1);
  });
  for (const [how, extra] of [
    ['no IndexedDB', {}],
    ['a database that throws when looked at', { get indexedDB() { throw new Error('SecurityError'); } }],
  ]) {
    await check(group, `with ${how} the game starts at once and its saves count as not kept`, async () => {
      const bare = saveQueueContext(extra);
      const deps = [];
      bare.context.addRunDependency = (d) => deps.push(d);
      bare.context.Module.preRun.forEach((f) => f());
      expect(`the start waits for ${deps}`, !deps.includes('pellmark-saves'));
      expect('a load from a database that is not there', bare.pending.length === 0);
      expect('saves kept', !bare.context.Module.pellmarkStorage.kept());
      bare.context.Module.pellmarkSaves.request();
      expect('a copy into nothing', bare.pending.length === 0);
    });
  }
}

// pre.js in node, over a file system whose copies answer when told to, timers that run when
// told to, and what `extra` adds to the page (say, a database).
function saveQueueContext(extra) {
  const pending = [];
  const timers = [];
  const context = {
    Module: {},
    FS: { mkdir() {}, mount() {}, syncfs: (load, done) => pending.push({ load, done }) },
    IDBFS: {},
    addRunDependency() {},
    removeRunDependency() {},
    fetch: () => new Promise(() => {}),
    setTimeout: (run, ms) => {
      const timer = { run, ms };
      timers.push(timer);
      return timer;
    },
    clearTimeout: (timer) => timers.includes(timer) && timers.splice(timers.indexOf(timer), 1),
    console: { error() {}, warn() {}, log() {} },
  };
  Object.defineProperties(context, Object.getOwnPropertyDescriptors(extra));
  vm.runInNewContext(fs.readFileSync(new URL('../../web/pre.js', import.meta.url), 'utf8'), context);
  return { context, pending, timers };
}

function expect(what, ok) {
  if (!ok) throw new Error(what);
}

// The page's packages of files fetched after the start, run in node with a network that
// answers when told to and a file system that keeps what is written.
async function checkPackages() {
  const group = { name: 'packages' };
  const requests = [];
  const written = new Map();
  let now = 0;
  const context = {
    Module: {},
    FS: {
      analyzePath: () => ({ exists: false }),
      mkdirTree() {},
      writeFile: (file, bytes) => written.set(file, Buffer.from(bytes).toString()),
    },
    Date: { now: () => now },
    fetch: (url) => new Promise((resolve, reject) => requests.push({ url, resolve, reject })),
    console: { error() {} },
  };
  vm.runInNewContext(fs.readFileSync(new URL('../../web/pre.js', import.meta.url), 'utf8'), context);
  const assets = context.Module.pellmarkAssets;
  assets.load({
    groups: {
      'Images/diff_1/lvl1': {
        package: 'lazy/lvl1.data',
        size: 7,
        files: [
          { path: 'Images/diff_1/lvl1/k11.png', start: 0, end: 3 },
          { path: 'Images/diff_1/lvl1/k12.png', start: 3, end: 7 },
        ],
      },
      'songs/a': { package: 'lazy/a.data', size: 2, files: [{ path: 'songs/a.ogg', start: 0, end: 2 }] },
    },
    beforeScene: { GameScene: ['songs/a'] },
  });
  const expect = (what, ok) => {
    if (!ok) throw new Error(what);
  };
  const answer = async (request, text) => {
    const body = Buffer.from(text);
    request.resolve({ ok: true, arrayBuffer: async () => body.buffer.slice(body.byteOffset, body.byteOffset + body.length) });
    await new Promise((r) => setTimeout(r, 0));
  };
  const k11 = '/assets/Images/diff_1/lvl1/k11.png';
  const k12 = '/assets/Images/diff_1/lvl1/k12.png';
  await check(group, 'a file of a package is there only once the whole package was written', async () => {
    expect('a file outside every package is there', assets.there('/assets/menu.png'));
    expect('k11 there before its package', !assets.there(k11));
    expect('k12 there before its package', !assets.there(k12));
    expect(`${requests.length} fetches for one package`, requests.length === 1 && requests[0].url === 'lazy/lvl1.data');
    await answer(requests.shift(), 'abcdefg');
    expect('the files not there after their package', assets.there(k11) && assets.there(k12));
    expect(`written ${[...written]}`, written.get(k11) === 'abc' && written.get(k12) === 'defg');
    expect('a package there was fetched again', requests.length === 0);
  });
  await check(group, 'a short package writes nothing and is fetched again only a while later', async () => {
    written.clear();
    expect('a switch to the game did not wait for the songs', !assets.switchReady('GameScene'));
    expect('a switch to the menu waited', assets.switchReady('MenuScene'));
    await answer(requests.shift(), 'x');
    expect('the short package was written', written.size === 0);
    expect('fetched again at once after a failure', !assets.switchReady('GameScene') && requests.length === 0);
    now += 5000;
    expect('not fetched again a while after a failure', !assets.switchReady('GameScene') && requests.length === 1);
    requests.shift().reject(new Error('offline'));
    await new Promise((r) => setTimeout(r, 0));
    now += 5000;
    assets.switchReady('GameScene');
    await answer(requests.shift(), 'ok');
    expect('the songs did not come', assets.switchReady('GameScene') && written.get('/assets/songs/a.ogg') === 'ok');
    expect('not every package is there', assets.allThere());
  });
}

// The page's download for offline play, in node, with a service worker in control: one
// package at a time at low priority, kept by the worker and not written; the package under way
// dropped while the game waits and fetched again after; the song asked for soon goes first;
// nothing with the data saver; a level's pictures leave the memory on a scene switch and come
// back when asked for.
async function checkBackground() {
  const group = { name: 'background download' };
  const requests = [];
  const files = new Map([['/assets/Images/diff_1/lvl1/k.png', 'HEAD']]);
  const connection = { saveData: true };
  const context = {
    Module: {},
    FS: {
      analyzePath: (file) => ({ exists: files.has(file) }),
      readFile: (file) => files.get(file),
      mkdirTree() {},
      writeFile: (file, bytes) => files.set(file, typeof bytes === 'string' ? bytes : Buffer.from(bytes).toString()),
      unlink: (file) => files.delete(file),
    },
    Date,
    AbortController,
    navigator: { serviceWorker: { controller: {} }, connection },
    fetch: (url, options = {}) =>
      new Promise((resolve, reject) => {
        const request = { url, priority: options.priority, resolve, reject };
        if (options.signal) {
          options.signal.addEventListener('abort', () => reject(Object.assign(new Error('aborted'), { name: 'AbortError' })));
        }
        requests.push(request);
      }),
    console: { error() {}, warn() {} },
  };
  vm.runInNewContext(fs.readFileSync(new URL('../../web/pre.js', import.meta.url), 'utf8'), context);
  const assets = context.Module.pellmarkAssets;
  const one = (pkg, file) => ({ package: pkg, size: 2, set: null, files: [{ path: file, start: 0, end: 2 }] });
  assets.load({
    groups: {
      'Images/diff_1/lvl1': one('lazy/lvl1.data', 'Images/diff_1/lvl1/k.png'),
      'songs/a': one('lazy/a.data', 'songs/a.ogg'),
      'Images/diff_1/lvl2': one('lazy/lvl2.data', 'Images/diff_1/lvl2/k.png'),
      'Images/diff_1/lvl3': one('lazy/lvl3.data', 'Images/diff_1/lvl3/k.png'),
    },
    beforeScene: {},
  });
  const expect = (what, ok) => {
    if (!ok) throw new Error(what);
  };
  const answer = async (request, text) => {
    request.resolve({ ok: true, status: 200, arrayBuffer: async () => new Uint8Array(Buffer.from(text)).buffer });
    for (let i = 0; i < 5; i++) await new Promise((r) => setTimeout(r, 0));
  };
  await check(group, 'nothing with the data saver; otherwise one low-priority package at a time, kept and not written', async () => {
    assets.prefetch();
    expect('fetched before the main menu', requests.length === 0);
    assets.menuReady();
    expect('fetched with the data saver on', requests.length === 0);
    connection.saveData = false;
    assets.prefetch();
    expect(`${requests.length} fetches at once`, requests.length === 1 && requests[0].priority === 'low');
    await answer(requests.shift(), 'L1');
    expect('the kept package was written', files.get('/assets/Images/diff_1/lvl1/k.png') === 'HEAD');
    expect('the kept package is not counted', assets.groups['Images/diff_1/lvl1'].cached && requests.length === 1);
  });
  await check(group, 'the package under way is dropped while the game waits and fetched again after it', async () => {
    const under = requests[0].url;
    assets.waiting(true);
    await new Promise((r) => setTimeout(r, 0));
    requests.shift();
    await new Promise((r) => setTimeout(r, 0));
    expect('fetched while the game waits', requests.length === 0);
    assets.waiting(false);
    expect(`after the wait: ${requests.map((r) => r.url)}`, requests.length === 1 && requests[0].url === under);
    await answer(requests.shift(), 'L2');
  });
  await check(group, 'the game asking for the package under way waits for that fetch; the songs come after the levels', async () => {
    expect(`under way: ${requests.map((r) => r.url)}`, requests.length === 1 && requests[0].url === 'lazy/lvl3.data');
    expect('there before it came', !assets.there('/assets/Images/diff_1/lvl3/k.png'));
    assets.waiting(true);
    await new Promise((r) => setTimeout(r, 0));
    expect(`fetched twice: ${requests.map((r) => r.url)}`, requests.length === 1);
    await answer(requests.shift(), 'L3');
    expect('not written for the game', files.get('/assets/Images/diff_1/lvl3/k.png') === 'L3');
    assets.waiting(false);
    expect(`then ${requests.map((r) => r.url)}`, requests.length === 1 && requests[0].url === 'lazy/a.data');
    await answer(requests.shift(), 'AA');
    expect('not all kept', assets.allThere() && requests.length === 0);
  });
  await check(group, "a level's pictures leave the memory on a scene switch, the stand-in back, and return when asked", async () => {
    expect('not there before', !assets.there('/assets/Images/diff_1/lvl1/k.png'));
    await answer(requests.shift(), 'L1');
    expect('not written when needed', files.get('/assets/Images/diff_1/lvl1/k.png') === 'L1');
    assets.sceneSwitched();
    expect('still in memory', files.get('/assets/Images/diff_1/lvl1/k.png') === 'HEAD' && !assets.has('/assets/Images/diff_1/lvl1/k.png'));
    expect('not asked again', !assets.there('/assets/Images/diff_1/lvl1/k.png') && requests.length === 1);
  });
}

// The page's share of the picture sets, in node: only the chosen set's pictures get their empty
// files and are waited for, fetched or counted; a start package kept by the browser is written
// before the start, the set's own is otherwise fetched as soon as the game has chosen its set.
async function checkPictureSets() {
  const group = { name: 'picture sets' };
  // The page's script with the browser keeping the packages `kept` (by their file).
  const pageKeeping = (kept) => {
    const written = new Map();
    const requests = [];
    const context = {
      Module: {},
      FS: { analyzePath: () => ({ exists: false }), mkdirTree() {}, writeFile: (file, bytes) => written.set(file, Buffer.from(bytes).toString()) },
      Date,
      fetch: (url) => new Promise((resolve, reject) => requests.push({ url, resolve, reject })),
      caches: {
        match: async (url) => (kept.has(url) ? { arrayBuffer: async () => new Uint8Array(kept.get(url)).buffer } : undefined),
      },
      console: { error() {}, warn() {} },
    };
    vm.runInNewContext(fs.readFileSync(new URL('../../web/pre.js', import.meta.url), 'utf8'), context);
    const assets = context.Module.pellmarkAssets;
    const pictures = (prefix, names) => names.map((n, i) => ({ path: `${prefix}${n}`, start: i, end: i + 1 }));
    const groupOf = (pkg, set, start, files) => ({ package: pkg, size: files.length, set, start, files });
    assets.load({
      groups: {
        GamePage: groupOf('lazy/GamePage.data', '', false, pictures('board/', ['a.png'])),
        '@2/GamePage': groupOf('lazy/@2-GamePage.data', '@2', false, pictures('@2/board/', ['a.png', 'b.png'])),
        '@3/GamePage': groupOf('lazy/@3-GamePage.data', '@3', false, pictures('@3/board/', ['a.png'])),
        '@2/Start': groupOf('lazy/@2-Start.data', '@2', true, pictures('@2/', ['Splash.png', 'menu.png', 'x.png', 'y.png', 'z.png', 'w.png'])),
        '@3/Start': groupOf('lazy/@3-Start.data', '@3', true, pictures('@3/', ['Splash.png', 'tlo.jpg'])),
        'songs/a': groupOf('lazy/songs-a.data', null, false, [{ path: 'songs/a.ogg', start: 0, end: 1 }]),
      },
      beforeScene: { GameScene: ['songs/a', 'GamePage', '@2/GamePage', '@3/GamePage'] },
    });
    return { assets, written, requests };
  };
  const expect = (what, ok) => {
    if (!ok) throw new Error(what);
  };
  const { assets, written, requests } = pageKeeping(new Map([['lazy/@2-Start.data', Buffer.from('SPLASH')]]));
  await check(group, "the browser's kept start package is written before the start, no other", async () => {
    await assets.writeKeptStarts();
    expect(`written ${[...written.keys()]}`, written.get('/assets/@2/Splash.png') === 'S' && written.size === 6);
    expect('the kept start package is not there', assets.groups['@2/Start'].state === 'there');
  });
  await check(group, "only the chosen set's pictures and the songs get empty files; the pictures are waited for", async () => {
    written.clear();
    assets.useSet('@2');
    expect(`empty files ${[...written.keys()]}`, [...written.keys()].sort().join() === '/assets/@2/board/a.png,/assets/@2/board/b.png,/assets/songs/a.ogg');
    expect('an empty file is not empty', written.get('/assets/@2/board/a.png') === '');
    expect('a switch to the game did not wait', !assets.switchReady('GameScene'));
    const urls = requests.map((r) => r.url).sort().join();
    expect(`fetched for the switch: ${urls}`, urls === 'lazy/@2-GamePage.data,lazy/songs-a.data');
    expect('the 1x set counted', !assets.needed('GamePage') && !assets.needed('@3/Start') && assets.needed('songs/a'));
  });
  await check(group, "a start package the browser does not keep is fetched as the set is chosen, before the menu", async () => {
    const first = pageKeeping(new Map());
    await first.assets.writeKeptStarts();
    expect(`written before the start: ${[...first.written.keys()]}`, first.written.size === 0);
    first.assets.useSet('@3');
    const urls = first.requests.map((r) => r.url).join();
    expect(`fetched as the set was chosen: ${urls}`, urls === 'lazy/@3-Start.data');
    expect('the splash does not wait for its picture', !first.assets.there('/assets/@3/Splash.png'));
    expect('the start package fetched twice', first.requests.length === 1);
    first.requests[0].resolve({ ok: true, status: 200, arrayBuffer: async () => new Uint8Array(Buffer.from('ST')).buffer });
    await first.assets.groups['@3/Start'].promise;
    expect('the backdrop is not written', first.written.get('/assets/@3/tlo.jpg') === 'T');
    expect('the splash is not there', first.assets.there('/assets/@3/Splash.png'));
  });
}

// Every package the phone fetched belongs to its screen's picture set or to every set.
async function checkOnlyItsSet(phone, network) {
  await check(phone, `no package of another picture set than ${phone.set.folder} is fetched`, async () => {
    const lazy = network.map((r) => r.url).filter((u) => u.includes('/lazy/'));
    const others = lazy.filter((u) => !ofSetOrShared(phone.set.folder, u));
    if (lazy.length === 0 || others.length) throw new Error(`other sets' packages: ${others}`);
  });
}

// Headless Chromium on a profile of its own.
function launchChromium(profile) {
  const args = [
    '--disable-gpu',
    '--disable-quic',
    '--no-first-run',
    '--disable-background-networking',
    '--disable-component-update',
    '--disable-sync',
    `--user-data-dir=${profile}`,
  ];
  if (process.getuid && process.getuid() === 0) {
    args.push('--no-sandbox');
  }
  return puppeteer.launch({ executablePath: CHROMIUM, headless: true, args });
}

// A new page that the phone shows, with touches; its script errors go to `pageErrors`.
async function phonePage(browser, phone, pageErrors) {
  const page = await browser.newPage();
  page.on('pageerror', (e) => pageErrors.push(String(e)));
  await page.emulate({
    userAgent: MOBILE_UA,
    viewport: {
      width: phone.width,
      height: phone.height,
      deviceScaleFactor: phone.ratio,
      isMobile: true,
      hasTouch: true,
    },
  });
  // A notch and the system's bars, as the browser reports them to the page's style sheet.
  if (phone.insets) {
    const cdp = await page.createCDPSession();
    const insets = {};
    for (const side of ['top', 'bottom', 'left', 'right']) {
      insets[side] = phone.insets[side] || 0;
      insets[`${side}Max`] = phone.insets[side] || 0;
    }
    await cdp.send('Emulation.setSafeAreaInsetsOverride', { insets });
  }
  return page;
}

// Browsers that keep no saves for the page: the game starts, plays and says so.
const NO_DATABASE = [
  {
    how: 'no IndexedDB',
    take: () => Object.defineProperty(window, 'indexedDB', { value: undefined, configurable: true }),
  },
  {
    how: 'IndexedDB refusing to open (site data blocked)',
    take: () => {
      IDBFactory.prototype.open = function () {
        throw new DOMException('Access to storage is not allowed', 'SecurityError');
      };
    },
  },
];

async function checkWithoutDatabase(phone) {
  const server = await serveSite(SITE, 0);
  const url = `http://127.0.0.1:${server.address().port}/?prefetch=off`;
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'pellmark-chromium-'));
  const browser = await launchChromium(profile);
  try {
    for (const { how, take } of NO_DATABASE) {
      const pageErrors = [];
      const page = await phonePage(browser, phone, pageErrors);
      await page.evaluateOnNewDocument(take);
      const finger = new Finger(page, phone.ratio);
      await check(phone, `with ${how} the game starts and plays, progress unsaved, the page says so`, async () => {
        const first = await openGame(page, url);
        expect(`progress ${JSON.stringify(first.progress)}`, first.progress && first.progress.unsaved === true);
        const notice = await page.evaluate(() => {
          const n = document.getElementById('storage-notice');
          return n && { text: n.textContent, shown: !n.hidden && n.offsetHeight > 0 };
        });
        expect(`notice ${JSON.stringify(notice)}`, notice && notice.shown && /cannot be kept/.test(notice.text));
        await openLevel(page, finger, 0);
        const placed = await dragPieceHome(page, finger, phone.width * phone.ratio);
        const s = await state(page);
        const p = s.pieces.find((q) => q.id === placed);
        expect(`piece ${placed} at ${JSON.stringify(p.cell)}`, p.cell && p.cell[0] === p.correct[0] && p.cell[1] === p.correct[1]);
        expect('progress saved in a level', s.progress.unsaved === true);
        expect(`page errors: ${pageErrors.join('; ')}`, pageErrors.length === 0);
      });
      await page.close();
    }
  } finally {
    await browser.close();
    server.close();
    fs.rmSync(profile, { recursive: true, force: true });
  }
}

// The first phone fetches each package only when the game first needs it, the second fetches
// them all in the background after the start.
async function runPhone(phone, full) {
  const server = await serveSite(SITE, 0);
  const url = `http://127.0.0.1:${server.address().port}/${full ? '?prefetch=off' : ''}`;
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'pellmark-chromium-'));
  const browser = await launchChromium(profile);
  const pageErrors = [];
  try {
    const page = await phonePage(browser, phone, pageErrors);
    const network = await watchNetwork(page);
    // The game's screen is its play area, which stands in the canvas's middle (a 9:16 area on
    // a taller phone); touches are placed on the canvas from the area's pixels.
    let area = { x: 0, y: 0, w: phone.width * phone.ratio, h: phone.height * phone.ratio };
    let finger = new Finger(page, phone.ratio);
    const started = await check(phone, `the game starts, its frames advance, it draws from ${phone.set.folder}`, async () => {
      const s = await openGame(page, url);
      if (s.scene !== 'MenuScene') throw new Error(`first scene ${s.scene}`);
      if (JSON.stringify(s.pictures) !== JSON.stringify(phone.set)) throw new Error(`pictures ${JSON.stringify(s.pictures)}`);
      area = s.display.area;
      finger = new Finger(page, phone.ratio, (x, y) => [area.x + x, area.y + y]);
      await frames(page, 10);
    });
    if (!started) {
      return;
    }
    const screenWidth = area.w;
    const screenHeight = area.h;
    await check(phone, 'the play area stands upright in the middle, clear of the notch and the bars', async () => {
      const s = await state(page);
      const [w, h] = [phone.width * phone.ratio, phone.height * phone.ratio];
      if (s.display.width !== w || s.display.height !== h) throw new Error(`display ${JSON.stringify(s.display)}`);
      const top = ((phone.insets && phone.insets.top) || 0) * phone.ratio;
      const bottom = ((phone.insets && phone.insets.bottom) || 0) * phone.ratio;
      if (area.y < top || area.y + area.h > h - bottom) throw new Error(`area ${JSON.stringify(area)} under the insets`);
      if (area.h > Math.ceil((area.w * 16) / 9) || Math.abs(area.x + area.w / 2 - w / 2) > 1) {
        throw new Error(`area ${JSON.stringify(area)} on ${w}x${h}`);
      }
    });
    // Until the main menu is up: the first download.
    let firstDownload = null;
    if (full) {
      await check(phone, `the first download until the main menu is at most ${FIRST_DOWNLOAD_LIMIT} bytes`, async () => {
        await waitState(page, 'the main menu', (s) => s.window === 'MainMenu' && clickable(s, 'play') && s.loading === 0);
        firstDownload = network.length;
        const bytes = network.reduce((sum, r) => sum + r.bytes, 0);
        console.log(`     ${bytes} bytes in ${network.length} responses before the main menu`);
        if (bytes > FIRST_DOWNLOAD_LIMIT) throw new Error(`${bytes} bytes: ${JSON.stringify(network)}`);
        if (!network.some((r) => GAME_FILE.test(r.url))) throw new Error('the game was not counted');
      });
    }
    if (full) {
      await check(phone, 'the WebAssembly, the scripts, the first download and assets.json come compressed', async () => {
        for (const name of ['pellmark.wasm', 'pellmark.js', 'pellmark.data', 'assets.json']) {
          const [stem, ext] = [name.slice(0, name.lastIndexOf('.')), name.slice(name.lastIndexOf('.'))];
          const served = [...server.encodings].find(([p]) => new RegExp(`^/${stem}${HASH}\\${ext}$`).test(p));
          if (!served || served[1] === 'identity') throw new Error(`${name} sent as ${served ? served[1] : 'nothing'}`);
          const raw = fs.statSync(path.join(SITE, served[0])).size;
          const wire = network.find((r) => r.url.endsWith(served[0]));
          if (!wire || wire.bytes > 0.9 * raw) throw new Error(`${name}: ${wire && wire.bytes} bytes over the wire of ${raw}`);
        }
      });
    } else {
      await check(phone, 'nothing of the background download before the main menu, only the start package', async () => {
        await waitState(page, 'the main menu', (s) => s.window === 'MainMenu' && clickable(s, 'play') && s.loading === 0);
        onlyTheStart(phone.set.folder, network.map((r) => r.url));
      });
    }
    await check(phone, 'the canvas fills the page at the pixel ratio', async () => {
      const size = await page.evaluate(() => {
        const c = document.getElementById('canvas');
        return [c.width, c.height, document.documentElement.scrollHeight, innerHeight];
      });
      const want = [phone.width * phone.ratio, phone.height * phone.ratio];
      if (size[0] !== want[0] || size[1] !== want[1]) {
        throw new Error(`canvas ${size[0]}x${size[1]}, wanted ${want[0]}x${want[1]}`);
      }
      if (size[2] > size[3]) throw new Error(`the page scrolls: ${size[2]} > ${size[3]}`);
    });
    let placed = null;
    await check(phone, 'menu, levels window, level 1, a piece dropped on its cell', async () => {
      await openLevel(page, finger, 0);
      placed = await dragPieceHome(page, finger, screenWidth);
      const s = await state(page);
      const p = s.pieces.find((q) => q.id === placed);
      if (!p.cell || p.cell[0] !== p.correct[0] || p.cell[1] !== p.correct[1]) {
        throw new Error(`piece ${placed} lies at ${JSON.stringify(p.cell)}, not ${JSON.stringify(p.correct)}`);
      }
    });
    if (full) {
      await check(phone, "level 1's pictures are fetched as it opens, no other level's, and the wait ends", async () => {
        if (firstDownload === null) throw new Error('the first download was not measured');
        const before = network.slice(0, firstDownload).map((r) => r.url);
        const after = network.slice(firstDownload).map((r) => r.url);
        onlyTheStart(phone.set.folder, before);
        const level1 = packageOf(phone.set.folder, 1);
        if (!after.some((u) => level1.test(u))) throw new Error(`level 1 not fetched: ${after}`);
        const others = after.filter((u) => u.includes('-Images-') && !level1.test(u));
        if (others.length) throw new Error(`other levels fetched: ${others}`);
        const shown = await page.evaluate(() => getComputedStyle(document.getElementById('loading')).display);
        if (shown !== 'none' || (await state(page)).loading !== 0) throw new Error('the page still waits');
      });
    }
    await check(phone, 'the sound device runs after the first touches', async () => {
      const audio = await page.evaluate(() => {
        const sdl = window.Module.SDL2;
        return sdl && sdl.audioContext ? sdl.audioContext.state : 'none';
      });
      if (audio !== 'running') throw new Error(`the audio context is ${audio}`);
    });
    if (!full) {
      await check(phone, "after the first start every package of the phone's set comes in the background and is kept", async () => {
        await page.waitForFunction(() => window.Module.pellmarkAssets.allThere(), { timeout: 4 * WAIT_MS, polling: 500 });
        const [packages, kept] = await page.evaluate(async () => {
          const assets = window.Module.pellmarkAssets;
          const names = Object.keys(assets.groups)
            .filter(assets.needed)
            .map((name) => assets.groups[name].package);
          const keys = (await (await caches.open((await caches.keys()).find((k) => k.startsWith('pellmark-')) || 'none')).keys()).map((r) => new URL(r.url).pathname);
          return [names, keys];
        });
        const missing = packages.filter((p) => !kept.includes('/' + p));
        if (packages.length === 0 || missing.length) throw new Error(`not kept: ${missing} of ${packages.length}`);
      });
      await check(phone, 'the canvas follows a turn to landscape and back, the game shown whole and played there', async () => {
        for (const [w, h] of [
          [phone.height, phone.width],
          [phone.width, phone.height],
        ]) {
          await page.setViewport({ width: w, height: h, deviceScaleFactor: phone.ratio, isMobile: true, hasTouch: true });
          await frames(page, 5);
          const size = await page.evaluate(() => [canvas.width, canvas.height]);
          if (size[0] !== w * phone.ratio || size[1] !== h * phone.ratio) {
            throw new Error(`canvas ${size} after turning to ${w}x${h}`);
          }
          // The picture set stays the one chosen at the start, and the game waits for nothing.
          const s = await waitState(page, `the game at rest at ${w}x${h}`, (st) => st.loading === 0);
          if (JSON.stringify(s.pictures) !== JSON.stringify(phone.set)) {
            throw new Error(`pictures ${JSON.stringify(s.pictures)} at ${w}x${h}`);
          }
          await frames(page, 5);
          if (w > h) {
            // The upright game, as large as the canvas holds it, in its middle: a piece dragged
            // there lands on its cell.
            const fit = Math.min((h * phone.ratio) / screenHeight, (w * phone.ratio) / screenWidth);
            const left = (w * phone.ratio - screenWidth * fit) / 2;
            const top = (h * phone.ratio - screenHeight * fit) / 2;
            const turned = new Finger(page, phone.ratio, (x, y) => [left + x * fit, top + y * fit]);
            const id = await dragPieceHome(page, turned, screenWidth);
            const p = (await state(page)).pieces.find((q) => q.id === id);
            if (!p.cell || p.cell[0] !== p.correct[0] || p.cell[1] !== p.correct[1]) {
              throw new Error(`in landscape piece ${id} lies at ${JSON.stringify(p.cell)}, not ${JSON.stringify(p.correct)}`);
            }
          }
        }
      });
      await check(phone, 'back, back, back: the level, the levels window, then the page is left', async () => {
        for (const [scene, window] of [
          ['MenuScene', 'Levels'],
          ['MenuScene', 'MainMenu'],
        ]) {
          await page.goBack({ timeout: 2000 }).catch(() => {});
          await waitState(page, `the ${window} window`, (s) => s.scene === scene && s.window === window);
        }
        await page.goBack({ timeout: 2000 }).catch(() => {});
        await page.waitForFunction(() => location.href === 'about:blank', { timeout: WAIT_MS });
      });
      await check(phone, "a second start shows the set's own splash and main menu, kept from the first", async () => {
        await openGame(page, url);
        const sizes = await page.evaluate((folder) => {
          const FS = window.Module.FS;
          return ['SplashScreenImage.jpg', 'Menu/MainWindow/menu.jpg'].map((file) => {
            const found = FS.analyzePath(`/assets/${folder}/${file}`);
            return found.exists ? FS.stat(found.path).size : 0;
          });
        }, phone.set.folder);
        if (sizes.some((size) => size === 0)) throw new Error(`the start pictures in MEMFS: ${sizes}`);
        await waitState(page, 'the main menu', (s) => s.window === 'MainMenu' && s.loading === 0);
      });
      await checkOnlyItsSet(phone, network);
      return;
    }
    if (SHOT) {
      // Half the phone's pixels: enough for a page to show.
      const clip = { x: 0, y: 0, width: phone.width, height: phone.height, scale: 0.5 };
      await page.screenshot({ path: SHOT, type: 'png', clip });
    }
    await check(phone, 'a half-done board is found after the page was hidden and reloaded', async () => {
      if (placed === null) throw new Error('no piece was placed');
      // What a phone does when the player switches away: the page becomes hidden.
      await page.evaluate(() => {
        Object.defineProperty(document, 'visibilityState', { value: 'hidden', configurable: true });
        document.dispatchEvent(new Event('visibilitychange'));
        delete document.visibilityState;
      });
      await waitSavesStored(page);
      await openGame(page, url);
      const s = await openLevel(page, finger, 0);
      const p = s.pieces.find((q) => q.id === placed);
      if (!p.cell || p.cell[0] !== p.correct[0] || p.cell[1] !== p.correct[1]) {
        throw new Error(`after the reload piece ${placed} lies at ${JSON.stringify(p.cell)}`);
      }
    });
    await check(phone, "the browser's back button leaves the level for the levels window", async () => {
      if ((await state(page)).scene !== 'GameScene') throw new Error('not in a level');
      await page.goBack({ timeout: 2000 }).catch(() => {});
      await waitState(page, 'the levels window', (s) => s.scene === 'MenuScene' && s.window === 'Levels');
      if (!page.url().startsWith(url)) throw new Error(`the page left for ${page.url()}`);
    });
    await check(phone, 'level 1 solved by touch reaches the next-level panel', async () => {
      const s = await state(page);
      if (s.scene !== 'GameScene') {
        if (s.window === 'Levels') await pickLevel(page, finger, 0);
        else await openLevel(page, finger, 0);
      }
      await solveLevel(page, finger, screenWidth);
      await waitState(page, 'the next-level panel', (s) => s.resolved && clickable(s, 'next-level'));
      await waitSavesStored(page);
    });
    await check(phone, 'with the server gone, a reload plays from the offline copy', async () => {
      await page.evaluate(async () => {
        const reg = await navigator.serviceWorker.ready;
        return !!reg.active;
      });
      await page.waitForFunction(() => !!navigator.serviceWorker.controller, { timeout: WAIT_MS })
        .catch(async () => openGame(page, url));
      await page.waitForFunction(
        async () => {
          const c = await caches.open((await caches.keys()).find((k) => k.startsWith('pellmark-')) || 'none');
          return (await c.keys()).length >= 8;
        },
        { timeout: WAIT_MS, polling: 500 }
      );
      // This phone fetches each package only when first needed: the levels window with level 1
      // solved is shown once online, so that its pictures are fetched and kept.
      await openGame(page, url);
      await openLevels(page, finger);
      await waitState(page, 'the levels window drawn', (s) => s.loading === 0);
      await new Promise((r) => server.close(r));
      server.closeAllConnections && server.closeAllConnections();
      await openGame(page, url);
      const s = await openLevels(page, finger);
      const level1 = s.progress && s.progress.levels;
      if (!JSON.stringify(level1 || '').includes('RESOLVED')) {
        throw new Error(`the solved level was not kept: ${JSON.stringify(s.progress)}`);
      }
    });
    await checkOnlyItsSet(phone, network);
    await check(phone, 'offline, level 1, fetched on the first visit, opens and shows its pieces', async () => {
      const s = await state(page);
      if (s.window !== 'Levels') throw new Error('not in the levels window');
      const game = await pickLevel(page, finger, 0);
      if (!game.pieces || game.pieces.length === 0) throw new Error(`no pieces: ${JSON.stringify(game).slice(0, 400)}`);
      await frames(page, 5);
      if ((await state(page)).loading !== 0) throw new Error('the level waits for files offline');
    });
  } finally {
    await endRun({ phone, pageErrors, browser, server, profile });
  }
}

// The end of a phone's run, however it went: its page errors told, its browser, server and
// profile gone.
async function endRun({ phone, pageErrors, browser, server, profile }) {
  if (pageErrors.length) {
    console.log(`page errors on the ${phone.name}:\n  ${pageErrors.join('\n  ')}`);
  }
  await browser.close();
  server.close();
  fs.rmSync(profile, { recursive: true, force: true });
}

// A second build of the same files under other names (publish-web-site.py --salt), as a
// deployment of a changed build gives every changed file a new name.
function publishSecondBuild() {
  const stage = path.join(SITE, '..', 'stage');
  if (!fs.existsSync(path.join(stage, 'index.html'))) throw new Error(`no ${stage} to publish a second build from`);
  const dir = fs.mkdtempSync(path.join(os.tmpdir(), 'pellmark-deploy-'));
  const site = path.join(dir, 'site');
  execFileSync('python3', [new URL('../../scripts/publish-web-site.py', import.meta.url).pathname, stage, site, '--salt', 'second'], { stdio: 'ignore' });
  const files = new Set();
  const walk = (d, prefix) =>
    fs.readdirSync(d, { withFileTypes: true }).forEach((e) =>
      e.isDirectory() ? walk(path.join(d, e.name), `${prefix}${e.name}/`) : files.add(`/${prefix}${e.name}`)
    );
  walk(site, '');
  return { dir, site, files };
}

const buildOf = (page) => page.evaluate(() => (window.pellmarkBuild || {}).id);

// A tab open on one build while a changed build is deployed: it reloads into the new build when
// it needs a file the server no longer has, and a new start runs the new build alone.
async function runDeployment() {
  const phone = { ...PHONES[1], name: 'deployment' };
  const server = await serveSite(SITE, 0);
  const url = `http://127.0.0.1:${server.address().port}/?prefetch=off`;
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'pellmark-chromium-'));
  const browser = await launchChromium(profile);
  const pageErrors = [];
  let second = null;
  try {
    const page = await phonePage(browser, phone, pageErrors);
    const finger = new Finger(page, phone.ratio);
    let first = null;
    const ready = await check(phone, "a tab on the first build, its worker in control with the build's cache", async () => {
      await openGame(page, url);
      await waitState(page, 'the main menu', (s) => s.window === 'MainMenu' && s.loading === 0);
      first = await buildOf(page);
      await page.waitForFunction(() => !!navigator.serviceWorker.controller, { timeout: WAIT_MS });
      const caches = await page.evaluate(async () => caches.keys());
      if (!first || caches.join() !== `pellmark-${first}`) throw new Error(`build ${first}, caches ${caches}`);
    });
    if (!ready) return;
    second = publishSecondBuild();
    server.setRoot(second.site);
    const requests = [];
    page.on('request', (r) => requests.push(new URL(r.url()).pathname));
    await check(phone, 'the open tab, needing a file the new build does not have, reloads into the new build and plays', async () => {
      // The reload may come in the middle of a touch.
      await openLevels(page, finger).catch(() => {});
      await page.waitForFunction((old) => window.pellmarkBuild && window.pellmarkBuild.id !== old, { timeout: WAIT_MS }, first);
      await page.waitForFunction(() => typeof window.pellmarkState === 'function', { timeout: WAIT_MS });
      const s = await openLevel(page, finger, 0);
      if (!s.pieces || s.pieces.length === 0 || s.loading !== 0) throw new Error(`level 1: ${JSON.stringify(s).slice(0, 300)}`);
    });
    await check(phone, 'a new start runs the new build alone: every file it asks for is of the new build', async () => {
      const tab = await phonePage(browser, phone, pageErrors);
      const asked = [];
      tab.on('request', (r) => asked.push(new URL(r.url()).pathname));
      await openGame(tab, url);
      const s = await openLevel(tab, new Finger(tab, phone.ratio), 0);
      if (s.loading !== 0) throw new Error('the level waits');
      const built = await buildOf(tab);
      const foreign = asked.filter((p) => p !== '/' && !second.files.has(p));
      if (foreign.length) throw new Error(`not of the new build ${built}: ${foreign}`);
      await tab.close();
    });
  } finally {
    await endRun({ phone, pageErrors, browser, server, profile });
    if (second) fs.rmSync(second.dir, { recursive: true, force: true });
  }
}

async function main() {
  await checkSaveQueue();
  await checkPackages();
  await checkPictureSets();
  await checkBackground();
  const hasGame = fs.existsSync(SITE) && fs.readdirSync(SITE).some((n) => GAME_FILE.test('/' + n));
  if (!fs.existsSync(path.join(SITE, 'index.html')) || !hasGame) {
    console.log(`FAIL the web build is missing: no ${SITE}/index.html or pellmark.wasm (make web)`);
    failed++;
  } else if (!fs.existsSync(CHROMIUM)) {
    console.log(`FAIL no browser at ${CHROMIUM} (scripts/install-deps.sh installs chromium)`);
    failed++;
  } else {
    await runPhone(PHONES[0], true);
    await runPhone(PHONES[1], false);
    await checkWithoutDatabase(PHONES[1]);
    await runDeployment();
  }
  console.log(`${passed} passed, ${failed} failed`);
  process.exit(failed === 0 ? 0 : 1);
}

main().catch((e) => {
  console.log(`FAIL the browser test itself: ${e && e.stack ? e.stack : e}`);
  console.log(`${passed} passed, ${failed + 1} failed`);
  process.exit(1);
});
