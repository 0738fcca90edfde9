// Joined to the game's script: what the page needs of emscripten's own objects.
Module["resumeAudio"] = function () {
  if (typeof AL !== "undefined" && AL.currentCtx && AL.currentCtx.audioCtx.state !== "running")
    AL.currentCtx.audioCtx.resume();
};

// Emscripten's OpenAL places every source again whenever the listener moves or turns, and the
// camera does so nearly every frame. A source placed in the world (not relative to the listener)
// and moving as fast as the listener keeps both its place and its pitch then, so only the other
// sources are placed again: the same sound for a fraction of the work (the game gives no source
// a speed, and only its music and interface sounds follow the listener).
if (typeof AL !== "undefined" && AL.updateListenerSpace) {
  var bkPlaceAllSources = AL.updateListenerSpace;
  AL.updateListenerSpace = function (ctx) {
    var all = ctx.sources, affected = {}, lv = ctx.listener.velocity;
    for (var id in all) {
      var s = all[id], v = s.velocity;
      if (s.relative || s.dopplerShift !== 1 || v[0] !== lv[0] || v[1] !== lv[1] || v[2] !== lv[2]) affected[id] = s;
    }
    ctx.sources = affected;
    try {
      bkPlaceAllSources(ctx);
    } finally {
      ctx.sources = all;
    }
  };
}
