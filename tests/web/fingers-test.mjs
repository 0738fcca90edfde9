// The web build in headless Chromium as a phone, drawn with one finger while a second comes and goes:
//   node fingers-test.mjs SITE_FOLDER SHOT_FOLDER
// It serves SITE_FOLDER on localhost and starts round 1. A first finger draws the bow; a second
// finger goes down, moves and lifts while the first holds. The draw goes on through all of it,
// no arrow leaves on the second finger's lift, and the arrow leaves when the first finger lifts.
// Twice: once with the browser giving the second finger the larger id, once the smaller, for the
// first finger down is touch 0 whatever its id. Skips (exit 0, one line) only when Chromium cannot
// start.
import { join } from "node:path";
import { chromium } from "playwright-core";
import { checks, testArgs } from "./checks.mjs";
import { serve } from "./serve.mjs";
import { launchPhone } from "./phone.mjs";

const { site, shots } = testArgs("fingers-test.mjs SITE_FOLDER SHOT_FOLDER", ["site", "shots"]);

const { check, finish } = checks();
const shooter = '"Camera Container/Aim/Main Camera"';
const startButton = "StartMenu/StartScreen/StartButton";

const server = await serve(site);
const url = `http://localhost:${server.address().port}/?quality=0`;
const phone = await launchPhone(chromium);
if (!phone) {
  server.close();
  process.exit(0);
}
const { browser, page, cdp, sensors } = phone;
try {
  const box = page.viewportSize();
  // The fingers held now, by the browser's id. Every event lists all the fingers still down and
  // Chromium works out which one changed: a finger lifts by an event without it, and only the
  // last finger's lift is a "touchEnd" (which carries none).
  const held = new Map();
  const send = (type) => cdp.send("Input.dispatchTouchEvent", {
    type, touchPoints: [...held].map(([id, [x, y]]) => ({ id, x, y })),
  });
  const down = (id, x, y) => { held.set(id, [x, y]); return send("touchStart"); };
  const move = (id, x, y) => { held.set(id, [x, y]); return send("touchMove"); };
  const up = (id) => { held.delete(id); return send(held.size ? "touchMove" : "touchEnd"); };

  const script = (lines) => page.evaluate((l) => Module.ccall("bk_web_script", "string", ["string"], [l]), lines);
  const json = async (line) => JSON.parse(await script(line));
  const waitFrames = (n) => page.evaluate((n) => new Promise((done) => {
    const step = () => (n-- > 0 ? requestAnimationFrame(step) : done());
    step();
  }), n);
  const arrows = async () => (JSON.stringify(await json("tree")).match(/"tag":"Arrow"/g) || []).length;
  const drawing = () => json(`print ${shooter} Shoot.touching`);
  const drawn = () => json(`print ${shooter} Shoot.touchTimer`);

  await sensors.orientation(0, 90, 0);
  await page.goto(url);
  await page.waitForFunction(() => window.bowkeepDrawn, null, { timeout: 60000 });
  const at = await page.evaluate((p) => Module.ccall("bk_web_press_point", "string", ["string"], [p]), startButton);
  check(at !== "", "the start button is on screen");
  const [sx, sy] = at.split(" ").map(Number);
  await down(7, sx * box.width, sy * box.height);
  await waitFrames(2);
  await up(7);
  await page.waitForFunction(() => /^[2-9]/.test(Module.ccall("bk_web_script", "string", ["string"],
    ["print Spawner SpawnController.round"])), null, { timeout: 60000 });
  await waitFrames(10);

  const cx = box.width / 2, cy = box.height / 2;
  // Browser ids in either order of size: the first finger down is touch 0 whichever id it has.
  for (const [first, second] of [[1, 2], [5, 3]]) {
    const label = `fingers ${first} then ${second}`;
    await page.waitForTimeout(1200);   // the bow is ready again
    const before = await arrows();
    await down(first, cx, cy);
    await waitFrames(5);
    check(await drawing(), `${label}: the first finger draws the bow`);

    await down(second, cx + 100, cy - 150);
    await waitFrames(3);
    await move(second, cx + 120, cy - 100);
    await waitFrames(3);
    const drawnWithTwo = await drawn();
    check(await drawing() && (await arrows()) === before, `${label}: a second finger down keeps the draw and shoots nothing`);
    if (first === 1) await page.screenshot({ path: join(shots, "fingers-two-down.png") });

    await up(second);
    await waitFrames(5);
    const drawnAfter = await drawn();
    const lifted = { drawing: await drawing(), arrows: (await arrows()) - before };
    check(lifted.drawing && lifted.arrows === 0, `${label}: the second finger's lift does not release the draw`,
      `drawing ${lifted.drawing}, ${lifted.arrows} arrow(s) shot`);
    check(drawnAfter > drawnWithTwo, `${label}: the draw keeps growing after the second finger lifts`,
      `${drawnWithTwo.toFixed(3)} -> ${drawnAfter.toFixed(3)}`);

    await move(first, cx + 5, cy + 5);
    await waitFrames(2);
    await up(first);
    await waitFrames(3);
    check((await arrows()) > before && !(await drawing()), `${label}: the first finger's lift shoots the arrow`);
  }
  await page.screenshot({ path: join(shots, "fingers-shot.png") });
} catch (e) {
  check(false, "the fingers test ran to its end", e.message.split("\n")[0]);
} finally {
  await browser.close();
  server.close();
}
finish("fingers test", shots);
