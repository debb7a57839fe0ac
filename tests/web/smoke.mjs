// The browser build in Debian's Chromium (headless, loopback only), driven by puppeteer-core:
//   node tests/web/smoke.mjs <build/web>       (scripts/web --test runs it)
// - a browser without WebGL 2 gets the page's message, not a blank canvas;
// - a failed download shows the error and a retry button, and the retry boots the game;
// - the main menu is drawn (a screenshot of more than one colour) and a tap on START reaches Gameplay;
// - a hidden page pauses and saves, the Save event comes once IndexedDB holds it, and after a reload
//   the stored level is the one reached; the back gesture is the back key;
// - a full IndexedDB is said once as "progress cannot be saved";
// - the characters (data/automation/Characters.json): the Violet skin worn through the console and a
//   knockdown in the menu's level lie on the floor, and the shop's preview shows the skin worn.
// Prints the time to the first drawn frame; writes main-menu.png, knockdown.png and shop.png next to the
// build.
import { mkdtempSync, rmSync, readFileSync, writeFileSync, existsSync, statSync } from 'node:fs';
import { createServer } from 'node:http';
import { tmpdir } from 'node:os';
import { join, extname, resolve } from 'node:path';
import { execFileSync } from 'node:child_process';
import puppeteer from 'puppeteer-core';

const web = resolve(process.argv[2] || 'build/web');
const events = '/tmp/events.jsonl';
const pageArgs = encodeURIComponent(`--events ${events}`);
const failures = [];
let checks = 0;

function check(ok, what, detail = '') {
  checks++;
  console.log(`${ok ? 'ok  ' : 'FAIL'} ${what}${detail ? ': ' + detail : ''}`);
  if (!ok) failures.push(what);
  return ok;
}

// A static server for build/web; `failOnce` makes the next request of that file fail with 503.
const failOnce = new Set();
const types = { '.html': 'text/html', '.js': 'text/javascript', '.wasm': 'application/wasm', '.data': 'application/octet-stream' };
const server = createServer((req, res) => {
  const name = decodeURIComponent(new URL(req.url, 'http://x').pathname).replace(/^\/+/, '') || 'index.html';
  const file = join(web, name);
  if (failOnce.delete(name)) { res.writeHead(503, 'Service Unavailable'); res.end(); return; }
  if (name.includes('..') || !existsSync(file) || !statSync(file).isFile()) { res.writeHead(404); res.end(); return; }
  const body = readFileSync(file);
  res.writeHead(200, { 'Content-Type': types[extname(file)] || 'application/octet-stream', 'Content-Length': body.length });
  res.end(body);
});
await new Promise((done) => server.listen(0, '127.0.0.1', done));
const base = `http://127.0.0.1:${server.address().port}/`;

function chromiumPath() {
  if (process.env.CHROMIUM) return process.env.CHROMIUM;
  for (const name of ['chromium', 'chromium-browser', 'google-chrome']) {
    try { return execFileSync('sh', ['-c', `command -v ${name}`]).toString().trim(); } catch { /* next */ }
  }
  throw new Error('no Chromium on PATH (set CHROMIUM to its path)');
}

const profile = mkdtempSync(join(tmpdir(), 'velmora-chromium-'));
const args = ['--headless', '--disable-gpu', '--disable-quic', '--no-first-run', '--disable-background-networking',
  '--disable-component-update', '--disable-sync', '--use-angle=swiftshader', '--enable-unsafe-swiftshader',
  `--user-data-dir=${profile}`];
if (process.getuid?.() === 0) args.push('--no-sandbox');
const browser = await puppeteer.launch({ executablePath: chromiumPath(), headless: true, args, ignoreDefaultArgs: ['--headless'],
  protocolTimeout: 60000 });
// A phone held upright, one device pixel per CSS pixel (SwiftShader draws on the CPU).
const phone = { width: 405, height: 720, deviceScaleFactor: 1, isMobile: true, hasTouch: true };

