// The web build in headless Chromium, held as a phone in portrait with touch and motion sensors:
//   node browser-test.mjs SITE_FOLDER DESKTOP_PROGRAM SHOT_FOLDER
// It serves SITE_FOLDER on localhost, waits for the game, turns the view by the device's
// orientation and checks the camera against the desktop program's scripted run for the same
// attitudes, turns round by the gyroscope's rate, draws and shoots, stores a setting and reloads,
// and checks a screenshot's regions; then plays a whole game and starts a second, held in portrait
// (390x844) and in landscape (844x390). Skips (exit 0, one line) only when Chromium cannot start.
import { execFileSync } from "node:child_process";
import { writeFileSync } from "node:fs";
import { join } from "node:path";
import { chromium } from "playwright-core";
import { checks, testArgs } from "./checks.mjs";
import { serve } from "./serve.mjs";
import { gameIn, playWholeGame } from "./game.mjs";
import { launchPhone, openPhone, png } from "./phone.mjs";

const { site, desktop, shots } = testArgs("browser-test.mjs SITE_FOLDER DESKTOP_PROGRAM SHOT_FOLDER", ["site", "desktop", "shots"]);

const { check, finish } = checks();
const camera = '"Camera Container/Aim/Main Camera"';
const startButton = "StartMenu/StartScreen/StartButton";
let startLines = "";   // what the desktop's scripted run does first to stand where the web test stands

/// The camera's world Euler angles in the desktop program's scripted run with this attitude.
function desktopCamera(q) {
  const script = join(shots, "attitude.txt");
  writeFileSync(script, `${startLines}gyro attitude ${q.join(" ")}\nframes 10\nprint ${camera} Transform.eulerAngles\n`);
  return JSON.parse(execFileSync(desktop, ["--headless", "--script", script], { encoding: "utf8" }));
}
/// Angles a and b (degrees) apart, the short way round.
const apart = (a, b) => Math.abs(((a - b + 540) % 360) - 180);

