// The browser build in Debian's Chromium (headless, software WebGL2), driven by playwright-core
// against the page served on 127.0.0.1: a player's first visit on a desktop and on a phone.
import { after, before, describe, test } from 'node:test';
import assert from 'node:assert/strict';
import { existsSync } from 'node:fs';
import { fileURLToPath } from 'node:url';
import { chromium } from 'playwright-core';
import { startServer } from '../serve.mjs';
import { decodePng } from './png.mjs';

const PAGE_DIR = fileURLToPath(new URL('../../build/web/page', import.meta.url));
const CHROMIUM = process.env.ZG_CHROMIUM || '/usr/bin/chromium';
// The court's sand (scenes/MatchTuning.h kCourtColour 0.93, 0.80, 0.55): its hue survives the
// light and fog that change its brightness.
const COURT_RGB = [0.93, 0.8, 0.55];

let server, browser, base;

before(async () => {
  assert.ok(existsSync(`${PAGE_DIR}/zingaroo.html`), 'build the page first: ./scripts/build-web.sh');
  server = await startServer({ root: PAGE_DIR, host: '127.0.0.1', port: 0 });
  base = `http://127.0.0.1:${server.address().port}/`;
  browser = await chromium.launch({
    executablePath: CHROMIUM,
    args: ['--use-gl=swiftshader', '--enable-unsafe-swiftshader', '--no-sandbox', '--mute-audio'],
  });
});

after(async () => {
  await browser?.close();
  server?.close();
});


// Opens the page and waits for its first frame; console errors and page faults are collected.
async function open(context) {
  const page = await context.newPage();
  const problems = [];
  page.on('console', (m) => { if (m.type() === 'error') problems.push(`console: ${m.text()}`); });
  page.on('pageerror', (e) => problems.push(`page: ${e.message}`));
  if (process.env.ZG_PAGE_LOG) page.on('console', (m) => console.log(`[${m.type()}] ${m.text()}`));
  if (process.env.ZG_PAGE_LOG) page.on('pageerror', (e) => console.log('PAGEERROR', e.message));
  await page.goto(base);
  await page.waitForFunction(() => window.Module && (Module.zgFirstFrameMs > 0 || Module.zgFailed),
    null, { timeout: 60000 });
  assert.equal(await page.evaluate(() => !!Module.zgFailed), false, 'the game started');
  return { page, problems };
}

const script = (page, text) => page.evaluate((t) => Module.zgScript(t), text);

async function pref(page, key) {
  const out = await script(page, `pref ${key}`);
  const m = /^pref \S+ (\S+)$/m.exec(out);
  assert.ok(m, `pref answered: ${out}`);
  return m[1] === '<absent>' ? 0 : Number(m[1]);
}

async function playerHeight(page) {
  const out = await script(page, 'position playerParentObject');
  const m = /^position playerParentObject (\S+) (\S+) (\S+)$/m.exec(out);
  assert.ok(m, `position answered: ${out}`);
  return Number(m[2]);
}

// Waits until every committed write has been copied to IndexedDB.
const storageIdle = (page) =>
  page.waitForFunction(() => Module.zgStorage && !Module.zgStorage.busy && Module.zgStorage.stored > 0);

async function tapCanvas(page, touch) {
  const box = await page.locator('#canvas').boundingBox();
  const x = box.x + box.width * 0.5, y = box.y + box.height * 0.6;
  if (touch) await page.touchscreen.tap(x, y);
  else await page.mouse.click(x, y);
}

function hue([r, g, b]) {
  const max = Math.max(r, g, b), min = Math.min(r, g, b), d = max - min;
  if (d === 0) return { h: 0, s: 0 };
  const h = max === r ? ((g - b) / d) % 6 : max === g ? (b - r) / d + 2 : (r - g) / d + 4;
  return { h: (h * 60 + 360) % 360, s: d / max };
}

// Share of the canvas's pixels in the court's sand hue, and how many colours it shows.
async function canvasColours(page) {
  const { data } = decodePng(await page.locator('#canvas').screenshot());
  const want = hue(COURT_RGB);
  const colours = new Set();
  let sand = 0;
  for (let i = 0; i < data.length; i += 4) {
    const px = [data[i], data[i + 1], data[i + 2]];
    colours.add((px[0] >> 3) << 10 | (px[1] >> 3) << 5 | (px[2] >> 3));
    const { h, s } = hue(px);
    if (Math.abs(h - want.h) < 12 && s > want.s * 0.5 && s < want.s * 1.5 && px[0] > 40) sand++;
  }
  return { sand: sand / (data.length / 4), colours: colours.size };
}

const CASES = [
  { name: 'desktop, mouse, 1280x720', touch: false,
    options: { viewport: { width: 1280, height: 720 } } },
  { name: 'phone, touch, 20:9', touch: true,
    options: { viewport: { width: 800, height: 360 }, deviceScaleFactor: 2, isMobile: true, hasTouch: true } },
];

for (const c of CASES) {
  describe(c.name, () => {
    test('consent, a tapped jump, a point, and the score after a reload', async () => {
      const context = await browser.newContext(c.options);
      try {
        const { page, problems } = await open(context);
        assert.match(await script(page, 'active ClickedPlay'), /^active ClickedPlay 1$/m,
          'the consent panel is up on the first visit');
        const consent = await script(page, 'click toggleAge\nwait 0.5\nclick ClickedPlay\nclick ClickIUnderstand\nactive ClickedPlay');
        assert.match(consent, /^active ClickedPlay 0$/m, consent);

        // The game's own frames wait while the tap goes in, so the rally has not moved on
        // between the tap and the frames that answer it, however slowly the browser draws.
        await page.evaluate(() => Module.zgHold(true));
        assert.equal(await script(page, 'click StartGame\nwait 0.3'), '');
        const ground = await playerHeight(page);
        await tapCanvas(page, c.touch);
        assert.equal(await script(page, 'frames 20'), '');
        const top = await playerHeight(page);
        await page.evaluate(() => Module.zgHold(false));
        assert.ok(top > ground + 0.5, `the tap made the player jump (from ${ground} to ${top})`);

        const shot = await canvasColours(page);
        assert.ok(shot.colours > 50, `the canvas shows a picture (${shot.colours} colours)`);
        assert.ok(shot.sand > 0.03, `the court's sand shows (${(shot.sand * 100).toFixed(1)}%)`);

        // The rally plays on the driver's clock until someone scores (a minute of game time at
        // most: the game ends a stalled point itself long before that).
        let score = { player: 0, enemy: 0 };
        for (let s = 0; s < 60 && score.player + score.enemy === 0; ++s) {
          assert.equal(await script(page, 'wait 1'), '');
          score = { player: await pref(page, 'playerWins'), enemy: await pref(page, 'enemyWins') };
        }
        assert.equal(score.player + score.enemy, 1, 'one point scored');
        await storageIdle(page);

        await page.reload();
        await page.waitForFunction(() => Module.zgFirstFrameMs > 0, null, { timeout: 60000 });
        assert.deepEqual({ player: await pref(page, 'playerWins'), enemy: await pref(page, 'enemyWins') },
          score, 'the stored score survives the reload');
        assert.match(await script(page, 'active ClickedPlay'), /^active ClickedPlay 0$/m,
          'consent is not asked again');
        assert.deepEqual(problems, []);
      } finally {
        await context.close();
      }
    });
  });
}
