// The browser both panel tests drive: the system's Chromium through Playwright's driver from
// the build folder. Ends the process with 77 (skipped) and says why when either is missing.
import { existsSync } from "node:fs";
import { createRequire } from "node:module";

export const chromium = "/usr/bin/chromium";

export function loadPlaywright(modules) {
  if (!existsSync(chromium)) {
    console.log("SKIP: no Chromium at /usr/bin/chromium (Debian package chromium)");
    process.exit(77);
  }
  try {
    return createRequire(modules + "/")("playwright-core");
  } catch {
    console.log("SKIP: playwright-core is not installed in " + modules);
    process.exit(77);
  }
}
