// Plays the web build through its page as a player would: taps on the game's buttons where the
// game draws them, a held touch to shoot, and the game's script console (bk_web_script) to read
// what the player sees. Works with any driver whose page has evaluate(fn, arg) and screenshot().

const sleep = (ms) => new Promise((done) => setTimeout(done, ms));

/// The game in a page of `width` x `height` CSS pixels. `touch.start(x, y)` puts a finger down
/// at CSS pixels, `touch.end()` lifts it. A button that lies off the screen is a failed
/// `check(ok, what, detail)`; it is then pressed by the script, so the rest can still be played.
export function gameIn(page, touch, { width, height }, check) {
  const game = {
    /// Runs script lines in the game; what they printed.
    script: (lines) => page.evaluate((l) => Module.ccall("bk_web_script", "string", ["string"], [l]), lines),
    /// One printed JSON value.
    json: async (line) => JSON.parse(await game.script(line)),
    /// The trimmed text one script line printed.
    read: async (line) => (await game.script(line)).trim(),
    /// Waits for n of the page's animation frames (each one game frame).
    frames: (n) => page.evaluate((k) => new Promise((done) => {
      const step = () => (k-- > 0 ? requestAnimationFrame(step) : done());
      step();
    }), n),
    /// Polls until `test()` holds; throws, naming `what`, after `seconds`.
    until: async (what, test, seconds) => {
      const end = Date.now() + seconds * 1000;
      for (;;) {
        if (await test()) return;
        if (Date.now() > end) throw new Error(`no ${what} within ${seconds} s`);
        await sleep(100);
      }
    },
    /// The UI element's centre as the game lays it out: [x, y] in 0..1 of the canvas, or null.
    pointOf: async (path) => {
      const at = await page.evaluate((p) => Module.ccall("bk_web_press_point", "string", ["string"], [p]), path);
      return at ? at.split(" ").map(Number) : null;
    },
    /// Taps the UI element at `path` with a finger, where the game shows it.
    tap: async (path) => {
      const at = await game.pointOf(path);
      if (!at) throw new Error(`${path} is not shown`);
      if (at.some((v) => v < 0 || v > 1)) {
        check(false, `${path} is on the screen`, `its centre at ${at.map((v) => v.toFixed(2)).join(", ")} of the screen`);
        await game.script(`call "${path}" Button.press`);
        await game.frames(2);
        return;
      }
      await touch.start(at[0] * width, at[1] * height);
      await game.frames(2);
      await touch.end();
      await game.frames(2);
    },
    /// True when the object at `path` is shown.
    shown: async (path) => (await game.read(`print "${path}" GameObject.activeInHierarchy`)) === "true",
    /// The round being played plus one (the controller's count; a game over leaves it as it was).
    round: async () => Number(await game.read("print Spawner SpawnController.round")) || 0,
    /// True once the flight from the start screen has handed over to the tower and round 1 runs.
    inRoundOne: async () => (await game.round()) === 2 && !(await game.shown("StartCamera")),
    /// Live enemies' object paths, read from the scene's tree.
    enemies: async () => {
      const paths = [];
      const walk = (nodes, prefix) => {
        const seen = {};
        for (const n of nodes) {
          seen[n.name] = (seen[n.name] || 0) + 1;
          const path = `${prefix}${n.name}${seen[n.name] > 1 ? `#${seen[n.name]}` : ""}`;
          if (n.tag === "Enemy" && n.active && (n.components || []).includes("Navigate")) paths.push(path);
          walk(n.children || [], `${path}/`);
        }
      };
      walk(await game.json("tree"), "");
      return paths;
    },
    /// A finger held on the middle of the screen for `ms`, then lifted: a drawn and released bow.
    touchHold: async (ms = 500) => {
      await touch.start(width / 2, height / 2);
      await sleep(ms);
      await touch.end();
      await game.frames(3);
    },
    /// The UI elements at `paths` that leave the safe area of `insets` (CSS pixels: left, top,
    /// right, bottom), each with its rect in the game's pixels.
    outsideSafeArea: async (paths, insets) => {
      const full = await page.evaluate(() => {
        const c = document.getElementById("canvas");
        return { width: c.width, height: c.height };   // the game's pixels
      });
      const k = full.width / width, [l, t, r, b] = insets.map((v) => v * k);
      const out = [];
      for (const path of paths) {
        const e = await game.json(`print "${path}" RectTransform.screenRect`);
        if (e.x < l - 1 || e.y < t - 1 || e.x + e.width > full.width - r + 1 || e.y + e.height > full.height - b + 1)
          out.push(`${path} ${JSON.stringify(e)}`);
      }
      return out;
    },
    /// Arrows in the scene.
    arrows: async () => (JSON.stringify(await game.json("tree")).match(/"tag":"Arrow"/g) || []).length,
  };
  return game;
}

const qualityNames = ["Low", "Medium/Low", "Medium", "Medium/High", "High", "Ultra"];
const shooter = '"Camera Container/Aim/Main Camera"';

