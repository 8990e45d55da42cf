// The phone page around the game: the canvas, the loading and "turn your phone" cards, sound
// unlocked by the first touch, and a pause while the page is hidden or held upright.
'use strict';

// Figures the browser tests read: when the first frame was drawn, when each frame began and how
// long the game's own work in it took.
var knockabout = { log: [], firstFrameMs: null, frameMs: [], frameAt: [], paused: false };

// Online play goes through knockabout-relay (a page can send no UDP): the menu's ONLINE games, and
// a game the page's address asks for. ?relay=HOST[:PORT] names the relay (by default the page's
// own host, port 7533); &host opens a room there, &join=CODE joins one. The address is outside
// input: a host name or address and a port only, and a room code of the relay's letters;
// anything else is refused.
var onlinePlay = (function () {
  var hostName = /^[A-Za-z0-9][A-Za-z0-9.-]{0,252}$/;
  var query = new URLSearchParams(location.search);
  var relay = query.get('relay');
  if (relay === null && hostName.test(location.hostname)) relay = location.hostname + ':7533';
  var result = { args: [], relay: relay, problem: null };
  if (relay === null) return result;
  var address = /^([A-Za-z0-9][A-Za-z0-9.-]{0,252})(?::([0-9]{1,5}))?$/.exec(relay);
  if (!address || (address[2] !== undefined && Number(address[2]) > 65535)) {
    result.problem = 'the relay address is not a host name and a port';
    return result;
  }
  result.args = ['--relay', relay];
  if (query.has('join')) {
    var code = query.get('join').toUpperCase();
    if (!/^[ABCDEFGHJKLMNPQRSTUVWXYZ23456789]{6}$/.test(code)) {
      result.problem = 'a room code is six letters and digits';
      result.args = [];
      return result;
    }
    result.args.push('--join', code);
  } else if (query.has('host')) {
    result.args.push('--host');
  }
  return result;
})();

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
    arguments: new URLSearchParams(location.search).getAll('arg').concat(onlinePlay.args),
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

// The card over the canvas while an online match finds its players (PageCard.cpp): the game names
// the stage and one detail, the page words it. Details (a room code, the relay's reason) are
// shown as text, never as markup.
(function () {
  var card = document.getElementById('online');
  var title = document.getElementById('online-title');
  var detail = document.getElementById('online-detail');
  var link = document.getElementById('online-link');
  function joinAddress(code) {
    return location.origin + location.pathname + '?relay=' + encodeURIComponent(onlinePlay.relay) + '&join=' + code;
  }
  function show(kind, text) {
    var sentence = text.charAt(0).toUpperCase() + text.slice(1);
    var words = {
      'online-connecting': ['Online', 'Opening a room at the relay\u2026'],
      'online-room': ['Room ' + text, 'Give this code to the other player. Waiting for them\u2026'],
      'online-joining': ['Room ' + text, 'Joining\u2026'],
      'online-failed': ['No online match', sentence + '. Touch to try again.'],
      // The page's own address asked for something that is not a relay: the game plays offline.
      'online-refused': ['No online match', sentence + '. Touch to play offline.'],
    }[kind] || ['Online', text];
    title.textContent = words[0];
    detail.textContent = words[1];
    link.textContent = kind === 'online-room' ? joinAddress(text) : '';
    card.dataset.kind = kind;
    card.style.display = 'flex';
    document.getElementById('loading').style.display = 'none';
  }
  Module.showCard = show;
  Module.hideCard = function () {
    card.style.display = 'none';
    delete card.dataset.kind;
  };
  card.addEventListener('pointerup', function () {
    if (card.dataset.kind === 'online-failed') location.reload();
    else if (card.dataset.kind === 'online-refused') Module.hideCard();
  });
  if (onlinePlay.problem) show('online-refused', onlinePlay.problem);
})();
