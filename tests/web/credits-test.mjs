// The Credits in a phone's browser: Options, then Credits, by touches; a finger swipe and the
// mouse wheel scroll the list; the licences' text is served beside the page.
// usage: node credits-test.mjs SITE_FOLDER SCREENSHOT_FOLDER
import { join } from "node:path";
import { chromium } from "playwright-core";
import { checks, testArgs } from "./checks.mjs";
import { gameIn } from "./game.mjs";
import { serve } from "./serve.mjs";
import { launchPhone } from "./phone.mjs";

const { site, shots } = testArgs("credits-test.mjs SITE_FOLDER SCREENSHOT_FOLDER", ["site", "shots"]);
const { check, finish } = checks();

const server = await serve(site);
const base = `http://localhost:${server.address().port}/`;
const phone = await launchPhone(chromium);
if (!phone) {
  server.close();
  process.exit(0);
}
const { browser, page, sensors } = phone;
try {
  const copyright = await fetch(base + "copyright.txt");
  const text = copyright.ok ? await copyright.text() : "";
  check(text.startsWith("Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/") &&
        text.includes("Copyright: Wildfire Games") && text.includes("License: CC-BY-SA-3.0"),
        "copyright.txt beside the page holds the licences in the machine-readable format");

  await sensors.orientation(0, 90, 0);
  await page.goto(base + "?quality=0");
  await page.waitForFunction(() => window.bowkeepDrawn, null, { timeout: 60000 });
  const box = page.viewportSize();
  const finger = { start: (x, y) => sensors.touch("touchStart", x, y), end: () => sensors.touch("touchEnd") };
  const game = gameIn(page, finger, box, check);
  const script = game.script, waitFrames = game.frames;
  const offset = async () => Number(await script("print Canvas/CreditsPanel/List ScrollArea.offset"));
  /// Taps a UI element where the game shows it; false when it is not shown.
  const tapUi = async (path) => ((await game.pointOf(path)) ? (await game.tap(path), true) : false);

  const opened = await tapUi("StartMenu/StartScreen/OptionsButton") && await tapUi("Canvas/OptionsPanel/CreditsButton");
  const active = (await script("print Canvas/CreditsPanel GameObject.active")).trim();
  check(opened && active === "true",
        `Options, then Credits, open the credits panel by touch (active: ${active})`);
  await page.screenshot({ path: join(shots, "credits.png") });

  // A finger swiped up by 300 CSS pixels moves the list up with it.
  const x = box.width / 2;
  await sensors.touch("touchStart", x, 600);
  await waitFrames(2);
  for (let y = 550; y >= 300; y -= 50) {
    await sensors.touch("touchMove", x, y);
    await waitFrames(1);
  }
  await sensors.touch("touchEnd");
  await waitFrames(2);
  const swiped = await offset();
  check(swiped > 0, `a finger swipe scrolls the list (offset ${swiped.toFixed(0)})`);

  // Three lines of the wheel down the page scroll it on by one notch.
  await page.mouse.move(x, 400);
  await page.mouse.wheel(0, 300);
  await waitFrames(3);
  const wheeled = await offset();
  check(wheeled > swiped, `the mouse wheel scrolls it further (offset ${wheeled.toFixed(0)})`);
  await page.screenshot({ path: join(shots, "credits-scrolled.png") });
} finally {
  await browser.close();
  server.close();
}
finish("credits browser test");