async function newPage(setup, context = browser) {
  const page = await context.newPage();
  await page.setViewport(phone);
  page.on('console', (m) => { if (process.env.VERBOSE) console.log('  page:', m.text()); });
  // The first draw call of the game marks its first drawn frame.
  await page.evaluateOnNewDocument(() => {
    const proto = WebGL2RenderingContext.prototype;
    for (const name of ['drawArrays', 'drawElements', 'drawElementsInstanced', 'drawArraysInstanced']) {
      const original = proto[name];
      proto[name] = function (...a) {
        if (!window.velmoraFirstDraw) window.velmoraFirstDraw = performance.now();
        return original.apply(this, a);
      };
    }
  });
  if (setup) await setup(page);
  return page;
}

const waitStatus = (page, status, timeout = 30000) =>
  page.waitForFunction((s) => window.velmoraStatus === s, { timeout, polling: 100 }, status);

async function readEvents(page) {
  return page.evaluate((file) => {
    try { return new TextDecoder().decode(Module.FS.readFile(file)); } catch { return ''; }
  }, events).then((text) => text.split('\n').filter(Boolean).map((l) => JSON.parse(l)));
}

async function waitEvent(page, what, test, timeout = 30000) {
  const end = Date.now() + timeout;
  for (;;) {
    const found = (await readEvents(page)).find((e, i) => test(e, i));
    if (found) return found;
    if (Date.now() > end) { check(false, what, 'not seen within ' + timeout / 1000 + ' s'); return null; }
    await new Promise((r) => setTimeout(r, 100));
  }
}

// Distinct colours of a screenshot, counted in the page (no image library needed here).
async function colours(page, png) {
  return page.evaluate(async (b64) => {
    const img = new Image();
    img.src = 'data:image/png;base64,' + b64;
    await img.decode();
    const c = document.createElement('canvas');
    c.width = img.width; c.height = img.height;
    const g = c.getContext('2d');
    g.drawImage(img, 0, 0);
    const d = g.getImageData(0, 0, c.width, c.height).data;
    const seen = new Set();
    for (let i = 0; i < d.length; i += 16) seen.add((d[i] << 16) | (d[i + 1] << 8) | d[i + 2]);
    return seen.size;
  }, png.toString('base64'));
}

// The Violet skin's purple in a region of a screenshot (fractions from the top-left): how many pixels
// and their bounding box.
async function purple(page, png, x0, y0, x1, y1) {
  return page.evaluate(async (b64, r) => {
    const img = new Image();
    img.src = 'data:image/png;base64,' + b64;
    await img.decode();
    const c = document.createElement('canvas');
    c.width = img.width; c.height = img.height;
    const g = c.getContext('2d');
    g.drawImage(img, 0, 0);
    const d = g.getImageData(0, 0, c.width, c.height).data;
    let count = 0, lx = c.width, ly = c.height, hx = -1, hy = -1;
    for (let y = Math.floor(r[1] * c.height); y < Math.floor(r[3] * c.height); y++)
      for (let x = Math.floor(r[0] * c.width); x < Math.floor(r[2] * c.width); x++) {
        const i = (y * c.width + x) * 4, red = d[i], green = d[i + 1], blue = d[i + 2];
        if (!(blue > green + 45 && red > green + 15 && blue > 70)) continue;
        count++;
        lx = Math.min(lx, x); ly = Math.min(ly, y); hx = Math.max(hx, x); hy = Math.max(hy, y);
      }
    return { count, width: hx - lx + 1, height: hy - ly + 1 };
  }, png.toString('base64'), [x0, y0, x1, y1]);
}

async function hide(page, hidden) {
  await page.evaluate((h) => {
    Object.defineProperty(document, 'hidden', { configurable: true, get: () => h });
    Object.defineProperty(document, 'visibilityState', { configurable: true, get: () => (h ? 'hidden' : 'visible') });
    document.dispatchEvent(new Event('visibilitychange'));
  }, hidden);
}

