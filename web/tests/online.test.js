// Online play between two browser pages through knockabout-relay on loopback (./check --web):
// two phone-sized touch screens, each its own browser profile, one hosts a room and the other
// joins it by the code; both fight by touch, the lockstep compares their world hashes, and the
// host leaves. Then the page's refusals: a relay address or a room code that is not one.
//   KA_WEB_DIR, KA_SHOTS_DIR as for browser.test.js; KA_RELAY the relay program
'use strict';
const test = require('node:test');
const assert = require('node:assert');
const fs = require('node:fs');
const path = require('node:path');
const { phoneContext, seconds, startProgram, startServer, launchBrowser, saveFrame, awaitLine, fingersOn, closePanels } =
  require('./support');

const webDir = process.env.KA_WEB_DIR;
const shotsDir = process.env.KA_SHOTS_DIR;
// The two players' pads' centres in CSS pixels (the game's 1280x720 layout at half size); in an
// online match each phone plays its own colour's.
const pad = { blueMove: [65, 295], blueWeapon: [255, 295], redWeapon: [385, 295], redMove: [575, 295] };
// The menu's buttons on the way to joining, in CSS pixels.
const menu = { online: [320, 312], host: [215, 175], join: [425, 175], go: [320, 314] };
// Steps enough for several world hashes (one every 50 steps; at most one step a frame).
const kMatchFrames = 450;

let server, relay, address, relayAddress, browser;

test.before(async () => {
  fs.mkdirSync(shotsDir, { recursive: true });
  const started = startServer(webDir);
  server = started.child;
  address = await started.ready;
  const relayStarted = startProgram(process.env.KA_RELAY, ['--port', '0'], /listening on port (\d+)/, 'stderr');
  relay = relayStarted.child;
  relayAddress = `127.0.0.1:${await relayStarted.ready}`;
  browser = await launchBrowser();
});

test.after(async () => {
  if (browser) await browser.close();
  if (server) server.kill();
  if (relay) relay.kill();
});

// A phone of its own (its own stored settings) opening the page at that query.
async function phoneAt(query) {
  const context = await browser.newContext(phoneContext);
  // Nothing leaves this machine: whatever is asked of another address gets an empty answer.
  await context.route((url) => !url.href.startsWith(address), (route) => route.fulfill({ status: 204, body: '' }));
  const page = await context.newPage();
  page.errors = [];
  page.on('pageerror', (e) => {
    console.log(`page error at ${query}: ${e.message}\n${e.stack}`);
    page.errors.push(e.message);
  });
  page.sockets = [];
  page.on('websocket', (socket) => page.sockets.push(socket.url()));
  page.touches = fingersOn(await context.newCDPSession(page));
  await page.goto(`${address}${query}`);
  return page;
}

async function cardOf(page, kind) {
  await page.waitForSelector(`#online[data-kind="${kind}"]`, { timeout: seconds(30) });
  return page.evaluate(() => ({
    title: document.getElementById('online-title').textContent,
    detail: document.getElementById('online-detail').textContent,
    link: document.getElementById('online-link').textContent,
  }));
}

// The line each side prints when its match ends, read into its figures.
async function matchEnd(page) {
  const handle = await page.waitForFunction(() => knockabout.log.find((l) => /^online: .* at step \d+; input delay/.test(l)),
    null, { timeout: seconds(30), polling: 100 }).catch(async (error) => {
    console.log((await page.evaluate(() => [document.hidden, knockabout.paused, knockabout.frameMs.length].concat(knockabout.log.slice(-15)))).join('\n'));
    throw error;
  });
  const line = await handle.jsonValue();
  const figure = (pattern) => Number(pattern.exec(line)?.[1]);
  return {
    line,
    step: figure(/at step (\d+);/),
    hashes: figure(/hashes compared (\d+)/),
    bad: figure(/bad packets (\d+)/),
    last: /the last hash compared: step (\d+) world_hash ([0-9a-f]{16})/.exec(line)?.slice(1),
  };
}

