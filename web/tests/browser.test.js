// The web build played in headless Chromium on a phone-sized landscape screen with touch
// (./check --web). Every screen on the way is photographed into KA_SHOTS_DIR.
//   KA_WEB_DIR   the built page (build/wasm/web)      KA_SHOTS_DIR   where the pictures go
//   KA_CHROMIUM  the browser (default /usr/bin/chromium)
'use strict';
const test = require('node:test');
const assert = require('node:assert');
const fs = require('node:fs');
const path = require('node:path');
const { phone, phoneContext, seconds, startServer, launchBrowser, frameOf, saveFrame, awaitLine, fingersOn,
  closePanels } =
  require('./support');

const webDir = process.env.KA_WEB_DIR;
const shotsDir = process.env.KA_SHOTS_DIR;
// Pads and buttons in CSS pixels: the game's 1280x720 layout at half size. A stick reads where
// the finger is across its pad (its centre reads zero, its rim one), as a phone's player holds it.
const place = {
  onePlayer: [207, 185], arenaDown: [227, 126], go: [320, 314],
  blueMove: [59, 295], blueWeapon: [575, 295], secondGameGet: [320, 277],
};
// From a random arena (21) down to the volcano (13), whose pit ends a bout by a fall.
const kArenaSteps = 8;

let server, address, browser, context, page, touches;

// The page's own log (knockabout.log) holds the game's lines, "Scene NAME loaded" among them.
async function loads(scene) {
  return page.evaluate((line) => knockabout.log.filter((l) => l === line).length, `[info] Scene ${scene} loaded`);
}

async function awaitLoad(scene, count, timeout) {
  await awaitLine(page, `[info] Scene ${scene} loaded`, count, timeout);
}

const frame = () => frameOf(page);
const shot = (name) => saveFrame(page, path.join(shotsDir, `${name}.png`));

async function tap([x, y]) {
  await page.touchscreen.tap(x, y);
  await page.waitForTimeout(150);
}

function median(values) {
  const sorted = [...values].sort((a, b) => a - b);
  return sorted[Math.floor(sorted.length / 2)];
}

const dismissPanels = () => closePanels(page);

async function openPage(query = '') {
  page = await context.newPage();
  page.on('pageerror', (e) => console.log('page error:', e.message));
  touches = fingersOn(await context.newCDPSession(page));
  await page.goto(`${address}${query}`);
}

async function storedSettings() {
  return page.evaluate(() => {
    try {
      return FS.readFile('/libsdl/knockabout/settings.txt', { encoding: 'utf8' });
    } catch (e) {
      return '';
    }
  });
}

const figures = {};

test.before(async () => {
  fs.mkdirSync(shotsDir, { recursive: true });
  const started = startServer(webDir);
  server = started.child;
  address = await started.ready;
  browser = await launchBrowser();
  context = await browser.newContext(phoneContext);
  // Nothing leaves this machine: a store page opened by the game gets an empty answer.
  await context.route((url) => !url.href.startsWith(address), (route) => route.fulfill({ status: 204, body: '' }));
});

test.after(async () => {
  if (browser) await browser.close();
  if (server) server.kill();
  console.log('figures ' + JSON.stringify(figures));
});

test('the page loads; the splash and the loading card lead to Menu1', async () => {
  await openPage();
  await awaitLoad('SplashPage', 1, seconds(30));
  figures.first_frame_ms = await page.waitForFunction(() => knockabout.firstFrameMs, null, { timeout: seconds(30) })
    .then((handle) => handle.jsonValue());
  await shot('1-splash');
  await awaitLoad('Loading', 1, seconds(30));
  // The house publisher's panel of promoted games: "Get" opens the game's store page in a new
  // tab, under the touch (the test answers every request away from this machine itself).
  await page.waitForTimeout(1000);
  await shot('2-loading');
  const storePage = 'https://play.google.com/store/apps/details?id=com.knockabout.tinytanks';
  const asked = context.waitForEvent('request', { predicate: (r) => r.url().startsWith(storePage), timeout: seconds(10) });
  await tap(place.secondGameGet);
  await asked;
  for (const other of context.pages()) if (other !== page) await other.close();
  await page.bringToFront();
  await awaitLoad('Menu1', 1, seconds(60));
  await dismissPanels();
  const menu = await shot('3-menu');
  assert.ok(menu.brightness > 70, 'the menu is drawn');
  const canvas = await page.evaluate(() => ({
    width: Module.canvas.width, height: Module.canvas.height,
    touchAction: getComputedStyle(Module.canvas).touchAction, scrolls: document.scrollingElement.scrollHeight,
  }));
  assert.deepStrictEqual(canvas, { width: 1280, height: 720, touchAction: 'none', scrolls: 360 });
});

