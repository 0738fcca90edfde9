// A phone for the browser tests and measurements: headless Chromium with a phone's screen (390x844
// CSS pixels at pixel ratio 2 unless told otherwise), touch, and motion sensors driven through the
// DevTools protocol; and a small PNG reader for checking screenshots.
import { accessSync, constants } from "node:fs";
import { delimiter, join } from "node:path";
import { inflateSync } from "node:zlib";

/// Chromium: $BOWKEEP_CHROMIUM, else chromium (or chromium-browser) on PATH.
function findChromium() {
  if (process.env.BOWKEEP_CHROMIUM) return process.env.BOWKEEP_CHROMIUM;
  for (const dir of (process.env.PATH || "").split(delimiter))
    for (const name of ["chromium", "chromium-browser"]) {
      try {
        accessSync(join(dir, name), constants.X_OK);
        return join(dir, name);
      } catch {}
    }
  return null;
}

/// Starts the phone; null (after one line saying why the test is skipped) when Chromium cannot start.
export async function launchPhone(chromium, { width = 390, height = 844, ratio = 2 } = {}) {
  const executablePath = findChromium();
  if (!executablePath) {
    console.log("browser test skipped: no chromium on PATH (set BOWKEEP_CHROMIUM to the browser)");
    return null;
  }
  let browser;
  try {
    browser = await chromium.launch({
      executablePath,
      // No calls home: this machine may have no network, and the test needs none.
      args: ["--disable-background-networking", "--disable-component-update", "--disable-sync",
        "--no-first-run", "--disable-quic", "--enable-unsafe-swiftshader", "--ignore-gpu-blocklist"],
    });
  } catch (e) {
    console.log(`browser test skipped: Chromium cannot start (${e.message.split("\n")[0]})`);
    return null;
  }
  return { browser, ...(await openPhone(browser, { width, height, ratio })) };
}

/// A phone's page of its own (its own storage) in a running Chromium: `width` x `height` CSS
/// pixels at `ratio`, touch, and the motion sensors reading a phone at rest.
export async function openPhone(browser, { width = 390, height = 844, ratio = 2 } = {}) {
  const context = await browser.newContext({ viewport: { width, height }, deviceScaleFactor: ratio, hasTouch: true, isMobile: true });
  const page = await context.newPage();
  page.on("pageerror", (e) => console.log(`page error: ${e.message}`));
  page.on("console", (m) => { if (m.type() === "error" || m.type() === "warning") console.log(`page ${m.type()}: ${m.text()}`); });
  const cdp = await context.newCDPSession(page);
  // The motion sensors exist from the first load, reading a phone at rest.
  for (const type of ["gyroscope", "accelerometer", "linear-acceleration"]) {
    await cdp.send("Emulation.setSensorOverrideEnabled", { enabled: true, type });
    const xyz = type === "accelerometer" ? { x: 0, y: 9.8, z: 0 } : { x: 0, y: 0, z: 0 };
    await cdp.send("Emulation.setSensorOverrideReadings", { type, reading: { xyz } });
  }
  const sensors = {
    /// The device's attitude as deviceorientation angles in degrees.
    orientation: (alpha, beta, gamma) => cdp.send("DeviceOrientation.setDeviceOrientationOverride", { alpha, beta, gamma }),
    /// The gyroscope's rate in radians per second about device x, y, z.
    rotationRate: (x, y, z) => cdp.send("Emulation.setSensorOverrideReadings", { type: "gyroscope", reading: { xyz: { x, y, z } } }),
    /// One finger: "touchStart" at (x, y) CSS pixels, "touchMove", or "touchEnd".
    touch: (type, x, y) => cdp.send("Input.dispatchTouchEvent", { type, touchPoints: type === "touchEnd" ? [] : [{ x, y, id: 1 }] }),
  };
  return { context, page, cdp, sensors };
}

/// Reads an 8-bit RGB or RGBA PNG (as Chromium's screenshots are) into pixels with region helpers.
export function png(buf) {
  if (buf.readUInt32BE(0) !== 0x89504e47) throw new Error("not a PNG");
  let at = 8, width = 0, height = 0, channels = 0;
  const idat = [];
  while (at < buf.length) {
    const len = buf.readUInt32BE(at), type = buf.toString("latin1", at + 4, at + 8), body = buf.subarray(at + 8, at + 8 + len);
    if (type === "IHDR") {
      width = body.readUInt32BE(0);
      height = body.readUInt32BE(4);
      if (body[8] !== 8 || body[12] !== 0 || (body[9] !== 2 && body[9] !== 6)) throw new Error("PNG is not 8-bit RGB(A)");
      channels = body[9] === 6 ? 4 : 3;
    } else if (type === "IDAT") idat.push(body);
    at += 12 + len;
  }
  const raw = inflateSync(Buffer.concat(idat)), stride = width * channels, px = Buffer.alloc(stride * height);
  for (let y = 0; y < height; y++) {
    const f = raw[y * (stride + 1)], src = raw.subarray(y * (stride + 1) + 1, (y + 1) * (stride + 1));
    for (let x = 0; x < stride; x++) {
      const a = x >= channels ? px[y * stride + x - channels] : 0, b = y > 0 ? px[(y - 1) * stride + x] : 0;
      const c = x >= channels && y > 0 ? px[(y - 1) * stride + x - channels] : 0;
      const p = a + b - c, pa = Math.abs(p - a), pb = Math.abs(p - b), pc = Math.abs(p - c);
      const pred = [0, a, b, (a + b) >> 1, pa <= pb && pa <= pc ? a : pb <= pc ? b : c][f];
      px[y * stride + x] = (src[x] + pred) & 255;
    }
  }
  const rgb = (x, y) => { const i = y * stride + x * channels; return [px[i], px[i + 1], px[i + 2]]; };
  const each = (x0, y0, x1, y1, fn) => {
    for (let y = Math.floor(y0); y < Math.floor(y1); y++) for (let x = Math.floor(x0); x < Math.floor(x1); x++) fn(rgb(x, y));
  };
  return {
    width, height, rgb,
    /// The mean colour of a region (pixels).
    mean(x0, y0, x1, y1) {
      const s = [0, 0, 0];
      let n = 0;
      each(x0, y0, x1, y1, (c) => { s[0] += c[0]; s[1] += c[1]; s[2] += c[2]; n++; });
      return s.map((v) => Math.round(v / Math.max(n, 1)));
    },
    /// Pixels of a region (fractions of the picture) within `tol` of a colour in every channel.
    countNear(fx0, fy0, fx1, fy1, colour, tol) {
      let n = 0;
      each(fx0 * width, fy0 * height, fx1 * width, fy1 * height, (c) => { if (c.every((v, i) => Math.abs(v - colour[i]) <= tol)) n++; });
      return n;
    },
  };
}
