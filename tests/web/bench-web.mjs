// bench-web.mjs: the web version's figures on a phone's network: a cold visit on a fresh profile,
// then a warm one (same profile, a new tab), under a mobile profile of 4x CPU slowdown, 150 ms
// latency and 1.6 Mbit/s (DevTools protocol emulation, the service worker's traffic too) on a
// 412x915 phone at pixel ratio 2.625. Prints one table of figures; asserts nothing.
// Usage: node tests/web/bench-web.mjs [SITE_DIR] [--levels N]   (default build-web/site, 1 level)
//   --levels N opens N levels in turn on the cold visit and reports the memory after them too.
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import puppeteer from 'puppeteer-core';
import { serveSite } from '../../scripts/serve-site.mjs';

const argv = process.argv.slice(2);
const levelsAt = argv.indexOf('--levels');
const LEVELS = levelsAt >= 0 ? Number(argv.splice(levelsAt, 2)[1]) : 1;
const SITE = argv[0] || 'build-web/site';
const CHROMIUM = process.env.CHROMIUM || '/usr/bin/chromium';
const PHONE = { width: 412, height: 915, ratio: 2.625 };
const NETWORK = { offline: false, latency: 150, downloadThroughput: (1.6e6 / 8) * 0.9, uploadThroughput: (750e3 / 8) * 0.9 };
const CPU_SLOWDOWN = 4;
const LIMIT_MS = 300000;
const MIB = 1024 * 1024;

// Throttles one DevTools target (a page or the service worker) and counts its bytes.
async function throttle(session, counter) {
  await session.send('Network.enable');
  await session.send('Network.emulateNetworkConditions', NETWORK);
  session.on('Network.loadingFinished', (e) => {
    counter.bytes += e.encodedDataLength;
  });
}

async function gameState(page) {
  return page.evaluate(() => (window.pellmarkState ? JSON.parse(window.pellmarkState()) : null));
}

// Polls the state every 100 ms until `test` holds; returns it with the page's clock (ms since
// the navigation began).
async function until(page, what, test) {
  const end = Date.now() + LIMIT_MS;
  while (Date.now() < end) {
    const s = await gameState(page).catch(() => null);
    if (s && test(s)) {
      return { s, at: await page.evaluate(() => performance.now()) };
    }
    await new Promise((r) => setTimeout(r, 100));
  }
  throw new Error(`no ${what} within ${LIMIT_MS / 1000} s`);
}

const named = (s, name) => (s.clickables || []).find((c) => c.name === name);

async function tapNamed(page, what, name, extra = () => true) {
  const { s } = await until(page, what, (st) => named(st, name) && st.loading === 0 && extra(st));
  const c = named(s, name);
  // The game's screen is its play area, which may stand in the canvas's middle.
  const area = (s.display && s.display.area) || { x: 0, y: 0 };
  await page.touchscreen.tap((area.x + c.x + c.w / 2) / PHONE.ratio, (area.y + c.y + c.h / 2) / PHONE.ratio);
}

// From the main menu to a level with its board and pieces drawn and nothing awaited.
async function playLevel(page, index) {
  await tapNamed(page, 'main menu', 'play', (s) => s.window === 'MainMenu');
  await tapNamed(page, 'levels window', `level-${index}`, (s) => s.window === 'Levels' && !s.levels.moving);
  await tapNamed(page, 'centred picture', 'picture', (s) => s.levels.carousel === index && !s.levels.moving);
  return until(page, `level ${index + 1} playable`, (s) => s.scene === 'GameScene' && s.board && s.pieces && s.loading === 0);
}

// The resident memory of the browser's renderer processes, the largest (the page's) in MiB.
function rendererRssMiB(browserPid) {
  const children = (pid) =>
    fs
      .readdirSync('/proc')
      .filter((d) => /^\d+$/.test(d))
      .filter((d) => {
        try {
          return fs.readFileSync(`/proc/${d}/stat`, 'utf8').split(') ')[1].split(' ')[1] === String(pid);
        } catch {
          return false;
        }
      });
  const all = [];
  const walk = (pid) => children(pid).forEach((c) => (all.push(c), walk(c)));
  walk(browserPid);
  let most = 0;
  for (const pid of all) {
    try {
      if (!fs.readFileSync(`/proc/${pid}/cmdline`, 'utf8').includes('--type=renderer')) continue;
      const rss = /VmRSS:\s+(\d+)/.exec(fs.readFileSync(`/proc/${pid}/status`, 'utf8'));
      most = Math.max(most, rss ? Number(rss[1]) / 1024 : 0);
    } catch {
      // A process that has just ended.
    }
  }
  return most;
}

async function memory(page, browser) {
  const js = await page.evaluate(() => ({
    heap: performance.memory ? performance.memory.usedJSHeapSize : 0,
    wasm: window.Module && window.Module.HEAP8 ? window.Module.HEAP8.length : 0,
  }));
  return { rss: rendererRssMiB(browser.process().pid), heap: js.heap / MIB, wasm: js.wasm / MIB };
}