// Blue walks into the volcano's pit (as tools/fallout_pit.input does): a quarter push right on
// the move pad until the torso is over the gap, swinging the weapon on the way (the weapon stick
// pushed out and let go, both fingers down at once); the fall ends the bout and the fight reloads.
async function walkIntoThePit(bout) {
  const [mx, my] = place.blueMove;
  const [wx, wy] = place.blueWeapon;
  for (let attempt = 0; attempt < 6; attempt++) {
    // The fighters are held still for the first moment of a bout.
    await page.waitForTimeout(1000);
    await touches({ 0: [mx + 10, my] });
    await touches({ 0: [mx + 10, my], 1: [wx, wy] });
    await touches({ 0: [mx + 10, my], 1: [wx + 30, wy - 30] });
    await page.waitForTimeout(450);
    await touches({ 0: [mx + 10, my] });
    await page.waitForTimeout(450);
    await touches({});
    const reloaded = () => awaitLoad('GamePlay', bout + 1, seconds(6)).then(() => true, () => false);
    if (await reloaded()) return;
    // The bout's end may bring the house panels (more games, an interstitial): closed, the next
    // bout comes; short of the rim instead (still held, or knocked back by red), blue walks again.
    if (attempt === 0) await shot('6-bout-end');
    await dismissPanels();
    if (await reloaded()) return;
  }
  await shot(`bout-${bout}-stuck`);
  assert.fail(`bout ${bout} did not end`);
}

test('touches press GO! and blue\'s sticks fight until a bout ends', async () => {
  await dismissPanels();
  await tap(place.onePlayer);
  await page.waitForTimeout(800);
  for (let i = 0; i < kArenaSteps; i++) await tap(place.arenaDown);
  await shot('4-customisation');
  await tap(place.go);
  await awaitLoad('GamePlay', 1, seconds(20));
  const fightStart = await page.evaluate(() => knockabout.frameMs.length);
  await walkIntoThePit(1);
  const fight = await page.evaluate((from) => ({ work: knockabout.frameMs.slice(from), at: knockabout.frameAt.slice(from) }),
    fightStart);
  figures.fight_frame_work_median_ms = Number(median(fight.work).toFixed(2));
  figures.fight_frame_interval_median_ms = Number(median(fight.at.slice(1).map((t, i) => t - fight.at[i])).toFixed(2));
  figures.fight_frames = fight.work.length;
  await page.waitForTimeout(1500);
  const next = await shot('5-next-bout');
  assert.ok(next.brightness > 70, 'the fight is drawn');
});

test('a stored unlock survives a reload', async () => {
  // Each bout's end may unlock a skin (an even chance): play bouts until one is stored.
  const unlocked = () => storedSettings().then((text) => /^int skin=(\d+)$/m.exec(text));
  for (let bout = 2; !(await unlocked()); bout++) {
    assert.ok(bout < 14, 'no skin unlocked in a dozen bouts');
    await walkIntoThePit(bout);
  }
  // IndexedDB takes the store a moment after the save.
  await page.waitForTimeout(1000);
  const before = await storedSettings();
  await page.close();
  await openPage();
  await awaitLoad('Menu1', 1, seconds(60));
  const after = await storedSettings();
  assert.strictEqual(/^int skin=(\d+)$/m.exec(after)?.[1], /^int skin=(\d+)$/m.exec(before)[1]);
  assert.match(after, /^int First=1$/m);
  await dismissPanels();
  await shot('7-menu-after-reload');
});

test('upright, the page shows the turn card and the game stops; sideways again it goes on', async () => {
  await page.setViewportSize({ width: phone.height, height: phone.width });
  await page.waitForTimeout(500);
  const upright = await page.evaluate(() => ({
    card: getComputedStyle(document.getElementById('turn')).display, paused: knockabout.paused,
    frames: knockabout.frameMs.length,
  }));
  await page.waitForTimeout(500);
  assert.strictEqual(upright.card, 'flex');
  assert.strictEqual(upright.paused, true);
  assert.strictEqual(await page.evaluate(() => knockabout.frameMs.length), upright.frames, 'frames ran while upright');
  await page.screenshot({ path: path.join(shotsDir, '8-turn-your-phone.png') });
  await page.setViewportSize(phone);
  await page.waitForTimeout(500);
  const sideways = await page.evaluate(() => ({ paused: knockabout.paused, frames: knockabout.frameMs.length }));
  assert.strictEqual(sideways.paused, false);
  assert.ok(sideways.frames > upright.frames, 'no frames after turning back');
});

test('a store link never opens without the player\'s touch', async () => {
  // Asked for by the page's timer, long after any touch (the browser's own rule gives a touch
  // five seconds): refused.
  const refused = await page.evaluate(() => new Promise((resolve) => setTimeout(() => {
    resolve(Module.openStoreLink('https://play.google.com/store/apps/details?id=com.knockabout.test'));
  }, 5500)));
  assert.strictEqual(refused, false);
});

test('the download is small', async () => {
  const zlib = require('node:zlib');
  let gzip = 0;
  for (const file of ['knockabout.wasm', 'knockabout.data', 'knockabout.js', 'index.html', 'page.js']) {
    gzip += zlib.gzipSync(fs.readFileSync(path.join(webDir, file)), { level: 9 }).length;
  }
  figures.download_gzip_mb = Number((gzip / 1e6).toFixed(2));
  assert.ok(gzip <= 3e6, `${gzip} bytes`);
  assert.ok(figures.first_frame_ms <= 3000, `first frame after ${figures.first_frame_ms} ms`);
});
