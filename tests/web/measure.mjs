// Measures the web build in headless Chromium on a portrait phone (390x844 at pixel ratio 2):
//   node measure.mjs SITE_FOLDER [ENEMIES]
// prints the download sizes (raw and gzip), the time from navigation to the first drawn frame
// (median of 5 loads), and the frames per second at quality level 0 with ENEMIES (default 200)
// enemies walking in from the spawn point in front of the tower, in round 1 after the start; for
// each, the game's own frame callback (the wasm frame and its WebGL commands, timed around every
// animation-frame callback of the page) and the draws of a frame, then the same callback with the
// CPU throttled four times (a stand-in for a slow phone). With --profile FILE it also records the
// browser's CPU profile of the throttled frames into FILE (for the browser's profiler, best from a
// build linked with --profiling-funcs so that wasm functions keep their names) and prints where the
// frame callback's time went: the game's frame and the renderer in wasm, emscripten's GL functions
// in JS, and the browser's WebGL calls. With --count-calls it counts the WebGL calls of a frame
// by name (after the timings: counting slows the page).
import { readFileSync, writeFileSync } from "node:fs";
import { join } from "node:path";
import { gzipSync } from "node:zlib";
import { chromium } from "playwright-core";
import { serve } from "./serve.mjs";
import { launchPhone } from "./phone.mjs";

const args = process.argv.slice(2);
const profileAt = args.indexOf("--profile");
const profileFile = profileAt >= 0 ? args.splice(profileAt, 2)[1] : null;
const countAt = args.indexOf("--count-calls");
const countCalls = countAt >= 0 && args.splice(countAt, 1).length > 0;
const [site, count = "200"] = args;
if (!site || (profileAt >= 0 && !profileFile)) {
  console.error("usage: node measure.mjs SITE_FOLDER [ENEMIES] [--profile FILE] [--count-calls]");
  process.exit(2);
}
const enemies = Number(count);
let total = 0, totalGz = 0;
for (const f of ["index.html", "bowkeep.js", "bowkeep.wasm", "bowkeep.data"]) {
  const raw = readFileSync(join(site, f)), gz = gzipSync(raw, { level: 9 }).length;
  total += raw.length;
  totalGz += gz;
  console.log(`${f.padEnd(14)} ${(raw.length / 1e6).toFixed(2)} MB raw, ${(gz / 1e6).toFixed(2)} MB gzip`);
}
console.log(`${"in all".padEnd(14)} ${(total / 1e6).toFixed(2)} MB raw, ${(totalGz / 1e6).toFixed(2)} MB gzip`);

