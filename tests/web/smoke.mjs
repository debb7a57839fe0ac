// The browser build as a phone player meets it, in Debian's Chromium (headless, loopback only), driven
// by puppeteer-core:   node smoke.mjs <source root> <build/web>       (scripts/web --test runs it)
// The site folders (build/web/site and the developer one, site-dev, whose page takes ?args=) are
// served by tools/web/serve.py, the server scripts/web --serve runs. A phone: 390x844 CSS pixels at
// device ratio 3, touch; the timings with Chromium's "Fast 4G" network and the CPU slowed 4 times.
// - the server: precompressed answers with the right types, nothing but the site, --lan's address;
// - the page: no WebGL 2 said, only the safe URL arguments taken, a failed download and its retry,
//   a loading bar that counts decoded bytes, the main menu drawn and START reaching Gameplay;
// - storage: a durable save on hiding, the coins won back after a reload, a second tab refused
//   until the first closes, a really full store (a small quota) reported once and retried, no
//   IndexedDB playing in memory with a note;
// - the phone: the UI at the device ratio, the 3D capped, the frame rate at ratio 3, a WebGL context lost and
//   restored, the rotate hint sideways, the safe-area insets told to the game (the HUD below the notch),
//   vibration on a goal, offline reload, the page's messages in the game's language;
// - play: Web Audio running after the first tap with the game's samples in it, a drag to the right
//   running the character right on the picture, a knockdown lying on the floor and the shop's preview
//   showing the skin worn (data/automation/Characters.json);
// and prints the table of figures of docs/web.md. Times are figures, not checks: they follow the
// machine's load (the bytes before the first frame are checked, under 2.5 MB).
import { mkdtempSync, rmSync, readFileSync, writeFileSync, mkdirSync } from 'node:fs';
import { get } from 'node:http';
import { tmpdir } from 'node:os';
import { join, resolve } from 'node:path';
import { execFileSync, spawn } from 'node:child_process';
import puppeteer, { PredefinedNetworkConditions } from 'puppeteer-core';

const root = resolve(process.argv[2] || '.');
const web = resolve(process.argv[3] || join(root, 'build/web'));
const out = join(web, '..', 'web-test');
mkdirSync(out, { recursive: true });
const events = '/tmp/events.jsonl';
const eventsArg = `--events ${events}`;
const failures = [];
const figures = [];
let checks = 0;

function check(ok, what, detail = '') {
  checks++;
  console.log(`${ok ? 'ok  ' : 'FAIL'} ${what}${detail ? ': ' + detail : ''}`);
  if (!ok) failures.push(what);
  return ok;
}
const figure = (what, value) => figures.push([what, value]);
const sleep = (ms) => new Promise((r) => setTimeout(r, ms));
const seconds = (ms) => `${(ms / 1000).toFixed(2)} s`;
const megabytes = (bytes) => `${(bytes / 1e6).toFixed(2)} MB`;

// tools/web/serve.py on a free port; its first line is the address.
const servers = [];
function serve(site, extra = []) {
  return new Promise((done, fail) => {
    const proc = spawn('/usr/bin/python3', [join(root, 'tools/web/serve.py'), site, '--port', '0', ...extra]);
    servers.push(proc);
    let text = '';
    proc.stdout.on('data', (chunk) => {
      text += chunk;
      const lines = text.split('\n');
      const url = /http:\/\/127\.0\.0\.1:\d+\//.exec(lines[0]);
      if (url && (!extra.includes('--lan') || lines.length > 2)) done({ url: url[0], lines, proc });
    });
    proc.stderr.on('data', (chunk) => { text += chunk; });
    proc.on('exit', (code) => fail(new Error(`serve.py ended (${code}): ${text}`)));
  });
}
function request(url, headers = {}) {
  return new Promise((done, fail) => {
    get(url, { headers }, (res) => {
      let length = 0;
      res.on('data', (c) => { length += c.length; });
      res.on('end', () => done({ status: res.statusCode, headers: res.headers, length }));
    }).on('error', fail);
  });
}

const sizes = JSON.parse(readFileSync(join(web, 'site-sizes.json'), 'utf8'));
const siteInfo = JSON.parse(/var site = (\{.*?\});/.exec(readFileSync(join(web, 'site/index.html'), 'utf8'))[1]);
const firstFrameFiles = ['index.html', ...['velmora.js', 'velmora.wasm', 'velmora.data'].map((n) => siteInfo.files[n].url)];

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
  protocolTimeout: 120000 });
const phone = { width: 390, height: 844, deviceScaleFactor: 3, isMobile: true, hasTouch: true };