const server = await serve(site);
const url = `http://localhost:${server.address().port}/?quality=0`;
const phone = await launchPhone(chromium);
if (!phone) {
  server.close();
  process.exit(0);
}
const { browser, page, sensors } = phone;
try {
  await sensors.orientation(0, 90, 0);
  await page.goto(url);
  await page.waitForFunction(() => window.bowkeepDrawn, null, { timeout: 60000 });
  const timing = await page.evaluate(() => ({ started: window.bowkeepStarted, drawn: window.bowkeepDrawn }));
  console.log(`     first frame drawn ${Math.round(timing.drawn)} ms after navigation`);
  const script = (lines) => page.evaluate((l) => Module.ccall("bk_web_script", "string", ["string"], [l]), lines);
  const json = async (line) => JSON.parse(await script(line));
  const waitFrames = (n) => page.evaluate((n) => new Promise((done) => {
    const step = () => (n-- > 0 ? requestAnimationFrame(step) : done());
    step();
  }), n);

  // Tap the start button where the game shows one, as a finger; then wait for round 1 to run.
  const box = page.viewportSize();
  const tapUi = async (path) => {
    const at = await page.evaluate((p) => Module.ccall("bk_web_press_point", "string", ["string"], [p]), path);
    if (!at) return false;
    const [x, y] = at.split(" ").map(Number);
    await sensors.touch("touchStart", x * box.width, y * box.height);
    await waitFrames(2);
    await sensors.touch("touchEnd");
    await waitFrames(2);
    return true;
  };
  const tree = await json("tree");
  const find = (nodes, name) => nodes.some((n) => n.name === name || find(n.children || [], name));
  await page.screenshot({ path: join(shots, "start.png") });
  if (await tapUi(startButton)) startLines = `press ${startButton}\nseconds 8\n`;
  if (find(tree, "Spawner"))
    await page.waitForFunction(() => /^[2-9]/.test(Module.ccall("bk_web_script", "string", ["string"],
      ["print Spawner SpawnController.round"])), null, { timeout: 60000 });
  await waitFrames(10);
  check(!find(await json("tree"), "NoGyroscope"), "a phone reporting its orientation gets no 'no gyroscope' notice");
  check(/^[2-9]/.test(await script("print Spawner SpawnController.round")) || !find(tree, "Spawner"), "round 1 runs after the start");

  // The same attitude gives the same camera as the desktop's scripted run.
  // A phone turns smoothly: step the attitude there a few degrees a frame.
  let attitude = [0, 90, 0];
  const turnTo = async (target) => {
    const steps = Math.ceil(Math.max(...target.map((v, i) => Math.abs(v - attitude[i]))) / 3);
    for (let s = 1; s <= steps; s++) {
      await sensors.orientation(...attitude.map((v, i) => v + ((target[i] - v) * s) / steps));
      await waitFrames(1);
    }
    attitude = target;
  };
  for (const [pose, angles, q] of [
    ["upright", [0, 90, 0], [0.7071068, 0, 0, 0.7071068]],
    ["tilted back 30 degrees", [0, 60, 0], [0.5, 0, 0, 0.8660254]],
    ["tilted up 30 degrees", [0, 120, 0], [0.8660254, 0, 0, 0.5]],
  ]) {
    await turnTo(angles);
    await waitFrames(5);
    const web = await json(`print ${camera} Transform.eulerAngles`);
    const want = desktopCamera(q);
    check(apart(web.x, want.x) < 0.5 && apart(web.y, want.y) < 0.5 && apart(web.z, want.z) < 0.5,
      `camera ${pose} as on the desktop`, `web ${JSON.stringify(web)}, desktop ${JSON.stringify(want)}`);
  }

  // Turning left about the phone's long axis turns the heading left (it falls, as on the desktop).
  await turnTo([0, 90, 0]);
  await waitFrames(3);
  const before = (await json(`print ${camera} Transform.eulerAngles`)).y;
  await sensors.rotationRate(0, 1, 0);
  await page.waitForTimeout(500);
  await sensors.rotationRate(0, 0, 0);
  await waitFrames(5);
  const after = (await json(`print ${camera} Transform.eulerAngles`)).y;
  const turned = ((before - after) + 360) % 360;
  check(turned > 5 && turned < 120, "a turn to the left by the gyroscope turns the view left", `${turned.toFixed(1)} degrees`);

  // Hold a touch to draw the bow, release it: an arrow flies.
  const arrows = async () => (JSON.stringify(await json("tree")).match(/"tag":"Arrow"/g) || []).length;
  const arrowsBefore = await arrows();
  await sensors.touch("touchStart", box.width / 2, box.height / 2);
  await page.waitForTimeout(400);
  await page.screenshot({ path: join(shots, "mid-draw.png") });
  await page.waitForTimeout(400);
  await sensors.touch("touchEnd");
  await waitFrames(3);
  const flying = await json('print "Arrow(Clone)" Rigidbody.velocity').catch(() => null);
  check(await arrows() > arrowsBefore, "holding and lifting a touch shoots an arrow",
    flying ? `speed ${Math.hypot(flying.x, flying.y, flying.z).toFixed(0)}` : "");

  // The screenshot: sky above, field below, the HUD's crosshair in the middle.
  await waitFrames(10);
  const shot = png(await page.screenshot({ path: join(shots, "round.png") }));
  const mean = (x0, y0, x1, y1) => shot.mean(x0 * shot.width, y0 * shot.height, x1 * shot.width, y1 * shot.height);
  const sky = mean(0.1, 0.05, 0.9, 0.2), field = mean(0.1, 0.7, 0.6, 0.8);
  check(sky[2] > sky[0] + 40 && sky[2] > sky[1], "blue sky at the top", JSON.stringify(sky));
  check(field[1] > field[0] + 20 && field[1] > field[2] + 20, "green field below", JSON.stringify(field));
  check(shot.countNear(0.46, 0.47, 0.54, 0.53, [255, 255, 255], 40) > 20, "the crosshair in the middle");

  // The page hidden (tab switched, phone locked) pauses the round by its pause button, mutes, and
  // the pause panel is up on return. Headless Chromium never hides a page: the test tells it so.
  if (find(tree, "PausePanel")) {
    const setHidden = (hidden) => page.evaluate((h) => {
      Object.defineProperty(document, "hidden", { configurable: true, get: () => h });
      Object.defineProperty(document, "visibilityState", { configurable: true, get: () => (h ? "hidden" : "visible") });
      document.dispatchEvent(new Event("visibilitychange"));
    }, hidden);
    await setHidden(true);
    const paused = await script("print Time timeScale\nprint Canvas/PausePanel GameObject.active");
    await setHidden(false);
    await waitFrames(3);
    const back = await script("print Time timeScale\nprint Canvas/PausePanel GameObject.active");
    check(/^0(\.0)?\ntrue/.test(paused) && /^0(\.0)?\ntrue/.test(back), "hiding the page pauses the round; the panel is up on return",
      `hidden: ${paused.replace(/\n/g, " ")}; back: ${back.replace(/\n/g, " ")}`);
    await page.screenshot({ path: join(shots, "paused.png") });
    await tapUi("Canvas/PausePanel/Box/ResumeButton");
    await waitFrames(5);
  }

  // A stored setting survives a reload (IndexedDB).
  await script("slider Canvas/OptionsPanel/VolumeSlider 0.35");
  await waitFrames(5);
  await page.waitForTimeout(300);   // IndexedDB stores asynchronously
  await page.reload();
  await page.waitForFunction(() => window.bowkeepDrawn, null, { timeout: 60000 });
  const volume = Number((await script("setting volume")).trim());
  check(Math.abs(volume - 0.35) < 1e-4, "the volume setting survives a reload", `read ${volume}`);

  // A touch device that reports no orientation: a second after the first touch the game starts
  // without a gyroscope, and says so.
  const bare = await browser.newContext({ viewport: box, deviceScaleFactor: 2, hasTouch: true, isMobile: true });
  const still = await bare.newPage();
  await still.goto(url);
  await still.waitForFunction(() => Module.bowkeepOptions && document.getElementById("status").textContent === "Tap to play",
    null, { timeout: 60000 });
  await still.touchscreen.tap(box.width / 2, box.height / 2);
  await still.waitForFunction(() => window.bowkeepDrawn, null, { timeout: 10000 });
  const waited = await still.evaluate(() => window.bowkeepStarted);
  // The notice is part of the game's screen: start a game where there is a start button.
  const at = await still.evaluate((p) => Module.ccall("bk_web_press_point", "string", ["string"], [p]), startButton);
  if (at) {
    const [x, y] = at.split(" ").map(Number);
    await still.touchscreen.tap(x * box.width, y * box.height);
    await still.waitForFunction(() => /^[2-9]/.test(Module.ccall("bk_web_script", "string", ["string"],
      ["print Spawner SpawnController.round"])), null, { timeout: 60000 });
  }
  await still.waitForTimeout(300);
  const noticeShown = await still.evaluate(() => Module.ccall("bk_web_script", "string", ["string"],
    ["print Canvas/NoGyroscope GameObject.activeInHierarchy"]));
  await still.screenshot({ path: join(shots, "no-gyroscope.png") });
  check(noticeShown.trim() === "true", "a touch device without orientation shows the 'no gyroscope' notice",
    `started ${Math.round(waited)} ms after navigation`);
  await bare.close();

  // A whole game and the start of a second, played by touch with the phone held in portrait and
  // then in landscape.
  // The portrait phone has a notch above and a bar below, the landscape one none.
  for (const [held, size, insets] of [["portrait", { width: 390, height: 844 }, [0, 47, 0, 34]],
    ["landscape", { width: 844, height: 390 }, null]]) {
    const name = `${held} ${size.width}x${size.height}`;
    const phone = await openPhone(browser, { ...size, ratio: 2 });
    try {
      await phone.sensors.orientation(0, 90, 0);
      await phone.page.goto(`http://localhost:${server.address().port}/?quality=1${insets ? `&safearea=${insets.join(",")}` : ""}`);
      await phone.page.waitForFunction(() => window.bowkeepDrawn, null, { timeout: 60000 });
      const finger = { start: (x, y) => phone.sensors.touch("touchStart", x, y), end: () => phone.sensors.touch("touchEnd") };
      const checkHeld = (ok, what, detail) => check(ok, `${name}: ${what}`, detail);
      await playWholeGame(gameIn(phone.page, finger, size, checkHeld), checkHeld,
        (shot) => phone.page.screenshot({ path: join(shots, `${held}-${shot}.png`) }),
        (alpha, beta, gamma) => phone.sensors.orientation(alpha, beta, gamma), insets);
    } catch (e) {
      check(false, `${name}: a whole game played to the second one`, e.message.split("\n")[0]);
    } finally {
      await phone.context.close();
    }
  }
} catch (e) {
  check(false, "the browser test ran to its end", e.message.split("\n")[0]);
} finally {
  await browser.close();
  server.close();
}
finish("browser test", shots);