const framesDrawn = (page) => page.evaluate(() => knockabout.frameMs.length);

test('two phones play a match through the relay: one hosts a room, the other joins it by its code', async () => {
  const host = await phoneAt(`?relay=${relayAddress}&host&arg=--set&arg=map=14`);
  const room = await cardOf(host, 'online-room');
  const code = /^Room ([A-Z0-9]{6})$/.exec(room.title)?.[1];
  assert.ok(code, `the host's card names a room: ${room.title}`);
  assert.ok(room.link.endsWith(`?relay=${encodeURIComponent(relayAddress)}&join=${code}`), room.link);
  await host.screenshot({ path: path.join(shotsDir, 'online-1-host-room.png') });

  // Typed in lower case, as a friend might.
  const join = await phoneAt(`?relay=${relayAddress}&join=${code.toLowerCase()}`);
  for (const page of [host, join]) {
    await awaitLine(page, '[info] Scene GamePlay loaded', 1, seconds(30));
    await page.waitForSelector('#online', { state: 'hidden', timeout: seconds(10) });
  }
  assert.ok(join.sockets.length === 1 && join.sockets[0] === `ws://${relayAddress}/`, String(join.sockets));
  const start = { host: await framesDrawn(host), join: await framesDrawn(join) };

  // Red (on the left) and blue walk at each other, each by a finger on its own movement pad; then
  // both swing too.
  const [bx, by] = pad.blueMove;
  const [rx, ry] = pad.redMove;
  await host.touches({ 0: [bx - 12, by] });
  await join.touches({ 0: [rx + 12, ry] });
  await host.waitForTimeout(2500);
  await saveFrame(host, path.join(shotsDir, 'online-2-host-fight.png'));
  await saveFrame(join, path.join(shotsDir, 'online-3-join-fight.png'));
  await host.touches({ 0: [bx - 12, by], 1: [pad.blueWeapon[0] - 25, pad.blueWeapon[1] - 25] });
  await join.touches({ 0: [rx + 12, ry], 1: [pad.redWeapon[0] + 25, pad.redWeapon[1] - 25] });
  await host.waitForFunction((n) => knockabout.frameMs.length >= n, start.host + kMatchFrames,
    { timeout: seconds(60), polling: 200 });
  await join.waitForFunction((n) => knockabout.frameMs.length >= n, start.join + kMatchFrames,
    { timeout: seconds(60), polling: 200 });
  await host.touches({});
  await join.touches({});

  // The host leaves with the back key: both matches end, the other side is told.
  await host.keyboard.press('Escape');
  const hostEnd = await matchEnd(host);
  console.log(`host: ${hostEnd.line}`);
  const joinEnd = await matchEnd(join);
  console.log(`join: ${joinEnd.line}`);
  assert.match(hostEnd.line, /^online: you left the match/);
  assert.match(joinEnd.line, /^online: the other player left the match/);
  for (const side of [hostEnd, joinEnd]) {
    // Every 50 steps each side compared the other's world hash with its own: a difference would
    // have ended the match as parted.
    assert.ok(side.step >= 250, `only ${side.step} steps played`);
    assert.ok(side.hashes >= 4, `only ${side.hashes} hashes compared`);
    assert.strictEqual(side.bad, 0);
  }
  if (hostEnd.last[0] === joinEnd.last[0]) assert.strictEqual(hostEnd.last[1], joinEnd.last[1]);
  // The page's own game waited on the menu; the match's fresh engine goes back to it.
  await awaitLine(join, '[info] Scene Menu1 loaded', 2, seconds(20));
  await join.waitForTimeout(500);
  await saveFrame(join, path.join(shotsDir, 'online-4-join-told.png'));
  // Nothing trapped on either page (the sound device goes over to the match's fresh engine).
  assert.deepStrictEqual([host.errors, join.errors], [[], []]);
  await host.context().close();
  await join.context().close();
});

