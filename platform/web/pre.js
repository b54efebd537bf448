// Runs before the game's module starts: what the page and the browser tests call.
Module.print = (text) => console.log(text);
Module.printErr = (text) => console.warn(text);
// The automation driver's commands on the live game; returns what they print.
Module.zgScript = (text) => {
  if (!Module.zgReady) return 'error: the game has not started\n';
  return Module.ccall('zg_script', 'string', ['string'], [String(text)]);
};
// (Emscripten's JavaScript tools read ES2019 at most: no optional chaining here.)
// Holds (true) or restarts (false) the game's own frames, so a test can put a real tap on the
// canvas between two scripts: the tap reaches the game at the next script's first frame.
Module.zgHold = (hold) => Module.ccall('zg_hold', null, ['number'], [hold ? 1 : 0]);
// The renderer leaves multisampling off on a software rasteriser, which the browser names only
// through this extension (WebGL itself says "WebKit WebGL").
Module.preRun = [].concat(Module.preRun || [], [() => {
  try {
    const gl = document.createElement('canvas').getContext('webgl2');
    const info = gl && gl.getExtension('WEBGL_debug_renderer_info');
    const name = info ? String(gl.getParameter(info.UNMASKED_RENDERER_WEBGL)) : '';
    if (/swiftshader|llvmpipe|softpipe/i.test(name) && !('ZG_MSAA' in ENV)) ENV.ZG_MSAA = '0';
    const lose = gl && gl.getExtension('WEBGL_lose_context');
    if (lose) lose.loseContext();
  } catch (e) { /* no probe: the renderer's own choice stands */ }
}]);
