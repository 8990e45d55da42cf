// The phone page around the game: the canvas, the loading and "turn your phone" cards, sound
// unlocked by the first touch, and a pause while the page is hidden or held upright.
'use strict';

// Figures the browser tests read: when the first frame was drawn, when each frame began and how
// long the game's own work in it took.
var knockabout = { log: [], firstFrameMs: null, frameMs: [], frameAt: [], paused: false };

var Module = (function () {
  var canvas = document.getElementById('canvas');
  var progress = document.getElementById('progress');
  var frameStart = 0;

  function remember(text) {
    knockabout.log.push(text);
    console.log(text);
  }

  return {
    canvas: canvas,
    // ?arg=--seed&arg=7 passes arguments to the game (development and tests).
    arguments: new URLSearchParams(location.search).getAll('arg'),
    print: remember,
    printErr: remember,
    setStatus: function (text) {
      var parts = /\((\d+(?:\.\d+)?)\/(\d+)\)/.exec(text);
      if (parts) { progress.value = Number(parts[1]); progress.max = Number(parts[2]); }
    },
    preMainLoop: function () { frameStart = performance.now(); },
    postMainLoop: function () {
      var now = performance.now();
      if (knockabout.firstFrameMs === null) {
        knockabout.firstFrameMs = now;
        document.getElementById('loading').style.display = 'none';
        knockabout.followVisibility();
      }
      knockabout.frameMs.push(now - frameStart);
      knockabout.frameAt.push(frameStart);
    },
  };
})();

(function () {
  function audioContext() {
    return Module.SDL2 && Module.SDL2.audioContext;
  }

  // Browsers start sound suspended until the player touches the page.
  function unlockSound() {
    var context = audioContext();
    if (context && context.state === 'suspended' && !knockabout.paused) context.resume();
  }
  ['pointerdown', 'pointerup', 'touchend', 'keydown'].forEach(function (type) {
    window.addEventListener(type, unlockSound, { capture: true, passive: true });
  });

  // The game stops while nobody can see it, as an app does: hidden tab, or phone held upright.
  var upright = window.matchMedia('(orientation: portrait)');
  function followVisibility() {
    var pause = document.hidden || upright.matches;
    if (pause === knockabout.paused || !Module.pauseMainLoop) return;
    knockabout.paused = pause;
    var context = audioContext();
    if (pause) {
      Module.pauseMainLoop();
      if (context) context.suspend();
    } else {
      Module.resumeMainLoop();
      if (context) context.resume();
    }
  }
  document.addEventListener('visibilitychange', followVisibility);
  upright.addEventListener('change', followVisibility);
  knockabout.followVisibility = followVisibility;

  // Pinch zoom and double-tap zoom stay off even where the viewport setting is ignored.
  document.addEventListener('gesturestart', function (e) { e.preventDefault(); });
  document.addEventListener('dblclick', function (e) { e.preventDefault(); });
})();