// A phone on the menu, its house panels closed.
async function phoneOnTheMenu() {
  const page = await phoneAt(`?relay=${relayAddress}`);
  await awaitLine(page, '[info] Scene Menu1 loaded', 1, seconds(60));
  await closePanels(page);
  return page;
}

test('from the menus: one phone hosts (ONLINE, HOST, GO!), the other joins with the code typed on its keyboard', async () => {
  const host = await phoneOnTheMenu();
  await host.touchscreen.tap(...menu.online);
  await host.waitForTimeout(600);
  await host.touchscreen.tap(...menu.host);
  await host.waitForTimeout(800);
  await host.touchscreen.tap(...menu.go);
  const said = await host.waitForFunction(() => knockabout.log.find((l) => /^online: room [A-Z0-9]{6} /.test(l)), null,
    { timeout: seconds(20), polling: 100 });
  const code = /room ([A-Z0-9]{6})/.exec(await said.jsonValue())[1];
  await host.waitForTimeout(300);
  await saveFrame(host, path.join(shotsDir, 'online-7-menu-host-room.png'));
  const join = await phoneOnTheMenu();
  await join.touchscreen.tap(...menu.online);
  await join.waitForTimeout(600);
  await join.touchscreen.tap(...menu.join);
  // The page's own field comes up for the phone's keyboard; touched, it takes the typing.
  await join.waitForSelector('#typing', { state: 'visible', timeout: seconds(10) });
  await join.touchscreen.tap(320, 22);
  await join.keyboard.type(code.slice(0, 4).toLowerCase(), { delay: 40 });
  await join.waitForTimeout(300);
  await saveFrame(join, path.join(shotsDir, 'online-8-menu-join-typing.png'));
  await join.screenshot({ path: path.join(shotsDir, 'online-8-menu-join-field.png') });
  await join.keyboard.type(code.slice(4).toLowerCase(), { delay: 40 });
  await join.keyboard.press('Enter');
  for (const page of [host, join]) await awaitLine(page, '[info] Scene GamePlay loaded', 1, seconds(30));
  await join.waitForSelector('#typing', { state: 'hidden', timeout: seconds(10) });
  await host.waitForTimeout(1500);
  await saveFrame(join, path.join(shotsDir, 'online-9-menu-join-fight.png'));
  await host.keyboard.press('Escape');
  assert.match((await matchEnd(host)).line, /^online: you left the match/);
  assert.match((await matchEnd(join)).line, /^online: the other player left the match/);
  assert.deepStrictEqual([host.errors, join.errors], [[], []]);
  await host.context().close();
  await join.context().close();
});

test('a relay address or a room code that is not one is refused before any line opens', async () => {
  for (const query of ['?relay=evil.example/steal&host', '?relay=%3Cscript%3Ealert(1)%3C/script%3E&host',
    '?relay=ws://127.0.0.1:1&host', `?relay=${relayAddress}&join=ABC`, `?relay=${relayAddress}&join=IO01OI`]) {
    const page = await phoneAt(query);
    const card = await cardOf(page, 'online-refused');
    assert.match(card.detail, /not a host name and a port|six letters and digits/, query);
    // The game starts as it does offline, and opens no socket.
    await awaitLine(page, '[info] Scene SplashPage loaded', 1, seconds(30));
    assert.deepStrictEqual(page.sockets, [], query);
    if (query.includes('script')) await page.screenshot({ path: path.join(shotsDir, 'online-5-refused.png') });
    await page.context().close();
  }
});

test('a room nobody opened: the relay\'s refusal is shown, and a touch tries again', async () => {
  const page = await phoneAt(`?relay=${relayAddress}&join=ZZZZZZ`);
  const card = await cardOf(page, 'online-failed');
  assert.match(card.detail, /^Refused: no such room, or it is full \(ZZZZZZ\)/);
  await page.screenshot({ path: path.join(shotsDir, 'online-6-no-room.png') });
  const reloaded = page.waitForEvent('load');
  await page.touchscreen.tap(320, 180);
  await reloaded;
  await page.context().close();
});
