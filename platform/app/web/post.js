// Joined to the game's script: what the page needs of emscripten's own objects.
Module["resumeAudio"] = function () {
  if (typeof AL !== "undefined" && AL.currentCtx && AL.currentCtx.audioCtx.state !== "running")
    AL.currentCtx.audioCtx.resume();
};