async function newPage(context = browser, setup = null, viewport = phone) {
  const page = await context.newPage();
  await page.setViewport(viewport);
  page.on('console', (m) => { if (process.env.VERBOSE) console.log('  page:', m.text()); });
  // Draw calls mark the first drawn frame and show drawing going on; vibrations are counted.
  await page.evaluateOnNewDocument(() => {
    window.velmoraDraws = 0;
    const proto = WebGL2RenderingContext.prototype;
    for (const name of ['drawArrays', 'drawElements', 'drawElementsInstanced', 'drawArraysInstanced']) {
      const original = proto[name];
      proto[name] = function (...a) {
        if (!window.velmoraFirstDraw) window.velmoraFirstDraw = performance.now();
        window.velmoraDraws++;
        return original.apply(this, a);
      };
    }
    // Sound: what SDL's audio callback writes into Web Audio's buffers (its loudest sample).
    window.velmoraAudio = { callbacks: 0, loud: 0, peak: 0 };
    const createProcessor = window.AudioContext && AudioContext.prototype.createScriptProcessor;
    if (createProcessor) {
      AudioContext.prototype.createScriptProcessor = function (...a) {
        const node = createProcessor.apply(this, a);
        const handler = Object.getOwnPropertyDescriptor(ScriptProcessorNode.prototype, 'onaudioprocess');
        Object.defineProperty(node, 'onaudioprocess', {
          configurable: true,
          get: () => handler.get.call(node),
          set: (fill) => handler.set.call(node, function (e) {
            fill.call(this, e);
            let peak = 0;
            for (let c = 0; c < e.outputBuffer.numberOfChannels; c++) {
              const d = e.outputBuffer.getChannelData(c);
              for (let i = 0; i < d.length; i++) peak = Math.max(peak, Math.abs(d[i]));
            }
            const heard = window.velmoraAudio;
            heard.callbacks++;
            if (peak > 0.001) heard.loud++;
            heard.peak = Math.max(heard.peak, peak);
          }),
        });
        return node;
      };
    }
    window.velmoraVibrateCalls = [];
    if (navigator.vibrate) {
      const vibrate = navigator.vibrate.bind(navigator);
      navigator.vibrate = (pattern) => { window.velmoraVibrateCalls.push(pattern); return vibrate(pattern); };
    }
  });
  if (setup) await setup(page);
  return page;
}

const waitStatus = (page, status, timeout = 60000) =>
  page.waitForFunction((s) => window.velmoraStatus === s, { timeout, polling: 100 }, status);

async function readEvents(page) {
  return page.evaluate((file) => {
    try { return new TextDecoder().decode(Module.FS.readFile(file)); } catch { return ''; }
  }, events).then((text) => text.split('\n').filter(Boolean).map((l) => JSON.parse(l)));
}

// The first event passing `test` (index >= `from`), and the page's clock when it was seen.
async function waitEvent(page, what, test, timeout = 30000, from = 0) {
  const end = Date.now() + timeout;
  for (;;) {
    const found = (await readEvents(page)).find((e, i) => i >= from && test(e));
    if (found) return Object.assign(found, { seenAt: await page.evaluate(() => performance.now()) });
    if (Date.now() > end) { check(false, what, 'not seen within ' + timeout / 1000 + ' s'); return null; }
    await sleep(50);
  }
}
const isState = (state) => (e) => e.event === 'GameState' && e.current === state;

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

// The largest patch of one colour in a screenshot, below `top` (a fraction of the height): its pixel
// count, centre and box, in pixels. Kinds: the default skin's blue trunk, the Violet skin's purple, the
// HUD's white (pause button) and navy (counters).
async function patch(page, png, kind, region = [0, 0, 1, 1]) {
  return page.evaluate(async (b64, kind, r) => {
    const tests = {
      blue: (red, g, b) => b > 110 && b > g + 50 && g > red + 20 && red < 90,
      purple: (red, g, b) => b > g + 45 && red > g + 15 && b > 70,
      white: (red, g, b) => red > 225 && g > 225 && b > 225,
      navy: (red, g, b) => red < 70 && g < 80 && b > 50 && b > red + 20,
    };
    const img = new Image();
    img.src = 'data:image/png;base64,' + b64;
    await img.decode();
    const c = document.createElement('canvas');
    c.width = img.width; c.height = img.height;
    const g = c.getContext('2d');
    g.drawImage(img, 0, 0);
    const d = g.getImageData(0, 0, c.width, c.height).data;
    const w = c.width, h = c.height, x0 = Math.floor(r[0] * w), y0 = Math.floor(r[1] * h), x1 = Math.floor(r[2] * w), y1 = Math.floor(r[3] * h);
    const mask = new Uint8Array(w * h);
    let share = 0;
    for (let y = y0; y < y1; y++)
      for (let x = x0; x < x1; x++) {
        const i = (y * w + x) * 4;
        if (tests[kind](d[i], d[i + 1], d[i + 2])) { mask[y * w + x] = 1; share++; }
      }
    share /= Math.max(1, (x1 - x0) * (y1 - y0));
    let best = { count: 0 };
    const queue = new Int32Array(w * h);
    for (let start = 0; start < w * h; start++) {
      if (!mask[start]) continue;
      let head = 0, tail = 0, sx = 0, sy = 0, lx = w, ly = h, hx = -1, hy = -1;
      queue[tail++] = start; mask[start] = 0;
      while (head < tail) {
        const p = queue[head++], x = p % w, y = (p - x) / w;
        sx += x; sy += y; lx = Math.min(lx, x); hx = Math.max(hx, x); ly = Math.min(ly, y); hy = Math.max(hy, y);
        for (const q of [p - 1, p + 1, p - w, p + w])
          if (q >= 0 && q < w * h && mask[q] && Math.abs((q % w) - x) <= 1) { mask[q] = 0; queue[tail++] = q; }
      }
      if (tail > best.count) best = { count: tail, x: sx / tail, y: sy / tail, width: hx - lx + 1, height: hy - ly + 1, box: [lx, ly, hx, hy] };
    }
    // For a character: how far below the patch (the trunk) the dark hair near it is drawn (negative: above).
    if (best.count) {
      const [lx, ly, hx, hy] = best.box, bw = hx - lx + 1, bh = hy - ly + 1;
      let hair = 0, dark = 0;
      for (let y = Math.max(0, ly - bh); y < Math.min(h, hy + bh); y++)
        for (let x = Math.max(0, lx - bw); x < Math.min(w, hx + bw); x++) {
          const i = (y * w + x) * 4;
          if (d[i] < 60 && d[i + 1] < 50 && d[i + 2] < 70) { hair += y; dark++; }
        }
      best.headBelow = dark < 20 ? 0 : hair / dark - best.y;
    }
    return { ...best, share, imageWidth: w, imageHeight: h };
  }, png.toString('base64'), kind, region);
}

