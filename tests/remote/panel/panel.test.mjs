// The web panel in headless Chromium, driven by Playwright against the remote control's
// server over a simulated show (PanelHarness). Skips (exit 77) when Chromium or the
// Playwright driver is missing.
//   node panel.test.mjs HARNESS NODE_MODULES_DIR
import { spawn } from "node:child_process";
import assert from "node:assert/strict";
import { chromium, loadPlaywright } from "./browser.mjs";

const [harness, modules] = process.argv.slice(2);
const playwright = loadPlaywright(modules);

const server = spawn(harness, [], { stdio: ["pipe", "pipe", "inherit"] });
const { port, key } = await new Promise((resolve, reject) => {
  let text = "";
  server.stdout.on("data", (chunk) => {
    text += chunk;
    const found = /PORT (\d+) KEY ([A-Z2-7]+)/.exec(text);
    if (found) resolve({ port: found[1], key: found[2] });
  });
  server.on("exit", (code) => reject(new Error("harness ended with " + code)));
});

const browser = await playwright.chromium.launch({ executablePath: chromium, headless: true });
let failed = false;
try {
  // A phone's screen.
  const context = await browser.newContext({ viewport: { width: 390, height: 844 } });
  const page = await context.newPage();
  const url = `http://127.0.0.1:${port}/`;
  const state = page.locator("#state");
  const expectState = async (text) =>
    await page.waitForFunction((t) => document.getElementById("state").textContent === t, text,
                               { timeout: 5000 });

  await page.goto(url);
  // A wrong key is refused and asked for again.
  await page.fill("#key", "ZLYKLUCZZLYKLUCZZLYKLUCZZL");
  await page.click("#saveKey");
  await page.waitForFunction(() => document.getElementById("message").textContent.includes("klucz"),
                             null, { timeout: 5000 });
  assert.equal(await page.isVisible("#keyForm"), true);

  await page.fill("#key", key.toLowerCase());
  await page.click("#saveKey");
  await page.waitForSelector("#shows button", { timeout: 5000 });
  const captions = await page.locator("#shows button").allTextContents();
  assert.deepEqual(captions, ["Rejs", "Łódź podwodna"]);
  await expectState("Bezczynny");
  assert.equal(await page.isDisabled("#pause"), true);

  await page.getByRole("button", { name: "Rejs" }).click();
  await expectState("Trwa projekcja");
  // The film's time keeps coming over the WebSocket.
  await page.waitForFunction(() => document.getElementById("time").textContent >= "000:02", null,
                             { timeout: 5000 });
  await page.click("#pause");
  await expectState("Pauza");
  const pausedAt = await page.textContent("#time");
  await page.click("#resume");
  await expectState("Trwa projekcja");
  assert.ok((await page.textContent("#time")) >= pausedAt);

  // The key is kept: a reload goes straight to the panel.
  await page.reload();
  await page.waitForSelector("#shows button", { timeout: 5000 });
  assert.equal(await page.isVisible("#keyForm"), false);
  await expectState("Trwa projekcja");
  await page.click("#abort");
  await expectState("Bezczynny");

  // The emergency stop is always there, named for a screen reader too.
  await page.getByRole("button", { name: "Rejs" }).click();
  await expectState("Trwa projekcja");
  await page.getByRole("button", { name: "STOP – zatrzymanie awaryjne" }).click();
  await expectState("Zatrzymanie awaryjne");
  assert.equal(await page.isDisabled("#stop"), false);
  assert.equal(await page.isDisabled("#abort"), true);

  // The QR code's link carries the key in its fragment: straight to the panel, and the key
  // gone from the address bar.
  const tablet = await (await browser.newContext({ viewport: { width: 800, height: 1280 } })).newPage();
  await tablet.goto(`${url}#key=${key}`);
  await tablet.waitForSelector("#shows button", { timeout: 5000 });
  assert.equal(await tablet.isVisible("#keyForm"), false);
  assert.equal(new URL(tablet.url()).hash, "");
  console.log("panel: 1 passed, 0 failed");
} catch (error) {
  failed = true;
  console.error(error);
} finally {
  await browser.close();
  server.stdin.end();
}
process.exit(failed ? 1 : 0);
