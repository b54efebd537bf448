// Figures of the browser build for docs/PERFORMANCE.md: what the page downloads (compressed as
// web/serve.mjs sends it), the time to its first frame, and the frame interval at 1280x720 in
// headless Chromium while the autoplayer plays. node web/bench/page-figures.mjs [RUNS]
import { fileURLToPath } from 'node:url';
import { chromium } from 'playwright-core';
import { startServer } from '../serve.mjs';

const runs = Number(process.argv[2] || 3);
const root = fileURLToPath(new URL('../../build/web/page', import.meta.url));
const server = await startServer({ root, host: '127.0.0.1', port: 0 });
const base = `http://127.0.0.1:${server.address().port}/`;
const browser = await chromium.launch({
  executablePath: process.env.ZG_CHROMIUM || '/usr/bin/chromium',
  args: ['--use-gl=swiftshader', '--enable-unsafe-swiftshader', '--no-sandbox', '--mute-audio'],
});
const median = (xs) => [...xs].sort((a, b) => a - b)[Math.floor(xs.length / 2)];
const firsts = [], frames = [];
let bytes = 0;
for (let r = 0; r < runs; ++r) {
  const context = await browser.newContext({ viewport: { width: 1280, height: 720 } });
  const page = await context.newPage();
  let transferred = 0;
  page.on('response', async (res) => {
    const len = Number(res.headers()['content-length'] || 0);
    transferred += len;
  });
  await page.goto(base);
  await page.waitForFunction(() => Module.zgFirstFrameMs > 0, null, { timeout: 60000 });
  firsts.push(await page.evaluate(() => Module.zgFirstFrameMs));
  bytes = transferred;
  await page.evaluate(() => Module.zgScript('click toggleAge\nwait 0.5\nclick ClickedPlay\nclick ClickIUnderstand\nclick StartGame\nautoplay on'));
  const intervals = await page.evaluate(() => new Promise((done) => {
    const out = [];
    let last = performance.now();
    const tick = () => {
      const now = performance.now();
      out.push(now - last);
      last = now;
      if (out.length < 300) requestAnimationFrame(tick); else done(out.slice(30));
    };
    requestAnimationFrame(tick);
  }));
  frames.push(median(intervals));
  await context.close();
}
console.log(`page download: ${(bytes / 1e6).toFixed(2)} MB compressed`);
console.log(`first frame: median ${median(firsts).toFixed(0)} ms after opening (runs: ${firsts.map((x) => x.toFixed(0)).join(', ')})`);
console.log(`frame interval at 1280x720, autoplayed match: median ${median(frames).toFixed(1)} ms (runs: ${frames.map((x) => x.toFixed(1)).join(', ')})`);
await browser.close();
server.close();