async function visit(browser, url, counter, levels) {
  const page = await browser.newPage();
  await page.emulate({
    userAgent: 'Mozilla/5.0 (Linux; Android 13; Phone) AppleWebKit/537.36 (KHTML, like Gecko) Chrome/120.0 Mobile Safari/537.36',
    viewport: { width: PHONE.width, height: PHONE.height, deviceScaleFactor: PHONE.ratio, isMobile: true, hasTouch: true },
  });
  const cdp = await page.target().createCDPSession();
  await throttle(cdp, counter);
  await cdp.send('Emulation.setCPUThrottlingRate', { rate: CPU_SLOWDOWN });
  const figures = {};
  counter.bytes = 0;
  await page.goto(url, { waitUntil: 'domcontentloaded', timeout: LIMIT_MS });
  figures.firstGameFrame = (await until(page, 'first game frame', (s) => s.frame >= 1)).at;
  figures.menuReady = (await until(page, 'main menu', (s) => s.window === 'MainMenu' && named(s, 'play') && s.loading === 0)).at;
  figures.bytesBeforeMenu = counter.bytes;
  figures.firstPaint = await page.evaluate(() => {
    const paint = performance.getEntriesByType('paint').find((e) => e.name === 'first-paint');
    return paint ? paint.startTime : NaN;
  });
  figures.levelPlayable = (await playLevel(page, 0)).at;
  figures.afterLevel1 = await memory(page, browser);
  if (levels > 1) {
    // Back to the main menu and into the next level, each one's pictures fetched as it opens.
    try {
      for (let i = 1; i < levels; i++) {
        // Back (a hint or an ad takes a back of its own) until the main menu shows.
        for (let tries = 0; tries < 10 && (await gameState(page)).window !== 'MainMenu'; tries++) {
          await page.goBack({ timeout: 2000 }).catch(() => {});
          await new Promise((r) => setTimeout(r, 1500));
        }
        await playLevel(page, i);
      }
      figures.afterLevels = await memory(page, browser);
    } catch (e) {
      console.error(`bench-web: the levels after the first: ${e.message}`);
    }
  }
  return { page, figures };
}

function sizes(site) {
  const size = (f) => (fs.existsSync(f) ? fs.statSync(f).size : 0);
  const names = fs.readdirSync(site);
  const find = (re) => names.filter((n) => re.test(n)).map((n) => path.join(site, n));
  const rows = [];
  for (const [label, re] of [
    ['pellmark.wasm', /^pellmark(\.[0-9a-f]+)?\.wasm$/],
    ['pellmark.js', /^pellmark(\.[0-9a-f]+)?\.js$/],
    ['pellmark.data', /^pellmark(\.[0-9a-f]+)?\.data$/],
    ['assets.json', /^assets(\.[0-9a-f]+)?\.json$/],
  ]) {
    const file = find(re)[0];
    if (file) rows.push([label, size(file), size(file + '.gz'), size(file + '.br')]);
  }
  return rows;
}

const seconds = (ms) => `${(ms / 1000).toFixed(2)} s`;

async function main() {
  if (!fs.existsSync(path.join(SITE, 'index.html'))) {
    console.error(`bench-web: no ${SITE}/index.html; run make web first`);
    process.exit(1);
  }
  const server = await serveSite(SITE, 0);
  const url = `http://127.0.0.1:${server.address().port}/`;
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'pellmark-bench-'));
  const args = ['--disable-gpu', '--disable-quic', '--no-first-run', '--disable-background-networking',
    '--disable-component-update', '--disable-sync', `--user-data-dir=${profile}`];
  if (process.getuid && process.getuid() === 0) args.push('--no-sandbox');
  const browser = await puppeteer.launch({ executablePath: CHROMIUM, headless: true, args });
  const counter = { bytes: 0 };
  // The service worker's fetches share the throttled network and are counted with the page's.
  browser.on('targetcreated', async (target) => {
    if (target.type() === 'service_worker') {
      const session = await target.createCDPSession().catch(() => null);
      if (session) await throttle(session, counter).catch(() => {});
    }
  });
  try {
    const cold = await visit(browser, url, counter, LEVELS);
    // The offline copy is made after the start; the warm visit begins once the worker runs.
    await cold.page.waitForFunction(() => !!navigator.serviceWorker.controller, { timeout: LIMIT_MS }).catch(() => {});
    await new Promise((r) => setTimeout(r, 5000));
    await cold.page.close();
    const warm = await visit(browser, url, counter, 1);
    const c = cold.figures;
    const w = warm.figures;
    console.log(`web figures: ${PHONE.width}x${PHONE.height} at ${PHONE.ratio}, CPU ${CPU_SLOWDOWN}x slower, ${NETWORK.latency} ms, 1.6 Mbit/s`);
    console.log('| | cold | warm |\n|---|---|---|');
    console.log(`| first paint | ${seconds(c.firstPaint)} | ${seconds(w.firstPaint)} |`);
    console.log(`| first game frame | ${seconds(c.firstGameFrame)} | ${seconds(w.firstGameFrame)} |`);
    console.log(`| main menu ready | ${seconds(c.menuReady)} | ${seconds(w.menuReady)} |`);
    console.log(`| level 1 playable | ${seconds(c.levelPlayable)} | ${seconds(w.levelPlayable)} |`);
    console.log(`| bytes before the menu | ${(c.bytesBeforeMenu / 1e6).toFixed(2)} MB | ${(w.bytesBeforeMenu / 1e6).toFixed(2)} MB |`);
    const mem = (m) => `RSS ${m.rss.toFixed(0)} MiB, JS heap ${m.heap.toFixed(1)} MiB, wasm memory ${m.wasm.toFixed(0)} MiB`;
    console.log(`| after level 1 | ${mem(c.afterLevel1)} | ${mem(w.afterLevel1)} |`);
    if (c.afterLevels) console.log(`| after ${LEVELS} levels | ${mem(c.afterLevels)} | |`);
    console.log('\n| file | bytes | gzip | brotli |\n|---|---|---|---|');
    for (const [name, raw, gz, br] of sizes(SITE)) console.log(`| ${name} | ${raw} | ${gz || '-'} | ${br || '-'} |`);
  } finally {
    await browser.close();
    server.close();
    fs.rmSync(profile, { recursive: true, force: true });
  }
}

main().catch((e) => {
  console.error(`bench-web: ${e && e.stack ? e.stack : e}`);
  process.exit(1);
});