/// A whole game and the start of a second one, as a player plays them: Options on the start
/// screen, start, a shot, the end of round 1 (its enemies taken by the script, for time), a
/// purchase, round 2, pause, give up, the wheel, the main menu and a second game. `check(ok,
/// what, detail)` records each result; screenshots go to `shot(name)`.
export async function playWholeGame(game, check, shot, aim, insets = null) {
  const safeArea = async (what, paths) => {
    if (!insets) return;
    const out = await game.outsideSafeArea(paths, insets);
    check(!out.length, `${what} stay inside the safe area ${insets.join(",")}`, out.join("; "));
  };
  await safeArea("the start screen's buttons", ["StartMenu/StartScreen/StartButton", "StartMenu/StartScreen/StoreButton",
    "StartMenu/StartScreen/HowToPlayButton", "StartMenu/StartScreen/OptionsButton", "StartMenu/StartScreen/Coins"]);
  // The watchdog lowers the level in effect below the stored choice on a slow machine; the
  // options then show that level and change nothing.
  await game.script("setting Quality 4");
  await game.until("end of the frame-rate watchdog", async () =>
    (await game.read("print QualityControll QualityControll.enabled")) === "false", 30);
  const level = Number(await game.read("print Graphics level"));
  await game.tap("StartMenu/StartScreen/OptionsButton");
  await game.frames(3);
  await shot("options");
  const after = Number(await game.read("print Graphics level"));
  const label = await game.read("print Canvas/OptionsPanel/QualitySelector/QualityRow/CurrentQuality Text.text");
  check(after === level && label === JSON.stringify(qualityNames[level]), "opening Options keeps the level in effect and shows it",
    `level ${level} before, ${after} after, label ${label}, stored 4`);
  await game.tap("Canvas/OptionsPanel/BackButton");
  await game.frames(3);

  await game.tap("StartMenu/StartScreen/StartButton");
  await game.until("round 1", game.inRoundOne, 30);
  await game.frames(10);
  await shot("round");
  await safeArea("the round's counters and pause button", ["Canvas/Money", "Canvas/Coins", "Canvas/PauseControls/PauseButton"]);

  // Aim a little down the field and shoot: hold, then lift.
  await aim(0, 80, 0);
  const before = await game.arrows();
  await game.frames(3);
  await game.touchHold();
  check(await game.arrows() > before, "a held and lifted touch shoots an arrow");

  // Round 1's enemies go down (by the script, as a quick archer's would) and the round ends.
  await game.until("end of round 1", async () => {
    if (await game.shown("Canvas/EndOfRound")) return true;
    const lines = (await game.enemies()).map((p) => `call "${p}" Health.damage 1000`);
    if (lines.length) await game.script(lines.join("\n"));
    return false;
  }, 90);
  await game.frames(3);
  await shot("end-of-round");
  const arrowsBefore = Number(await game.read(`call ${shooter} Shoot.GetFireArrow`));
  await game.tap("Canvas/EndOfRound/FireArrowPurchase");
  const arrowsAfter = Number(await game.read(`call ${shooter} Shoot.GetFireArrow`));
  check(arrowsAfter === arrowsBefore + 1, "the end of round's purchase buys a fire arrow", `${arrowsBefore} -> ${arrowsAfter}`);
  await game.tap("Canvas/EndOfRound/NextRound");
  await game.until("round 2", async () => (await game.round()) >= 3 && !(await game.shown("Canvas/EndOfRound")), 10);

  // Pause, and give up from the pause panel: the tower falls, the wheel shows.
  await game.frames(20);
  await game.tap("Canvas/PauseControls/PauseButton");
  check((await game.read("print Time timeScale")).startsWith("0"), "the pause button stops the round");
  await shot("paused");
  await game.tap("Canvas/PausePanel/Box/QuitButton");
  const toWheel = async () => game.until("prize wheel", () => game.shown("Screens/SpinScreen"), 20);
  await toWheel();
  await game.frames(40);
  await shot("wheel");
  await game.tap("Screens/SpinScreen/SpinButton");
  await game.until("wheel's stop", async () =>
    (await game.read("print Screens/SpinScreen/WheelStage/Wheel spinner.spin")) === "false", 20);
  await game.frames(3);
  await shot("wheel-stopped");
  if (await game.shown("Canvas/EndOfRound")) {
    // The heart: the lost round again. Give it up once more.
    await game.tap("Canvas/EndOfRound/NextRound");
    await game.frames(20);
    await game.tap("Canvas/PauseControls/PauseButton");
    await game.tap("Canvas/PausePanel/Box/QuitButton");
    await toWheel();
  }
  await game.tap("Screens/SpinScreen/SkipButton");
  await game.until("end screen", () => game.shown("Screens/EndScreen"), 5);
  await shot("end-screen");
  await game.tap("Screens/EndScreen/MainMenuButton");
  await game.until("start screen", () => game.shown("StartMenu/StartScreen"), 5);
  const menuFade = Number(await game.read("print FadeCanvas/FadeToBlack Image.color.a"));
  await shot("main-menu");

  // The second game is played in the light.
  await game.tap("StartMenu/StartScreen/StartButton");
  await game.until("the second game's round 1", game.inRoundOne, 30);
  await game.frames(30);
  const fade = Number(await game.read("print FadeCanvas/FadeToBlack Image.color.a"));
  await shot("second-game");
  check(menuFade === 0 && fade === 0, "the main menu and the second game start with the fade clear",
    `alpha ${menuFade} on the menu, ${fade} in the game`);
}