/// Where a CPU profile's time went inside the game's frames (the samples with a wasm function on
/// their stack), as lines of text: the game's frame in wasm (physics, animators, the rest), the
/// renderer in wasm, emscripten's GL functions in JS and the browser's WebGL calls under it, the
/// sound (emscripten's OpenAL in JS and the browser's Web Audio calls), and the rest.
function split(profile) {
  const byId = new Map(profile.nodes.map((n) => [n.id, n]));
  const parent = new Map();
  for (const n of profile.nodes) for (const c of n.children || []) parent.set(c, n);
  const kind = (n) => {
    const { url, functionName } = n.callFrame;
    if (url.endsWith(".wasm")) return "wasm";
    if (url.endsWith("bowkeep.js")) return "js";
    if (!url && functionName && !functionName.startsWith("(") && functionName !== "wasm-to-js") return "browser";
    return "other";
  };
  const part = (n) => {
    let wasm = false, under = null;
    for (let a = n; a; a = parent.get(a.id)) {
      if (kind(a) !== "wasm") continue;
      wasm = true;
      const f = a.callFrame.functionName;
      if (!under && /^bk::(GlRenderer|GlSceneRenderer|GlUiRenderer|GlInstances|GlMeshCache|GlStaticPool|GlTextures|GlProgram|GlFont)/.test(f)) under = "render";
      if (!under && /^bk::AlAudio|^alc?[A-Z]|vorbis|stb_vorbis/.test(f)) under = "sound";
    }
    if (!wasm) return null;
    const k = kind(n), f = n.callFrame.functionName;
    if (under === "sound") return "sound (wasm, OpenAL glue, Web Audio)";
    if (under === "render")
      return k === "wasm" ? "renderer (wasm)" : k === "js" ? "GL glue (JS)" : k === "browser" ? "WebGL calls (browser)" : "renderer: other";
    if (k !== "wasm") return k === "js" ? "other glue (JS)" : k === "browser" ? "other browser calls" : "other (GC, wasm-to-js)";
    if (/^bt|^bk::bullet/.test(f)) return "game frame: physics (wasm)";
    if (/Animator|Skinn|Pose|Clip/.test(f)) return "game frame: animators (wasm)";
    return "game frame: the rest (wasm)";
  };
  const self = new Map();
  profile.samples.forEach((id, i) => self.set(id, (self.get(id) || 0) + (profile.timeDeltas[i + 1] ?? 0)));
  const parts = new Map(), fns = new Map();
  let inGame = 0;
  for (const [id, us] of self) {
    const n = byId.get(id), p = part(n);
    if (!p) continue;
    inGame += us;
    parts.set(p, (parts.get(p) || 0) + us);
    const key = `${p}: ${(n.callFrame.functionName || "(anonymous)").slice(0, 120)}`;
    fns.set(key, (fns.get(key) || 0) + us);
  }
  const pct = (us) => `${(100 * us / inGame).toFixed(1)}%`;
  const lines = [`profile of ${((profile.endTime - profile.startTime) / 1e6).toFixed(1)} s, ${(inGame / 1e3).toFixed(0)} ms in the game's frames:`];
  for (const [p, us] of [...parts].sort((a, b) => b[1] - a[1])) lines.push(`  ${pct(us).padStart(6)} ${p}`);
  lines.push("the functions with the most time of their own:");
  for (const [f, us] of [...fns].sort((a, b) => b[1] - a[1]).slice(0, 45)) lines.push(`  ${pct(us).padStart(6)} ${f}`);
  return lines.join("\n");
}

const server = await serve(site);
const url = `http://localhost:${server.address().port}/?quality=0`;
const phone = await launchPhone(chromium);
if (!phone) process.exit(1);
const { browser, page, sensors, cdp } = phone;
// Every animation-frame callback of the page is timed (the game's frames are those callbacks).
await page.addInitScript(() => {
  const raf = window.requestAnimationFrame.bind(window);
  window.bkCallbackMs = [];
  window.requestAnimationFrame = (cb) => raf((t) => {
    const start = performance.now();
    cb(t);
    window.bkCallbackMs.push(performance.now() - start);
  });
});
/// The median and the mean time of the game's frame callback over `ms` milliseconds.
const callbacks = async (ms = 3000) => {
  await page.evaluate(() => { window.bkCallbackMs.length = 0; });
  await page.waitForTimeout(ms);
  const times = (await page.evaluate(() => window.bkCallbackMs.slice())).filter((t) => t > 0.05).sort((a, b) => a - b);
  if (!times.length) return "no frames";
  const mean = times.reduce((a, b) => a + b, 0) / times.length;
  return `frame callback median ${times[Math.floor(times.length / 2)].toFixed(2)} ms, mean ${mean.toFixed(2)} ms over ${times.length} frames`;
};
const draws = async () => (await script("print Graphics drawCalls")).trim();
const script = (l) => page.evaluate((l) => Module.ccall("bk_web_script", "string", ["string"], [l]), l);

// Looking level along +z, tilted down onto the field (beta 72: 18 degrees down).
await sensors.orientation(0, 72, 0);
const firsts = [];
for (let i = 0; i < 5; i++) {
  await page.goto(url);
  await page.waitForFunction(() => window.bowkeepDrawn, null, { timeout: 60000 });
  firsts.push(await page.evaluate(() => window.bowkeepDrawn));
}
firsts.sort((a, b) => a - b);
console.log(`first frame drawn ${Math.round(firsts[2])} ms after navigation (median of 5; ${firsts.map(Math.round).join(", ")})`);