async function hide(page, hidden) {
  await page.evaluate((h) => {
    Object.defineProperty(document, 'hidden', { configurable: true, get: () => h });
    Object.defineProperty(document, 'visibilityState', { configurable: true, get: () => (h ? 'hidden' : 'visible') });
    document.dispatchEvent(new Event('visibilitychange'));
  }, hidden);
}
// Hides the page and returns the Save event the pause brings.
async function saveOnHide(page, what) {
  const before = (await readEvents(page)).length;
  await hide(page, true);
  const save = await waitEvent(page, what, (e) => e.event === 'Save', 20000, before);
  await hide(page, false);
  return save;
}

async function tapStart(page) {
  const box = await (await page.$('#canvas')).boundingBox();
  // START sits at 79% of the portrait canvas's height, centred.
  await page.touchscreen.tap(box.x + box.width * 0.5, box.y + box.height * 0.79);
}

async function slowPhone(page) {
  await page.emulateNetworkConditions(PredefinedNetworkConditions['Fast 4G']);
  await page.emulateCPUThrottling(4);
}

// Bytes the network carried (encoded) until `until` is true in the page, by CDP's loading events.
async function countTransfer(page) {
  const session = await page.createCDPSession();
  await session.send('Network.enable');
  const carried = { bytes: 0, files: 0 };
  session.on('Network.loadingFinished', (e) => { carried.bytes += e.encodedDataLength; carried.files++; });
  return carried;
}

