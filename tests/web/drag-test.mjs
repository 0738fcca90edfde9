// The web build in headless Chromium as a phone whose sensors stay silent: it plays a round
// aiming by dragging the finger that draws.
//   node drag-test.mjs SITE_FOLDER SHOT_FOLDER
// It serves SITE_FOLDER on localhost, starts a game on a touch device without orientation events,
// checks the notice says that dragging aims, turns the view right and up by dragging, shoots
// arrows by lifting the finger, and checks that each release asked the phone for a short
// vibration. Skips (exit 0, one line) only when Chromium cannot start.
import { join } from "node:path";
import { chromium } from "playwright-core";
import { checks, testArgs } from "./checks.mjs";
import { serve } from "./serve.mjs";
import { launchPhone } from "./phone.mjs";

const { site, shots } = testArgs("drag-test.mjs SITE_FOLDER SHOT_FOLDER", ["site", "shots"]);

const { check, finish } = checks();
const aim = '"Camera Container/Aim"';
const startButton = "StartMenu/StartScreen/StartButton";
/// Angles a and b (degrees) apart, the short way round, signed: positive when b is past a.
const turned = (a, b) => ((b - a + 540) % 360) - 180;

const server = await serve(site);
const url = `http://localhost:${server.address().port}/?quality=0`;
const phone = await launchPhone(chromium);
if (!phone) {
  server.close();
  process.exit(0);
}
const { browser } = phone;
try {
  const viewport = { width: 390, height: 844 };
  const context = await browser.newContext({ viewport, deviceScaleFactor: 2, hasTouch: true, isMobile: true });
  // The phone's vibration motor: the page's calls are recorded instead.
  await context.addInitScript(() => {
    window.bowkeepVibrations = [];
    navigator.vibrate = (ms) => { window.bowkeepVibrations.push(ms); return true; };
  });
  const page = await context.newPage();
  page.on("pageerror", (e) => console.log(`page error: ${e.message}`));
  const cdp = await context.newCDPSession(page);
  const touch = (type, x, y) => cdp.send("Input.dispatchTouchEvent", { type, touchPoints: type === "touchEnd" ? [] : [{ x, y, id: 1 }] });
  const script = (lines) => page.evaluate((l) => Module.ccall("bk_web_script", "string", ["string"], [l]), lines);
  const json = async (line) => JSON.parse(await script(line));
  const waitFrames = (n) => page.evaluate((n) => new Promise((done) => {
    const step = () => (n-- > 0 ? requestAnimationFrame(step) : done());
    step();
  }), n);

  // No orientation ever comes: a second after the first tap the game starts without a gyroscope.
  await page.goto(url);
  await page.waitForFunction(() => Module.bowkeepOptions && document.getElementById("status").textContent === "Tap to play",
    null, { timeout: 60000 });
  await page.touchscreen.tap(viewport.width / 2, viewport.height / 2);
  await page.waitForFunction(() => window.bowkeepDrawn, null, { timeout: 10000 });
  const at = await page.evaluate((p) => Module.ccall("bk_web_press_point", "string", ["string"], [p]), startButton);
  check(at !== "", "the start button is on screen");
  const [sx, sy] = at.split(" ").map(Number);
  await page.touchscreen.tap(sx * viewport.width, sy * viewport.height);
  await page.waitForFunction(() => /^[2-9]/.test(Module.ccall("bk_web_script", "string", ["string"],
    ["print Spawner SpawnController.round"])), null, { timeout: 60000 });
  await waitFrames(10);
  const notice = (await script("print Canvas/NoGyroscope/Text Text.text")).trim();
  check(/drag/.test(notice), "the notice says that dragging aims", notice);
  check((await script("setting AimByDrag")).trim() === "0" && (await json(`print ${aim} DragAim.dragging`)) === true,
    "without a stored choice the aim is by drag");

  // A drag to the right by a fifth of the width turns right by a fifth of the default 120 degrees
  // (the width is the shorter side); a drag up looks up.
  const arrows = async () => (JSON.stringify(await json("tree")).match(/"tag":"Arrow"/g) || []).length;
  const vibrations = () => page.evaluate(() => window.bowkeepVibrations.length);
  const before = await json(`print ${aim} Transform.eulerAngles`);
  const x0 = viewport.width / 2, y0 = viewport.height / 2;
  await touch("touchStart", x0, y0);
  await waitFrames(2);
  for (let i = 1; i <= 6; i++) {
    await touch("touchMove", x0 + (viewport.width * 0.2 * i) / 6, y0);
    await waitFrames(1);
  }
  await waitFrames(3);
  const right = await json(`print ${aim} Transform.eulerAngles`);
  check(Math.abs(turned(before.y, right.y) - 24) < 0.5, "a drag to the right turns the view right",
    `${turned(before.y, right.y).toFixed(2)} degrees`);
  for (let i = 1; i <= 4; i++) {
    await touch("touchMove", x0 + viewport.width * 0.2, y0 - (viewport.width * 0.1 * i) / 4);
    await waitFrames(1);
  }
  await waitFrames(3);
  const up = await json(`print ${aim} Transform.eulerAngles`);
  check(Math.abs(turned(up.x, right.x) - 12) < 0.5, "a drag up looks up", `${turned(up.x, right.x).toFixed(2)} degrees`);
  await page.screenshot({ path: join(shots, "drag-aimed.png") });

  // Lifting the finger shoots along the dragged view, with a short buzz; so do the next draws,
  // each aimed by its own drag, round the field.
  const arrowsBefore = await arrows(), buzzBefore = await vibrations();
  await touch("touchEnd");
  await waitFrames(3);
  check(await arrows() > arrowsBefore, "lifting the dragging finger shoots an arrow");
  let shots_ = 1;
  for (let shot = 0; shot < 4; shot++) {
    await page.waitForTimeout(1200);   // the bow is ready again
    await touch("touchStart", x0, y0);
    await waitFrames(2);
    for (let i = 1; i <= 3; i++) {
      await touch("touchMove", x0 - (viewport.width * 0.15 * i) / 3, y0 + (viewport.width * 0.02 * i) / 3);
      await waitFrames(1);
    }
    await page.waitForTimeout(300);
    await touch("touchEnd");
    await waitFrames(3);
    shots_++;
  }
  const buzzes = (await vibrations()) - buzzBefore;
  check(buzzes >= shots_, "every release asks the phone for a vibration", `${buzzes} for ${shots_} releases`);
  const short = await page.evaluate(() => window.bowkeepVibrations.slice(0, 1)[0]);
  check(short > 0 && short <= 50, "a release's buzz is short", `${short} ms`);
  check(/^[2-9]/.test(await script("print Spawner SpawnController.round")), "the round plays on");
  await page.screenshot({ path: join(shots, "drag-round.png") });
  await context.close();
} catch (e) {
  check(false, "the drag test ran to its end", e.message.split("\n")[0]);
} finally {
  await browser.close();
  server.close();
}
finish("drag test", shots);