// Start a game where the start screen shows a start button, and stand on the tower in round 1.
const box = page.viewportSize();
const at = await page.evaluate(() => Module.ccall("bk_web_press_point", "string", ["string"], ["StartMenu/StartScreen/StartButton"]));
if (at) {
  const [x, y] = at.split(" ").map(Number);
  await page.touchscreen.tap(x * box.width, y * box.height);
  await page.waitForFunction(() => /^[2-9]/.test(Module.ccall("bk_web_script", "string", ["string"],
    ["print Spawner SpawnController.round"])), null, { timeout: 60000 });
  await page.waitForTimeout(1000);
}

const fps = async () => {
  const frames = await page.evaluate(() => new Promise((done) => {
    const times = [];
    const step = (t) => { times.push(t); if (t - times[0] < 5000) requestAnimationFrame(step); else done(times); };
    requestAnimationFrame(step);
  }));
  const gaps = frames.slice(1).map((t, i) => t - frames[i]).sort((a, b) => a - b);
  const seconds = (frames[frames.length - 1] - frames[0]) / 1000;
  return `${((frames.length - 1) / seconds).toFixed(1)} frames per second, median frame ${gaps[Math.floor(gaps.length / 2)].toFixed(1)} ms over ${seconds.toFixed(1)} s`;
};
console.log(`round 1 at quality 0: ${await fps()}`);
console.log(`round 1 at quality 0: ${await callbacks()}, ${await draws()} draws`);

// The spawn point in front sends one enemy a frame with its timer held at 0; the tower holds
// out (200 enemies would end the game before they all came).
await script("set Tower CastleHealth.health 1000000000");
const live = async () => (JSON.stringify(JSON.parse(await script("tree"))).match(/"tag":"Enemy"/g) || []).length;
for (let tries = 0; tries < 60 && (await live()) < enemies; tries++)
  await page.evaluate((n) => new Promise((done) => {
    const step = () => {
      Module.ccall("bk_web_script", "string", ["string"], ["call SpawnU Spawn.dificulty 10\nset SpawnU Spawn.timer 0"]);
      if (n-- > 0) requestAnimationFrame(step); else done();
    };
    step();
  }), 20);
await script("call SpawnU Spawn.dificulty 0");
const n = await live();
await page.screenshot({ path: join(site, "..", "web-measure.png") });
console.log(`${n} enemies at quality 0: ${await fps()}`);
console.log(`${n} enemies at quality 0: ${await callbacks()}, ${await draws()} draws`);
await cdp.send("Emulation.setCPUThrottlingRate", { rate: 4 });
console.log(`${n} enemies at quality 0, CPU throttled 4 times: ${await callbacks(6000)}`);
if (countCalls) {
  // Every WebGL call counted by name over 120 frames (the wrappers slow the page: last of all).
  const calls = await page.evaluate(() => new Promise((done) => {
    const counts = {}, proto = WebGL2RenderingContext.prototype;
    for (const name of Object.getOwnPropertyNames(proto)) {
      const d = Object.getOwnPropertyDescriptor(proto, name);
      if (typeof d.value !== "function" || name === "constructor") continue;
      proto[name] = function (...a) { counts[name] = (counts[name] || 0) + 1; return d.value.apply(this, a); };
    }
    let frames = 0;
    const step = () => { if (++frames <= 120) requestAnimationFrame(step); else done(counts); };
    requestAnimationFrame(step);
  }));
  const all = Object.values(calls).reduce((a, b) => a + b, 0);
  console.log(`WebGL calls a frame: ${(all / 120).toFixed(0)}; ` +
    Object.entries(calls).sort((a, b) => b[1] - a[1]).map(([k, v]) => `${k} ${(v / 120).toFixed(1)}`).join(", "));
}
if (profileFile) {
  await cdp.send("Profiler.enable");
  await cdp.send("Profiler.setSamplingInterval", { interval: 100 });
  await cdp.send("Profiler.start");
  await page.waitForTimeout(4000);
  const { profile } = await cdp.send("Profiler.stop");
  writeFileSync(profileFile, JSON.stringify(profile));
  console.log(split(profile));
}
await cdp.send("Emulation.setCPUThrottlingRate", { rate: 1 });
await browser.close();
server.close();
