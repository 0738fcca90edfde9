// What every browser test shares: its arguments, the folder for its screenshots, and its checks.
import { mkdirSync } from "node:fs";

/// The script's arguments as an object keyed by `names`; with one missing it prints
/// "usage: node `usage`" and exits with status 2. The folder named `shots`, when there is one,
/// is made.
export function testArgs(usage, names) {
  const values = process.argv.slice(2);
  if (names.some((_, i) => !values[i])) {
    console.error(`usage: node ${usage}`);
    process.exit(2);
  }
  const args = Object.fromEntries(names.map((n, i) => [n, values[i]]));
  if (args.shots) mkdirSync(args.shots, { recursive: true });
  return args;
}

/// Checks that print one line each ("ok" or "FAIL") and are counted; `finish` prints the
/// verdict under the test's name and exits with 1 when any failed.
export function checks() {
  let failures = 0;
  const check = (ok, what, detail = "") => {
    console.log(`${ok ? "ok  " : "FAIL"} ${what}${detail ? ` (${detail})` : ""}`);
    if (!ok) failures++;
  };
  const finish = (name, shots) => {
    const where = shots ? `; screenshots in ${shots}` : "";
    console.log(failures ? `${name}: ${failures} check(s) failed${where}` : `${name}: passed${where}`);
    process.exit(failures ? 1 : 0);
  };
  return { check, finish, failures: () => failures };
}