try {
  const site = await serve(join(web, 'site'));
  const dev = await serve(join(web, 'site-dev'));

  // The server sends the precompressed copies with the right types, and nothing but the site.
  {
    const wasm = siteInfo.files['velmora.wasm'].url;
    const br = await request(site.url + wasm, { 'Accept-Encoding': 'gzip, deflate, br' });
    check(br.status === 200 && br.headers['content-type'] === 'application/wasm' && br.headers['content-encoding'] === 'br' &&
      br.length === sizes[wasm].brotli && /immutable/.test(br.headers['cache-control']),
      'the server sends the wasm brotli-compressed as application/wasm, immutable',
      `${br.headers['content-type']}, ${br.headers['content-encoding']}, ${br.length} bytes`);
    const gz = await request(site.url + siteInfo.files['velmora.data'].url, { 'Accept-Encoding': 'gzip' });
    check(gz.headers['content-encoding'] === 'gzip' && gz.length === sizes[siteInfo.files['velmora.data'].url].gzip,
      'a browser without brotli gets the gzip copy', `${gz.headers['content-encoding']}, ${gz.length} bytes`);
    const plain = await request(site.url);
    check(plain.status === 200 && !plain.headers['content-encoding'] && /text\/html/.test(plain.headers['content-type']) &&
      plain.headers['cache-control'] === 'no-cache', 'the page itself, uncompressed when not asked for, revalidated each visit',
      `${plain.headers['content-type']}, ${plain.headers['cache-control']}`);
    const refused = [];
    for (const path of ['CMakeCache.txt', 'compile_commands.json', '../CMakeCache.txt', '%2e%2e/CMakeCache.txt', 'icons/', 'velmora.wasm'])
      if ((await request(site.url + path)).status !== 404) refused.push(path);
    check(refused.length === 0, 'the server serves the site only (no build files, no listings, no unversioned names)',
      refused.length ? 'served: ' + refused.join(', ') : '');
    const lan = await serve(join(web, 'site'), ['--lan']);
    const phoneUrl = /http:\/\/(\d+\.\d+\.\d+\.\d+):(\d+)\//.exec(lan.lines[1] || '');
    let reached = false;
    if (phoneUrl) reached = (await request(phoneUrl[0])).status === 200;
    check(reached || /No network interface/.test(lan.lines[1]), '--lan listens on all interfaces and prints the phone\'s address',
      lan.lines[1]);
    lan.proc.kill();
  }

  // No WebGL 2: a message.
  {
    const page = await newPage(browser, (p) => p.evaluateOnNewDocument(() => {
      const original = HTMLCanvasElement.prototype.getContext;
      HTMLCanvasElement.prototype.getContext = function (kind, ...rest) {
        return kind === 'webgl2' ? null : original.call(this, kind, ...rest);
      };
    }));
    await page.goto(site.url, { waitUntil: 'load' });
    await waitStatus(page, 'no-webgl2', 10000);
    const text = await page.$eval('#message', (e) => e.textContent);
    check(/WebGL 2/.test(text), 'without WebGL 2 the page says so', text);
    await page.close();
  }

  // The address: only the language and the seed, unless the site is a developer one.
  {
    const context = await browser.createBrowserContext();
    const page = await newPage(context);
    await page.goto(`${site.url}?lang=ru&seed=42&args=${encodeURIComponent('--dev --seconds 1')}`, { waitUntil: 'load' });
    await waitStatus(page, 'running');
    const taken = await page.evaluate(() => Module.arguments.join(' '));
    check(/--lang ru/.test(taken) && /--seed 42/.test(taken) && !/--dev|--seconds/.test(taken),
      'the page takes only ?lang and ?seed from its address', taken);
    const russian = await page.evaluate(() => ({ lang: document.documentElement.lang, rotate: document.getElementById('rotate-text').textContent }));
    check(russian.lang === 'ru' && /Поверните телефон/.test(russian.rotate), 'the page speaks the language of ?lang', JSON.stringify(russian));
    // The game tells the page its language once its translations are read (a little after it runs).
    await page.waitForFunction(() => localStorage.getItem('velmora-language') === 'ru', { timeout: 30000 }).catch(() => {});
    await page.close();
    // Without ?lang the page speaks the language the game last showed (as the game does: its stored
    // choice first), from its first message on; the browser's own language is English.
    const again = await newPage(context);
    await again.goto(site.url, { waitUntil: 'domcontentloaded' });
    const remembered = await again.evaluate(() => ({ lang: document.documentElement.lang, message: document.getElementById('message').textContent }));
    check(remembered.lang === 'ru' && /Загрузка/.test(remembered.message), 'the page speaks the language the game last showed',
      JSON.stringify(remembered));
    await again.close();
    const devPage = await newPage(context);
    await devPage.goto(`${dev.url}?args=${encodeURIComponent('--dev')}`, { waitUntil: 'load' });
    await waitStatus(devPage, 'running');
    check(await devPage.evaluate(() => Module.arguments.includes('--dev')), 'a developer site also takes ?args=');
    await devPage.close();
    await context.close();
  }

  // A failed download: the error and a retry button; the retry boots the game.
  {
    const context = await browser.createBrowserContext();
    const page = await newPage(context);
    let failed = false;
    await page.setRequestInterception(true);
    page.on('request', (r) => {
      if (!failed && /velmora\.[0-9a-f]+\.data$/.test(r.url())) {
        failed = true;
        r.respond({ status: 503, body: '' });
      } else r.continue();
    });
    await page.goto(dev.url, { waitUntil: 'load' });
    await waitStatus(page, 'download-failed', 30000);
    const error = await page.$eval('#message', (e) => e.textContent);
    check(/velmora\.data/.test(error) && /503/.test(error), 'a failed download names the file and the answer', error);
    check(await page.$eval('#retry', (e) => !e.hidden), 'a failed download offers a retry button');
    await page.click('#retry');
    await waitStatus(page, 'running');
    check(true, 'the retry boots the game');
    await page.close();
    await context.close();
  }

  // The first visit of a phone on Fast 4G with its CPU 4 times slower: bytes and times, the loading
  // bar, the main menu, START, the frame rate at ratio 3, a WebGL context lost and restored.
  const context = await browser.createBrowserContext();
  const page = await newPage(context, (p) => p.evaluateOnNewDocument(() => {
    window.velmoraBar = [];
    new MutationObserver(() => {
      const fill = document.getElementById('fill');
      if (fill) window.velmoraBar.push([performance.now(), parseFloat(fill.style.width) || 0]);
    }).observe(document, { subtree: true, attributes: true, attributeFilter: ['style'] });
  }));
  await slowPhone(page);
  const carried = await countTransfer(page);
  await page.goto(`${dev.url}?args=${encodeURIComponent(eventsArg)}`, { waitUntil: 'load' });
  await page.waitForFunction(() => window.velmoraFirstDraw, { timeout: 120000, polling: 50 });
  const firstDraw = await page.evaluate(() => window.velmoraFirstDraw);
  const bytesFirst = carried.bytes;
  const rawFirst = firstFrameFiles.reduce((sum, n) => sum + sizes[n].raw, 0);
  const brotliFirst = firstFrameFiles.reduce((sum, n) => sum + sizes[n].brotli, 0);
  figure('Bytes before the first frame: raw / brotli (as sent)', `${megabytes(rawFirst)} / ${megabytes(brotliFirst)} (${megabytes(bytesFirst)} carried)`);
  check(bytesFirst < 2.5e6, 'under 2.5 MB carried before the first frame', megabytes(bytesFirst));
  const menu = await waitEvent(page, 'the main menu opens', isState('MainMenu'), 120000);
  const bar = await page.evaluate((names) => {
    const ends = performance.getEntriesByType('resource').filter((r) => names.some((n) => r.name.endsWith(n))).map((r) => r.responseEnd);
    return { samples: window.velmoraBar, lastEnd: Math.max(...ends) };
  }, firstFrameFiles.slice(1));
  // Full only once the last file is in (100 ms for the last chunk's way to the page's script).
  const full = bar.samples.find(([, w]) => w >= 99.9);
  const distinct = new Set(bar.samples.map(([, w]) => Math.round(w))).size;
  check(full && full[0] >= bar.lastEnd - 100 && distinct >= 5,
    'the loading bar counts decoded bytes: full only when the last file has arrived',
    `${distinct} steps, full at ${full ? seconds(full[0]) : '-'}, the last file in at ${seconds(bar.lastEnd)}`);
  const marks = async (p) => p.evaluate(() => Object.fromEntries(performance.getEntriesByType('mark').map((m) => [m.name, m.startTime])));
  const coldMarks = await marks(page);
  if (menu) {
    figure('Time to the main menu (Fast 4G, CPU x4), first visit (target < 5 s)', `${seconds(menu.seenAt)} (compiled ${seconds(coldMarks['velmora-compiled'])}, ` +
      `running ${seconds(coldMarks['velmora-running'])}, first frame ${seconds(firstDraw)})`);
    await sleep(1500);
    const shot = await page.screenshot({ type: 'png' });
    writeFileSync(join(out, 'main-menu.png'), shot);
    const count = await colours(page, shot);
    check(count > 20, 'the main menu is drawn (a screenshot of many colours)', `${count} colours`);
  }
  const tapped = await page.evaluate(() => performance.now());
  await tapStart(page);
  const play = await waitEvent(page, 'a tap on START reaches Gameplay', isState('Gameplay'), 30000);
  const soundsIn = (await marks(page))['velmora-sounds'];
  figure('The sounds\' package (after the first frame, Fast 4G, CPU x4)', soundsIn ? `in at ${seconds(soundsIn)} (${megabytes(sizes[siteInfo.files['velmora-audio.data'].url].brotli)} brotli)` : 'NOT in');
  if (play) {
    check(true, 'a tap on START reaches Gameplay', `frame ${play.frame}`);
    figure('Time to play: the menu shown, START tapped, the level running', `${seconds(play.seenAt)} (${seconds(play.seenAt - tapped)} after the tap)`);
  }
  // Frames in play at ratio 3 with the CPU slowed 4 times; the governor has had its seconds.
  await sleep(8000);
  const fps = await page.evaluate(() => new Promise((done) => {
    let frames = 0;
    const start = performance.now();
    function frame(now) {
      frames++;
      if (now - start < 5000) requestAnimationFrame(frame);
      else done(frames / ((now - start) / 1000));
    }
    requestAnimationFrame(frame);
  }));
  const render = await page.evaluate(() => window.velmoraRender());
  figure('Frames per second in play at DPR 3 with CPU x4 (SwiftShader)',
    `${fps.toFixed(1)} fps: canvas ${render.width}x${render.height}, 3D at ${render.sceneWidth}x${render.sceneHeight}`);
  const fullWidth = Math.round(render.cssWidth * render.fullRatio), fullHeight = Math.round(render.cssHeight * render.fullRatio);
  const capped = fullWidth * fullHeight * render.fullSceneCap * render.fullSceneCap;
  check(fullWidth === 1170 && fullHeight === 2532 && capped > 1.3e6 && capped <= 1.55e6 &&
    render.sceneWidth * render.sceneHeight <= capped * 1.01,
    'the UI at the device ratio (1170x2532), the 3D capped near 1.5 Mpixels, the governor going lower while frames are slow',
    `the 3D capped at ${(capped / 1e6).toFixed(2)} Mpixels; now canvas ${render.width}x${render.height}, 3D ${render.sceneWidth}x${render.sceneHeight}`);
  // A WebGL context lost (WEBGL_lose_context, as the browser does it) and restored.
  await page.evaluate(() => { window.velmoraLoser = document.getElementById('canvas').getContext('webgl2').getExtension('WEBGL_lose_context'); window.velmoraLoser.loseContext(); });
  await page.waitForFunction(() => window.velmoraContextLost === 1, { timeout: 10000 }).catch(() => {});
  const lostNote = await page.$eval('#note', (e) => (e.hidden ? '' : e.textContent));
  check(/graphics/.test(lostNote), 'a lost WebGL context is said while it is away', lostNote);
  await sleep(500);
  await page.evaluate(() => window.velmoraLoser.restoreContext());
  await page.waitForFunction(() => window.velmoraContextRestored === 1, { timeout: 10000 }).catch(() => {});
  const drawsBefore = await page.evaluate(() => window.velmoraDraws);
  await sleep(1500);
  const restoredShot = await page.screenshot({ type: 'png' });
  writeFileSync(join(out, 'context-restored.png'), restoredShot);
  const drawsAfter = await page.evaluate(() => window.velmoraDraws);
  const restoredColours = await colours(page, restoredShot);
  const recovered = drawsAfter > drawsBefore && restoredColours > 20 && await page.$eval('#note', (e) => e.hidden);
  check(recovered, 'after the context comes back the game draws again', `${drawsAfter - drawsBefore} draws, ${restoredColours} colours`);
  figure('WebGL context lost and restored', recovered ? 'recovered: the GPU resources rebuilt, drawing again' : 'NOT recovered');

  // Warm reload: the compiled wasm and the files from the caches (HTTP, service worker).
  await page.evaluate(() => navigator.serviceWorker.ready);
  await page.reload({ waitUntil: 'load' });
  await page.waitForFunction(() => window.velmoraFirstDraw, { timeout: 60000, polling: 50 });
  const warm = await page.evaluate(() => window.velmoraFirstDraw);
  const warmMenu = await waitEvent(page, 'the main menu after a reload', isState('MainMenu'), 60000);
  const warmMarks = await marks(page);
  figure('Warm reload (Fast 4G, CPU x4): first frame (target < 1.5 s) / main menu', `${seconds(warm)} / ${warmMenu ? seconds(warmMenu.seenAt) : '-'} ` +
    `(compiled ${seconds(warmMarks['velmora-compiled'])}, running ${seconds(warmMarks['velmora-running'])})`);

  // Offline: the service worker's copy starts the game.
  await page.setOfflineMode(true);
  await page.reload({ waitUntil: 'load' });
  let offline = true;
  await waitStatus(page, 'running', 60000).catch(() => { offline = false; });
  check(offline, 'offline, a reload starts the game from the service worker\'s copy');
  figure('Offline reload', offline ? 'works (the service worker\'s copy)' : 'FAILS');
  await page.setOfflineMode(false);
  await page.close();
  await context.close();

  // Play as a phone player: the first tap starts Web Audio and the game's samples are in it; a finger
  // held and moved right runs the character right on the picture (the default skin's blue trunk; the
  // camera once turned the world round, and a drag right ran him left). One pixel per CSS pixel.
  {
    const context = await browser.createBrowserContext();
    const page = await newPage(context, null, { ...phone, deviceScaleFactor: 1 });
    await page.goto(`${dev.url}?args=${encodeURIComponent(eventsArg)}`, { waitUntil: 'load' });
    await waitStatus(page, 'running');
    await waitEvent(page, 'the main menu opens (play)', isState('MainMenu'));
    const audioState = () => page.evaluate(() => ({
      state: window.Module && Module.SDL2 && Module.SDL2.audioContext ? Module.SDL2.audioContext.state : 'no audio context',
      ...window.velmoraAudio }));
    const untapped = await audioState();
    await tapStart(page);
    const playing = await waitEvent(page, 'START reaches Gameplay (play)', isState('Gameplay'), 30000);
    await sleep(2000);
    const heard = await audioState();
    const sounds = (await readEvents(page)).filter((e) => e.event === 'Sound');
    // Headless Chromium lets a context run before any tap (even with --autoplay-policy=user-gesture-required),
    // so the state before the tap is only reported.
    check(heard.state === 'running', 'the Web Audio context runs after the first tap', `${untapped.state} before the tap, ${heard.state} after`);
    check(heard.loud > 0 && heard.peak > 0.01 && sounds.length > 0, 'a sound plays: the game\'s samples reach Web Audio',
      `${heard.loud} of ${heard.callbacks} audio callbacks with sound, peak ${heard.peak.toFixed(3)}; ` +
      `Sound events: ${[...new Set(sounds.map((e) => e.name))].join(', ')}`);
    figure('Sound after the first tap', heard.state === 'running' && heard.loud > 0
      ? `the Web Audio context runs; ${heard.loud} of ${heard.callbacks} callbacks carry sound (peak ${heard.peak.toFixed(2)})`
      : `${heard.state}, ${heard.loud} callbacks with sound`);
    if (playing) {
      const box = await (await page.$('#canvas')).boundingBox();
      const x = box.x + box.width * 0.5, y = box.y + box.height * 0.7, dx = box.width * 0.22;
      const still = await page.screenshot({ type: 'png' });
      await page.touchscreen.touchStart(x, y);
      await page.touchscreen.touchMove(x + dx / 2, y);
      await page.touchscreen.touchMove(x + dx, y);
      await sleep(1100);
      const moved = await page.screenshot({ type: 'png' });
      await page.touchscreen.touchEnd();
      writeFileSync(join(out, 'drag-still.png'), still);
      writeFileSync(join(out, 'drag-right.png'), moved);
      const from = await patch(page, still, 'blue', [0, 0.3, 1, 1]), to = await patch(page, moved, 'blue', [0, 0.3, 1, 1]);
      const right = (to.x - from.x) / from.imageWidth;
      check(from.count > 50 && to.count > 50 && right > 0.06 && Math.abs(to.y - from.y) < Math.abs(to.x - from.x),
        'a drag to the right runs the character right on the picture',
        `the trunk from x ${from.x?.toFixed(0)} to ${to.x?.toFixed(0)} (${(100 * right).toFixed(1)} % of the width), y ${from.y?.toFixed(0)} to ${to.y?.toFixed(0)}`);
    }
    await page.close();
    await context.close();
  }

  // The characters as drawn in the browser (data/automation/Characters.json): the Violet skin worn
  // through the console at 1 s, the player knocked down at 1.5 s in the menu's level (lying until
  // about 2.7 s, standing again by 4 s), the shop opened at 6 s with its preview of the skin worn.
  // Standing, seen from behind, the player's head is drawn above his trunk and he is taller than wide;
  // lying he is wider than tall (thrown sideways) or his head is drawn below the trunk (thrown towards
  // the camera, on his back with the head nearest). Where he is thrown follows the physics.
  {
    const context = await browser.createBrowserContext();
    const page = await newPage(context, null, { ...phone, deviceScaleFactor: 1 });
    await page.goto(`${dev.url}?args=${encodeURIComponent(`${eventsArg} --dev --input /data/automation/Characters.json`)}`, { waitUntil: 'load' });
    await waitStatus(page, 'running');
    const pushed = await waitEvent(page, 'a console knockdown in the browser', (e) => e.event === 'Pushed' && e.who === 'Player');
    if (pushed) {
      await sleep(700);
      const down = await page.screenshot({ type: 'png' });
      writeFileSync(join(out, 'knockdown.png'), down);
      await sleep(2300);
      const up = await page.screenshot({ type: 'png' });
      writeFileSync(join(out, 'got-up.png'), up);
      const lying = await patch(page, down, 'purple', [0, 0.3, 1, 1]), standing = await patch(page, up, 'purple', [0, 0.3, 1, 1]);
      const lies = lying.count > 50 && (lying.width > lying.height || lying.headBelow > 5);
      const stands = standing.count > 50 && standing.height > standing.width && standing.headBelow < -5;
      check(lies && stands, 'the knocked-down character lies on the floor, and stands again',
        `lying ${lying.width}x${lying.height} px with the head ${lying.headBelow?.toFixed(0)} px below the trunk, ` +
        `standing ${standing.width}x${standing.height} with it ${standing.headBelow?.toFixed(0)}`);
    }
    const shop = await waitEvent(page, 'the shop opens', (e) => e.event === 'Window' && e.name === 'Shop' && e.phase === 'opened', 20000);
    if (shop) {
      await sleep(1000);
      const shown = await page.screenshot({ type: 'png' });
      writeFileSync(join(out, 'shop.png'), shown);
      const preview = await patch(page, shown, 'purple', [0.38, 0.07, 0.62, 0.21]);
      check(preview.count > 50, 'the shop\'s preview shows the skin worn', `${preview.count} Violet pixels in the preview`);
    }
    await page.close();
    await context.close();
  }

  // Progress: the bot plays; a goal vibrates; what the won level brought is saved on hiding and back
  // after a reload; a second tab is refused while the first is open.
  {
    // One pixel per CSS pixel: this is about play and storage, not drawing.
    const context = await browser.createBrowserContext();
    const page = await newPage(context, null, { ...phone, deviceScaleFactor: 1 });
    await page.goto(`${dev.url}?args=${encodeURIComponent(eventsArg + ' --autoplay')}`, { waitUntil: 'load' });
    await waitStatus(page, 'running');
    await waitEvent(page, 'the main menu opens (the bot)', isState('MainMenu'));
    // The tap also gives the page the user activation navigator.vibrate asks for.
    await tapStart(page);
    const goal = await waitEvent(page, 'the bot scores a goal', (e) => e.event === 'Goal' && e.who === 'Player', 120000);
    if (goal) {
      await sleep(1000);
      const calls = await page.evaluate(() => ({ game: window.velmoraVibrations, browser: window.velmoraVibrateCalls }));
      check(calls.game.length > 0 && calls.browser.length === calls.game.length, 'a goal vibrates through navigator.vibrate',
        `${calls.browser.length} calls (${calls.browser.slice(0, 6).join(', ')} ms)`);
      figure('navigator.vibrate on a goal', calls.browser.length > 0 ? `called (${calls.browser.join(', ')} ms)` : 'NOT called');
    }
    const won = await waitEvent(page, 'the bot wins the first level', (e) => e.event === 'GameResult' && e.value === 'Success', 180000);
    const reached = (await readEvents(page)).filter((e) => e.event === 'StoredResources').pop();
    const save = await saveOnHide(page, 'a hidden page saves');
    if (save) check(save.durable === true, 'a hidden page saves, durably', JSON.stringify(save));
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
    check(held.files.includes('preferences.db') && held.missing.length === 0, 'IndexedDB holds the saved files', JSON.stringify(held));

    // A second tab while the first plays: refused, and it starts once the first is closed.
    const other = await newPage(context);
    await other.goto(`${dev.url}?args=${encodeURIComponent(eventsArg)}`, { waitUntil: 'load' });
    let refused = true;
    await waitStatus(other, 'open-elsewhere', 15000).catch(() => { refused = false; });
    const text = await other.$eval('#message', (e) => e.textContent);
    check(refused && /another tab/.test(text), 'a second tab is refused while the game is open', text);
    figure('Second tab', refused ? 'refused ("already open in another tab"), starts when the first closes' : 'NOT refused');
    await page.close();
    let took = true;
    await waitStatus(other, 'running', 60000).catch(() => { took = false; });
    check(took, 'the second tab starts once the first is closed');
    // It reads the progress the first saved: the level reached, not the first one again.
    const again = await waitEvent(other, 'after a reload the stored resources are read', (e) => e.event === 'StoredResources', 60000);
    if (won && reached && again)
      check(JSON.stringify(again.values) === JSON.stringify(reached.values) && reached.values.Coin > 0,
        'after a reload the resources won are there (not a fresh start)',
        `${JSON.stringify(again.values)}, won ${JSON.stringify(reached.values)}`);
    // The browser's back gesture is the back key: in the main menu it asks whether to quit.
    await waitEvent(other, 'the main menu opens again', isState('MainMenu'), 30000);
    await other.evaluate(() => history.back());
    const asked = await waitEvent(other, 'the back gesture opens the quit dialog', (e) => e.event === 'Modal' && e.phase === 'opened', 10000);
    if (asked) check(true, 'the back gesture opens the quit dialog', asked.title);
    await other.close();
    await context.close();
  }

  // A full store: a quota too small for the save (CDP's quota override, so IndexedDB itself aborts
  // the transaction): said once, every save not durable, and saving again once there is room.
  {
    const context = await browser.createBrowserContext();
    const page = await newPage(context);
    const session = await page.createCDPSession();
    await session.send('Storage.overrideQuotaForOrigin', { origin: new URL(dev.url).origin, quotaSize: 2048 });
    await page.goto(`${dev.url}?args=${encodeURIComponent(eventsArg)}`, { waitUntil: 'load' });
    await waitStatus(page, 'running');
    await waitEvent(page, 'the main menu opens (storage full)', isState('MainMenu'));
    const saves = [];
    for (let i = 0; i < 2; i++) saves.push(await saveOnHide(page, 'a save with the store full'));
    const all = await readEvents(page);
    const told = all.filter((e) => e.event === 'Log' && /progress cannot be saved/.test(e.message));
    const notes = await page.evaluate(() => window.velmoraNotes);
    const full = saves.every((s) => s && s.durable === false) && told.length === 1 && notes.filter((n) => /full/.test(n)).length === 1;
    check(saves.every((s) => s && s.durable === false), 'with IndexedDB full no save is durable', JSON.stringify(saves.map((s) => s?.durable)));
    check(told.length === 1 && notes.length === 1, 'with IndexedDB full the player is told once', `${told.length} log lines, notes ${JSON.stringify(notes)}`);
    // The game tells the player too, in its own dialog (the page's note only covers the top).
    const dialogs = all.filter((e) => e.event === 'Modal' && e.phase === 'opened' && e.title === 'SAVING_STOPPED');
    check(dialogs.length === 1, 'with IndexedDB full the game\'s own dialog says so, once', `${dialogs.length} dialogs`);
    await session.send('Storage.overrideQuotaForOrigin', { origin: new URL(dev.url).origin });
    const later = await saveOnHide(page, 'a save once there is room');
    check(later?.durable === true, 'once there is room again the next save is durable', JSON.stringify(later));
    figure('Full store (a 2 KB quota)', full && later?.durable ? 'reported: Save durable:false, told once, the next save with room durable' : 'NOT reported');
    await page.close();
    await context.close();
  }

  // No IndexedDB (some private modes): the game plays in memory and says so.
  {
    const context = await browser.createBrowserContext();
    const page = await newPage(context, (p) => p.evaluateOnNewDocument(() => {
      Object.defineProperty(window, 'indexedDB', { configurable: true, value: undefined });
    }));
    await page.goto(`${dev.url}?args=${encodeURIComponent(eventsArg)}`, { waitUntil: 'load' });
    let started = true;
    await waitStatus(page, 'running').catch(() => { started = false; });
    const notes = await page.evaluate(() => window.velmoraNotes);
    check(started && notes.some((n) => /will not be kept/.test(n)), 'without IndexedDB the game starts and says progress will not be kept',
      JSON.stringify(notes));
    if (started) {
      await waitEvent(page, 'the main menu opens (no IndexedDB)', isState('MainMenu'));
      const save = await saveOnHide(page, 'a save without IndexedDB');
      check(save?.durable === false, 'without IndexedDB no save is durable', JSON.stringify(save));
    }
    await page.close();
    await context.close();
  }

  // Sideways: the rotate hint. Then a notched phone (emulated safe-area insets): the canvas fills the
  // whole screen, the game is told the insets, and in play the HUD (the white pause button, the navy
  // counters) sits below the notch instead of under it.
  {
    const context = await browser.createBrowserContext();
    const page = await newPage(context, null, { width: 844, height: 390, deviceScaleFactor: 3, isMobile: true, hasTouch: true, isLandscape: true });
    await page.goto(`${dev.url}?args=${encodeURIComponent(eventsArg)}`, { waitUntil: 'load' });
    await waitStatus(page, 'running');
    check(await page.$eval('#rotate', (e) => !e.hidden && getComputedStyle(e).display !== 'none'), 'a phone held sideways shows the rotate hint');
    await page.setViewport({ ...phone, deviceScaleFactor: 1 });
    await sleep(300);
    check(await page.$eval('#rotate', (e) => e.hidden), 'held upright, the hint goes');
    const session = await page.createCDPSession();
    const insets = { top: 47, bottom: 34, left: 0, right: 0 };
    const supported = await session.send('Emulation.setSafeAreaInsetsOverride', { insets }).then(() => true, () => false);
    if (supported) {
      await page.waitForFunction(() => window.velmoraSafeArea && window.velmoraSafeArea[0] > 0, { timeout: 5000 }).catch(() => {});
      const told = await page.evaluate(() => window.velmoraSafeArea);
      const box = await page.$eval('#canvas', (e) => { const r = e.getBoundingClientRect(); return { top: r.top, bottom: r.bottom }; });
      check(box.top === 0 && box.bottom === phone.height && JSON.stringify(told) === JSON.stringify([47, 0, 34, 0]),
        'the canvas fills the notched screen and the game is told its insets', `canvas ${box.top}..${box.bottom}, insets ${JSON.stringify(told)}`);
      await waitEvent(page, 'the main menu opens (notch)', isState('MainMenu'));
      await tapStart(page);
      if (await waitEvent(page, 'START reaches Gameplay (notch)', isState('Gameplay'), 30000)) {
        await sleep(2500);
        const shot = await page.screenshot({ type: 'png' });
        writeFileSync(join(out, 'safe-area.png'), shot);
        // Where the two sit on a screen without insets (ScreenshotTest), and the notch's share of the height.
        const notch = insets.top / phone.height;
        const pause = [0.88, 0.035, 0.94, 0.06], counters = [0.08, 0.025, 0.2, 0.045];
        const below = (r) => [r[0], r[1] + notch, r[2], r[3] + notch];
        const found = {
          pauseUnder: (await patch(page, shot, 'white', pause)).share, pauseBelow: (await patch(page, shot, 'white', below(pause))).share,
          countersUnder: (await patch(page, shot, 'navy', counters)).share, countersBelow: (await patch(page, shot, 'navy', below(counters))).share,
          strip: (await patch(page, shot, 'white', [0, 0, 1, notch])).share,
        };
        check(found.pauseBelow > 0.4 && found.countersBelow > 0.6 && found.pauseUnder < 0.2 && found.strip < 0.01,
          'in play the HUD keeps out of the notch: the pause button and the counters just below it',
          Object.entries(found).map(([k, v]) => `${k} ${(100 * v).toFixed(0)} %`).join(', '));
      }
    } else console.log('note: this Chromium cannot emulate safe-area insets; not checked');
    await page.close();
    await context.close();
  }
} catch (e) {
  check(false, 'the browser test ran to its end', e.stack || String(e));
} finally {
  await browser.close();
  for (const s of servers) s.kill();
  rmSync(profile, { recursive: true, force: true });
}
console.log('\n| What (390x844 at DPR 3, headless Chromium, SwiftShader) | Value |\n|---|---|');
for (const [what, value] of figures) console.log(`| ${what} | ${value} |`);
console.log(`\n${checks - failures.length} passed, ${failures.length} failed`);
process.exit(failures.length ? 1 : 0);