try {
  // No WebGL 2: a message.
  {
    const page = await newPage((p) => p.evaluateOnNewDocument(() => {
      const original = HTMLCanvasElement.prototype.getContext;
      HTMLCanvasElement.prototype.getContext = function (kind, ...rest) {
        return kind === 'webgl2' ? null : original.call(this, kind, ...rest);
      };
    }));
    await page.goto(base, { waitUntil: 'load' });
    await waitStatus(page, 'no-webgl2', 10000);
    const text = await page.$eval('#message', (e) => e.textContent);
    check(/WebGL 2/.test(text), 'without WebGL 2 the page says so', text);
    await page.close();
  }

  // A failed download: the error and a retry button; the retry boots the game.
  const page = await newPage();
  failOnce.add('velmora.data');
  const started = Date.now();
  await page.goto(`${base}?args=${pageArgs}`, { waitUntil: 'load' });
  await waitStatus(page, 'download-failed', 20000);
  const error = await page.$eval('#message', (e) => e.textContent);
  check(/velmora\.data/.test(error) && /503/.test(error), 'a failed download names the file and the answer', error);
  check(await page.$eval('#retry', (e) => !e.hidden), 'a failed download offers a retry button');
  await page.click('#retry');
  await waitStatus(page, 'running', 60000);
  check(true, 'the retry boots the game', `${((Date.now() - started) / 1000).toFixed(1)} s`);

  // The main menu is drawn, and a tap on START reaches Gameplay.
  const menu = await waitEvent(page, 'the main menu opens', (e) => e.event === 'GameState' && e.current === 'MainMenu');
  await new Promise((r) => setTimeout(r, 1500));
  const shot = await page.screenshot({ type: 'png' });
  writeFileSync(join(web, '..', 'web-test', 'main-menu.png'), shot);
  const count = await colours(page, shot);
  check(count > 20, 'the main menu is drawn (a screenshot of many colours)', `${count} colours`);
  const box = await (await page.$('#canvas')).boundingBox();
  // START sits at 79% of the portrait canvas's height, centred.
  await page.touchscreen.tap(box.x + box.width * 0.5, box.y + box.height * 0.79);
  const play = await waitEvent(page, 'a tap on START reaches Gameplay', (e) => e.event === 'GameState' && e.current === 'Gameplay', 20000);
  if (play) check(true, 'a tap on START reaches Gameplay', `frame ${play.frame}`);
  const level = (await readEvents(page)).filter((e) => e.event === 'CurrentLevel').pop();

  // Hidden: the game is paused and saves; the Save event comes after the copy to IndexedDB.
  const before = (await readEvents(page)).length;
  await hide(page, true);
  const save = await waitEvent(page, 'a hidden page saves', (e, i) => i >= before && e.event === 'Save', 10000);
  if (save) check(save.durable === true, 'a hidden page saves, durably', JSON.stringify(save));
  // When Save has come, IndexedDB holds every file of the data folder.
  const held = await page.evaluate(async () => {
    const db = await new Promise((ok, bad) => {
      const r = indexedDB.open('/save');
      r.onsuccess = () => ok(r.result);
      r.onerror = () => bad(r.error);
    });
    const keys = await new Promise((ok) => {
      const r = db.transaction('FILE_DATA').objectStore('FILE_DATA').getAllKeys();
      r.onsuccess = () => ok(r.result);
    });
    db.close();
    const files = Module.FS.readdir('/save').filter((n) => Module.FS.isFile(Module.FS.stat('/save/' + n).mode));
    return { files, missing: files.filter((n) => !keys.includes('/save/' + n)) };
  });
  check(held.files.includes('preferences.db') && held.missing.length === 0, 'IndexedDB holds the saved files',
    JSON.stringify(held));
  await hide(page, false);

  // Reload: the stored progress comes back from IndexedDB.
  await page.reload({ waitUntil: 'load' });
  await waitStatus(page, 'running', 60000);
  const stored = await page.evaluate(() => Module.FS.analyzePath('/save/preferences.db').exists);
  check(stored, 'after a reload the store is read back from IndexedDB');
  const again = await waitEvent(page, 'after a reload the level is loaded', (e) => e.event === 'CurrentLevel');
  if (level && again)
    check(again.number === level.number && again.scene === level.scene, 'after a reload the stored level is the one reached',
      `${again.scene} (${again.number}), reached ${level.scene} (${level.number})`);
  // The browser's back gesture is the back key: in the main menu it asks whether to quit.
  await waitEvent(page, 'the main menu opens again', (e) => e.event === 'GameState' && e.current === 'MainMenu');
  await page.evaluate(() => history.back());
  const asked = await waitEvent(page, 'the back gesture opens the quit dialog', (e) => e.event === 'Modal' && e.phase === 'opened', 10000);
  if (asked) check(true, 'the back gesture opens the quit dialog', asked.title);
  const first = await page.evaluate(() => window.velmoraFirstDraw);
  const firstFrame = first / 1000;
  check(typeof first === 'number', 'time to the first drawn frame (cached files)', `${firstFrame.toFixed(2)} s`);
  await page.close();

  // The characters: skinned and drawn as natively. The script wears Violet at 1 s, knocks the player
  // down at 1.5 s (he lies until about 2.7 s) and opens the shop at 4.5 s.
  {
    const context = await browser.createBrowserContext();
    const dev = await newPage(null, context);
    const devArgs = encodeURIComponent(`--events ${events} --dev --input /data/automation/Characters.json`);
    await dev.goto(`${base}?args=${devArgs}`, { waitUntil: 'load' });
    await waitStatus(dev, 'running', 60000);
    const pushed = await waitEvent(dev, 'a console knockdown in the browser', (e) => e.event === 'Pushed' && e.who === 'Player');
    if (pushed) {
      await new Promise((r) => setTimeout(r, 700));
      const down = await dev.screenshot({ type: 'png' });
      writeFileSync(join(web, '..', 'web-test', 'knockdown.png'), down);
      const body = await purple(dev, down, 0, 0.3, 1, 1);
      check(body.count > 50 && body.height < body.width, 'the knocked-down character lies on the floor', JSON.stringify(body));
    }
    const shop = await waitEvent(dev, 'the shop opens', (e) => e.event === 'Window' && e.name === 'Shop' && e.phase === 'opened', 20000);
    if (shop) {
      await new Promise((r) => setTimeout(r, 1000));
      const shown = await dev.screenshot({ type: 'png' });
      writeFileSync(join(web, '..', 'web-test', 'shop.png'), shown);
      const preview = await purple(dev, shown, 0.38, 0.07, 0.62, 0.21);
      check(preview.count > 50, "the shop's preview shows the skin worn", JSON.stringify(preview));
    }
    await dev.close();
    await context.close();
  }
  // A first visit in a fresh context: the time to the first drawn frame with every file downloaded.
  {
    const context = await browser.createBrowserContext();
    const fresh = await newPage(null, context);
    await fresh.goto(base, { waitUntil: 'load' });
    await fresh.waitForFunction(() => window.velmoraFirstDraw, { timeout: 60000, polling: 50 });
    const ms = await fresh.evaluate(() => window.velmoraFirstDraw);
    check(true, 'time to the first drawn frame (first visit)', `${(ms / 1000).toFixed(2)} s`);
    await fresh.close();
    await context.close();
  }
  // IndexedDB full: said once, with the same message as a read-only store natively.
  {
    const context = await browser.createBrowserContext();
    const full = await newPage(null, context);
    await full.evaluateOnNewDocument(() => {
      IDBObjectStore.prototype.put = function () { throw new DOMException('The quota has been exceeded.', 'QuotaExceededError'); };
    });
    await full.goto(`${base}?args=${pageArgs}`, { waitUntil: 'load' });
    await waitStatus(full, 'running', 60000);
    await waitEvent(full, 'the main menu opens (storage full)', (e) => e.event === 'GameState' && e.current === 'MainMenu');
    for (let i = 0; i < 2; i++) {
      await hide(full, true);
      await new Promise((r) => setTimeout(r, 700));
      await hide(full, false);
      await new Promise((r) => setTimeout(r, 300));
    }
    const all = await readEvents(full);
    const saves = all.filter((e) => e.event === 'Save');
    const told = all.filter((e) => e.event === 'Log' && /progress cannot be saved/.test(e.message));
    check(saves.length >= 2 && saves.every((e) => e.durable === false), 'with IndexedDB full no save is durable',
      JSON.stringify(saves.map((e) => e.durable)));
    check(told.length === 1, 'with IndexedDB full "progress cannot be saved" is said once', `${told.length} times`);
    await full.close();
    await context.close();
  }
} catch (e) {
  check(false, 'the smoke test ran to its end', e.stack || String(e));
} finally {
  await browser.close();
  server.close();
  rmSync(profile, { recursive: true, force: true });
}
console.log(`${checks - failures.length} passed, ${failures.length} failed`);
process.exit(failures.length ? 1 : 0);
