// The web build in a second browser engine: Firefox ESR, driven through WebDriver BiDi, in a
// window on an X display (Xvfb in `make test-web`), where it draws WebGL 2 through Mesa:
//   node firefox-test.mjs SITE_FOLDER SHOT_FOLDER
// The page loads, the layout holds (the start screen's and the round's controls lie on the
// screen, the canvas fills the page), a round starts from the start button and a shot flies.
// A computer's browser plays with the mouse, as the desktop game does. Skips (exit 0, one line)
// when Firefox or a display is missing or Firefox cannot start.
import { accessSync, constants } from "node:fs";
import { delimiter, join } from "node:path";
import puppeteer from "puppeteer-core";
import { gameIn } from "./game.mjs";
import { testArgs } from "./checks.mjs";
import { serve } from "./serve.mjs";

const { site, shots } = testArgs("firefox-test.mjs SITE_FOLDER SHOT_FOLDER", ["site", "shots"]);

/// Firefox: $BOWKEEP_FIREFOX, else firefox-esr (or firefox) on PATH.
function findFirefox() {
  if (process.env.BOWKEEP_FIREFOX) return process.env.BOWKEEP_FIREFOX;
  for (const dir of (process.env.PATH || "").split(delimiter))
    for (const name of ["firefox-esr", "firefox"]) {
      try {
        accessSync(join(dir, name), constants.X_OK);
        return join(dir, name);
      } catch {}
    }
  return null;
}

const executablePath = findFirefox();
if (!executablePath) {
  console.log("firefox test skipped: no firefox-esr on PATH (set BOWKEEP_FIREFOX to the browser)");
  process.exit(0);
}
if (!process.env.DISPLAY) {
  console.log("firefox test skipped: no X display (run it under xvfb-run; headless Firefox has no WebGL 2)");
  process.exit(0);
}

let failures = 0;
function check(ok, what, detail = "") {
  console.log(`${ok ? "ok  " : "FAIL"} firefox: ${what}${detail ? ` (${detail})` : ""}`);
  if (!ok) failures++;
}

const size = { width: 390, height: 844 };
let browser;
try {
  browser = await puppeteer.launch({
    browser: "firefox",
    executablePath,
    headless: false,
    args: [`--width=${size.width}`, `--height=${size.height}`],
    extraPrefsFirefox: {
      // Mesa's software renderer is a driver Firefox would rather not use: WebGL 2 all the same.
      "webgl.force-enabled": true,
      // No calls home: this machine may have no network, and the test needs none.
      "app.update.enabled": false,
      "network.captive-portal-service.enabled": false,
      "network.connectivity-service.enabled": false,
      "datareporting.policy.dataSubmissionEnabled": false,
      "toolkit.telemetry.enabled": false,
    },
  });
} catch (e) {
  console.log(`firefox test skipped: Firefox cannot start (${e.message.split("\n")[0]})`);
  process.exit(0);
}

const server = await serve(site);
try {
  const page = await browser.newPage();
  await page.setViewport(size);
  page.on("pageerror", (e) => console.log(`page error: ${e.message}`));
  await page.goto(`http://localhost:${server.address().port}/?quality=0`);
  await page.waitForFunction(() => window.bowkeepDrawn || /cannot run/.test(document.getElementById("status").textContent),
    { timeout: 60000 });
  const status = await page.evaluate(() => document.getElementById("status").textContent);
  check(!/cannot run/.test(status), "the page loads and draws with WebGL 2", status || "drawn");
  const mouse = {
    start: async (x, y) => { await page.mouse.move(x, y); await page.mouse.down(); },
    end: () => page.mouse.up(),
  };
  const game = gameIn(page, mouse, size, check);

  // The layout holds: the canvas fills the page, every control of the start screen is on it.
  const canvas = await page.evaluate(() => {
    const r = document.getElementById("canvas").getBoundingClientRect();
    return { w: r.width, h: r.height, pw: window.innerWidth, ph: window.innerHeight };
  });
  check(Math.abs(canvas.w - canvas.pw) < 1 && Math.abs(canvas.h - canvas.ph) < 1, "the canvas fills the page", JSON.stringify(canvas));
  const onScreen = async (paths) => {
    for (const path of paths) {
      const at = await game.pointOf(path);
      check(at && at.every((v) => v >= 0 && v <= 1), `${path} lies on the screen`, at ? at.map((v) => v.toFixed(2)).join(", ") : "not shown");
    }
  };
  await onScreen(["StartMenu/StartScreen/StartButton", "StartMenu/StartScreen/StoreButton",
    "StartMenu/StartScreen/HowToPlayButton", "StartMenu/StartScreen/OptionsButton", "StartMenu/StartScreen/Coins"]);
  check(!(await game.pointOf("StartMenu/StartScreen/QuitButton")), "a page offers no Quit");
  await page.screenshot({ path: join(shots, "firefox-start.png") });

  // A round starts from the start button, and a held and released button shoots.
  // A click that the page spends on capturing the mouse presses nothing: a player clicks again.
  let clicks = 0;
  while (clicks++ < 3) {
    await game.tap("StartMenu/StartScreen/StartButton");
    try {
      await game.until("the flight to the tower", async () => !(await game.shown("StartMenu/StartScreen")), 3);
      break;
    } catch {}
  }
  await game.until("round 1", game.inRoundOne, 30);
  if (clicks > 1) console.log(`     the start button took ${clicks} clicks`);
  check(true, "the start button starts round 1");
  await game.frames(10);
  await onScreen(["Canvas/PauseControls/PauseButton", "Canvas/Money", "Canvas/Coins"]);
  // The first click on the scene captures the mouse for aiming, as on the desktop; the next draws.
  await game.touchHold(50);
  await game.frames(30);
  const before = await game.arrows();
  await game.touchHold();
  const flying = await game.json('print "Arrow(Clone)" Rigidbody.velocity').catch(() => null);
  check(await game.arrows() > before, "a held and released button shoots an arrow",
    flying ? `speed ${Math.hypot(flying.x, flying.y, flying.z).toFixed(0)}` : "");
  await page.screenshot({ path: join(shots, "firefox-round.png") });
} catch (e) {
  check(false, "the test ran to its end", e.message.split("\n")[0]);
} finally {
  await browser.close();
  server.close();
}
console.log(failures ? `firefox test: ${failures} check(s) failed; screenshots in ${shots}` : `firefox test: passed; screenshots in ${shots}`);
process.exit(failures ? 1 : 0);
