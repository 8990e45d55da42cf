// What the browser tests share: the page's server, the browser on a phone-sized touch screen, and
// the canvas as the game drew it.
'use strict';
const fs = require('node:fs');
const path = require('node:path');
const { spawn } = require('node:child_process');
const { chromium } = require('playwright-core');

// CSS pixels, at a device pixel ratio of 2: a phone held sideways.
const phone = { width: 640, height: 360 };
const phoneContext = { viewport: phone, deviceScaleFactor: 2, isMobile: true, hasTouch: true };
const seconds = (s) => s * 1000;

// A program of ours that prints an address or port on a line when it is ready: the process and
// what the pattern's first group caught.
function startProgram(command, args, pattern, stream = 'stdout') {
  const child = spawn(command, args, { stdio: ['ignore', stream === 'stdout' ? 'pipe' : 'inherit', stream === 'stderr' ? 'pipe' : 'inherit'] });
  const ready = new Promise((resolve, reject) => {
    child[stream].on('data', (text) => {
      const found = pattern.exec(String(text));
      if (found) resolve(found[1]);
    });
    child.on('exit', () => reject(new Error(`${command} stopped`)));
  });
  return { child, ready };
}

// tools/web_server.py on a free port: its address.
function startServer(webDir) {
  return startProgram('python3', [path.join(__dirname, '../../tools/web_server.py'), '--port', '0', webDir],
    /(http:\/\/[\d.]+:\d+\/)/);
}

async function launchBrowser() {
  // Chromium's sandbox cannot start as root; as anyone else it stays on.
  const args = process.getuid && process.getuid() === 0 ? ['--no-sandbox'] : [];
  return chromium.launch({ executablePath: process.env.KA_CHROMIUM || '/usr/bin/chromium', args });
}

// The canvas as drawn by the game's next frame (a WebGL canvas is read inside the frame): a PNG
// and the mean brightness.
async function frameOf(page) {
  return page.evaluate(() => new Promise((resolve) => {
    const previous = Module.postMainLoop;
    Module.postMainLoop = function () {
      previous();
      Module.postMainLoop = previous;
      const small = document.createElement('canvas');
      small.width = 64;
      small.height = 36;
      const g = small.getContext('2d');
      g.drawImage(Module.canvas, 0, 0, 64, 36);
      const pixels = g.getImageData(0, 0, 64, 36).data;
      let sum = 0;
      for (let i = 0; i < pixels.length; i += 4) sum += pixels[i] + pixels[i + 1] + pixels[i + 2];
      resolve({ png: Module.canvas.toDataURL('image/png'), brightness: sum / (pixels.length / 4) / 3 });
    };
  }));
}

async function saveFrame(page, file) {
  const drawn = await frameOf(page);
  fs.writeFileSync(file, Buffer.from(drawn.png.split(',')[1], 'base64'));
  return drawn;
}

// The page's own log (knockabout.log) holds the game's lines, "[info] Scene NAME loaded" among them.
async function awaitLine(page, line, count, timeout) {
  await page.waitForFunction(([l, n]) => knockabout.log.filter((x) => x === l).length >= n, [line, count],
    { timeout, polling: 100 });
}

// Fingers held at once on one page, as on a phone: touches({id: [x, y]}) puts those down (or
// moves them), every other finger lifts.
function fingersOn(cdp) {
  let held = {};
  const points = (set) => Object.entries(set).map(([id, [x, y]]) => ({ x, y, id: Number(id) }));
  return async function touches(next) {
    const lifted = Object.keys(held).filter((id) => !(id in next));
    if (lifted.length) {
      const rest = Object.fromEntries(Object.entries(held).filter(([id]) => id in next));
      await cdp.send('Input.dispatchTouchEvent', { type: 'touchEnd', touchPoints: points(rest) });
      held = rest;
    }
    if (!Object.keys(next).length) return;
    const fresh = Object.keys(next).some((id) => !(id in held));
    await cdp.send('Input.dispatchTouchEvent', { type: fresh ? 'touchStart' : 'touchMove', touchPoints: points(next) });
    held = { ...next };
  };
}

// The house publisher's panels (an interstitial, the more-games popup) darken the whole screen;
// each has a close button (in CSS pixels). A lit screen has none up.
async function closePanels(page) {
  for (let attempt = 0; attempt < 10; attempt++) {
    if ((await frameOf(page)).brightness > 70) return;
    for (const [x, y] of [[610, 30], [465, 60]]) {
      await page.touchscreen.tap(x, y);
      await page.waitForTimeout(150);
    }
    await page.waitForTimeout(400);
  }
}

module.exports = { fingersOn, closePanels, phone, phoneContext, seconds, startProgram, startServer, launchBrowser, frameOf, saveFrame, awaitLine };
