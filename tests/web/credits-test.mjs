// The Credits in a phone's browser: Options, then Credits, by touches; a finger swipe and the
// mouse wheel scroll the list; the licences' text is served beside the page.
// usage: node credits-test.mjs SITE_FOLDER SCREENSHOT_FOLDER
import { mkdirSync } from "node:fs";
import { join } from "node:path";
import { chromium } from "playwright-core";
import { serve } from "./serve.mjs";
import { launchPhone } from "./phone.mjs";

const [site, shots] = process.argv.slice(2);
if (!site || !shots) {
  console.error("usage: node credits-test.mjs SITE_FOLDER SCREENSHOT_FOLDER");
  process.exit(2);
}
mkdirSync(shots, { recursive: true });
let failed = 0;
const check = (ok, what) => {
  console.log(`${ok ? "ok  " : "FAIL"} ${what}`);
  if (!ok) failed++;
};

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
  const script = (line) => page.evaluate((l) => Module.ccall("bk_web_script", "string", ["string"], [l]), line);
  const offset = async () => Number(await script("print Canvas/CreditsPanel/List ScrollArea.offset"));
  const waitFrames = (n) => page.evaluate((n) => new Promise((done) => {
    const step = () => (n-- > 0 ? requestAnimationFrame(step) : done());
    step();
  }), n);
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
if (failed) {
  console.log(`credits browser test: ${failed} failed`);
  process.exit(1);
}
console.log("credits browser test: passed");
