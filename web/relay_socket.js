// The page's side of a line through knockabout-relay (BrowserRelayLink.cpp): the browser's own
// WebSocket. Its events wait here until the game takes them in, once a frame; a message longer
// than the game allows is never copied into the game's memory, only counted, and at most
// maxQueued events wait (more are counted and dropped; the socket's close is always kept).
mergeInto(LibraryManager.library, {
  $relaySockets: { next: 1, lines: {} },

  ka_relay_open__deps: ['$relaySockets'],
  ka_relay_open: function (url, protocol, maxBytes, maxQueued) {
    if (typeof WebSocket === 'undefined') return 0;
    var line = { events: [], dropped: 0 };
    try {
      line.socket = new WebSocket(UTF8ToString(url), UTF8ToString(protocol));
    } catch (error) {
      return 0;
    }
    line.socket.binaryType = 'arraybuffer';
    function keep(event) {
      if (line.events.length < maxQueued) line.events.push(event);
      else line.dropped++;
    }
    line.socket.onopen = function () { keep({ kind: 1 }); };
    line.socket.onmessage = function (message) {
      var text = typeof message.data === 'string';
      // A string's UTF-16 length never exceeds its UTF-8 length: a long one is refused unencoded.
      var size = text ? message.data.length : message.data.byteLength;
      if (size > maxBytes) { keep({ kind: 4 }); return; }
      var bytes = text ? new TextEncoder().encode(message.data) : new Uint8Array(message.data);
      keep(bytes.length > maxBytes ? { kind: 4 } : { kind: text ? 2 : 3, bytes: bytes });
    };
    line.socket.onclose = function () { line.events.push({ kind: 5 }); };
    var id = relaySockets.next++;
    relaySockets.lines[id] = line;
    return id;
  },

  // The next event (1 open, 2 text, 3 binary, 4 refused, 5 closed; 0 none), its bytes copied to
  // buffer and their number to *length.
  ka_relay_next__deps: ['$relaySockets'],
  ka_relay_next: function (id, buffer, capacity, length) {
    var line = relaySockets.lines[id];
    HEAP32[length >> 2] = 0;
    if (!line) return 0;
    if (line.dropped > 0) { line.dropped--; return 4; }
    var event = line.events.shift();
    if (!event) return 0;
    if (event.bytes) {
      if (event.bytes.length > capacity) return 4;
      HEAPU8.set(event.bytes, buffer);
      HEAP32[length >> 2] = event.bytes.length;
    }
    return event.kind;
  },

  // 1 when the socket took the message; a line that is not open, or is far behind, takes none.
  ka_relay_send__deps: ['$relaySockets'],
  ka_relay_send: function (id, bytes, length, binary) {
    var line = relaySockets.lines[id];
    if (!line || line.socket.readyState !== 1 || line.socket.bufferedAmount > 65536) return 0;
    var copy = HEAPU8.slice(bytes, bytes + length);
    line.socket.send(binary ? copy : new TextDecoder().decode(copy));
    return 1;
  },

  // Closes the socket (what it was given still goes) and forgets the line.
  ka_relay_close__deps: ['$relaySockets'],
  ka_relay_close: function (id) {
    var line = relaySockets.lines[id];
    if (!line) return;
    delete relaySockets.lines[id];
    line.socket.onopen = line.socket.onmessage = line.socket.onclose = null;
    if (line.socket.readyState <= 1) line.socket.close(1000);
  },
});
