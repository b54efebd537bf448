// The browser side of the web back ends, linked with --js-library: Web Audio voices, vibration,
// the address opener, the IndexedDB sync of the data folder and the log's console lines.
mergeInto(LibraryManager.library, {
  zg_audio_open: function () {
    const Ctx = globalThis.AudioContext || globalThis.webkitAudioContext;
    if (!Ctx) return 0;
    const a = { ctx: new Ctx(), buffers: [null], voices: new Map(), master: null };
    a.master = a.ctx.createGain();
    a.master.connect(a.ctx.destination);
    // Browsers hold audio until a gesture on the page.
    const resume = () => { if (a.ctx.state === 'suspended' && !a.held) a.ctx.resume(); };
    for (const ev of ['pointerdown', 'touchend', 'keydown'])
      globalThis.addEventListener(ev, resume, { capture: true });
    Module.zgAudio = a;
    return 1;
  },
  zg_audio_close: function () {
    if (Module.zgAudio) Module.zgAudio.ctx.close();
    Module.zgAudio = null;
  },
  zg_audio_buffer: function (samples, count, rate) {
    const a = Module.zgAudio;
    const b = a.ctx.createBuffer(1, Math.max(count, 1), rate);
    b.copyToChannel(HEAPF32.subarray(samples >> 2, (samples >> 2) + count), 0);
    a.buffers.push(b);
    return a.buffers.length - 1;
  },
  zg_audio_play: function (id, buffer, gain, rate, loop) {
    const a = Module.zgAudio;
    if (a.ctx.state !== 'running') return 0;  // before the page's first gesture
    const src = a.ctx.createBufferSource();
    src.buffer = a.buffers[buffer];
    src.loop = !!loop;
    src.playbackRate.value = rate;
    const g = a.ctx.createGain();
    g.gain.value = gain;
    src.connect(g);
    g.connect(a.master);
    src.onended = () => a.voices.delete(id);
    a.voices.set(id, { src, g });
    src.start();
    return 1;
  },
  zg_audio_stop: function (id) {
    const v = Module.zgAudio.voices.get(id);
    if (!v) return;
    try { v.src.stop(); } catch (e) { /* already ended */ }
    Module.zgAudio.voices.delete(id);
  },
  zg_audio_set: function (id, gain, rate) {
    const v = Module.zgAudio.voices.get(id);
    if (!v) return;
    v.g.gain.value = gain;
    v.src.playbackRate.value = rate;
  },
  zg_audio_master: function (gain, paused) {
    const a = Module.zgAudio;
    a.master.gain.value = gain;
    a.held = !!paused;
    if (paused && a.ctx.state === 'running') a.ctx.suspend();
    if (!paused && a.ctx.state === 'suspended') a.ctx.resume();
  },

  zg_page_set: function (name, value) {
    Module[UTF8ToString(name)] = value;
  },

  zg_vibrate: function (ms) {
    if (typeof navigator === 'undefined' || typeof navigator.vibrate !== 'function') return 0;
    return navigator.vibrate(ms) ? 1 : 0;
  },

  zg_open_url: function (url) {
    // A new tab, with no handle back to the game's page.
    const w = globalThis.open(UTF8ToString(url), '_blank', 'noopener,noreferrer');
    return w === null ? 0 : 1;
  },

  zg_log_line: function (level, line) {
    const text = UTF8ToString(line);
    if (level >= 2) console.error(text);
    else if (level === 1) console.warn(text);
    else console.log(text);
  },

  // The data folder lives on IndexedDB: loaded once before the game starts, stored after frames
  // that committed writes. One store at a time; a request during one runs when it ends.
  zg_storage_mount__deps: ['$FS', '$IDBFS'],
  zg_storage_mount: function (path) {
    const dir = UTF8ToString(path);
    FS.mkdirTree(dir);
    FS.mount(IDBFS, {}, dir);
    Module.zgStorage = { busy: false, again: false, stored: 0, failed: 0 };
    FS.syncfs(true, (err) => {
      if (err) console.warn('storage: the saved game cannot be read from IndexedDB: ' + err);
      Module.zgStorage.loaded = true;
      Module.ccall('zg_web_start', null, [], []);
    });
  },
  zg_storage_store__deps: ['$FS'],
  zg_storage_store: function () {
    const s = Module.zgStorage;
    if (!s) return;
    if (s.busy) { s.again = true; return; }
    s.busy = true;
    const run = () => FS.syncfs(false, (err) => {
      if (err) {
        s.failed++;
        console.warn('storage: IndexedDB refused the save: ' + err);
      } else {
        s.stored++;
      }
      if (s.again) { s.again = false; run(); return; }
      s.busy = false;
    });
    run();
  },
});
