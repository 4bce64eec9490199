// The web panel against the real desktop program under a private X server (run through
// run-two-monitors.sh): the key, the show list, a start that opens the player, the film time
// on the wire, pause, resume and abort each on the wire and in the page. How fast each shows
// is printed (the goal is 500 ms); the waits allow a busy machine far more, as conditions.
// Skips (exit 77) when Chromium or the Playwright driver is missing.
//   node panel-desktop.test.mjs PROGRAM HARNESS FILM NODE_MODULES_DIR
import { execFileSync, spawn } from "node:child_process";
import { copyFileSync, mkdirSync, mkdtempSync, readFileSync, rmSync, writeFileSync } from "node:fs";
import { createSocket } from "node:dgram";
import { createServer } from "node:net";
import { tmpdir } from "node:os";
import { join } from "node:path";
import assert from "node:assert/strict";
import { chromium, loadPlaywright } from "./browser.mjs";
import { ownLoopbackAddress } from "./loopback.mjs";

const [program, harness, film, modules] = process.argv.slice(2);
const playwright = loadPlaywright(modules);

// Art-Net goes to an address of this test's own on universe 0x31.
const destination = ownLoopbackAddress();
const universe = 0x31;
const key = "PANELKEYPANELKEYPANELKEYPA";
const freePort = () => new Promise((resolve) => {
  const server = createServer();
  server.listen(0, "127.0.0.1", () => { const { port } = server.address(); server.close(() => resolve(port)); });
});
const httpPort = await freePort();

const home = mkdtempSync(join(tmpdir(), "kinetra-panel-"));
for (const folder of ["bin", "config/Brevon", "data/Brevon/Kinetra"]) mkdirSync(join(home, folder), { recursive: true });
copyFileSync(program, join(home, "bin/kinetra")); // it logs beside itself
execFileSync("chmod", ["+x", join(home, "bin/kinetra")]);
const hash = execFileSync(harness, ["--hash", key]).toString().trim();
const dword = (n) => "dword:" + n.toString(16).padStart(8, "0");
writeFileSync(join(home, "config/Brevon/Kinetra.reg"),
  "Windows Registry Editor Version 5.00\n\n" +
  "[HKEY_CURRENT_USER\\Software\\Brevon\\Kinetra\\ArtNet]\n" +
  `"Enabled"=${dword(1)}\n"Mask"="${destination}"\n"Universe"=${dword(universe)}\n"Frequency"=${dword(20)}\n\n` +
  "[HKEY_CURRENT_USER\\Software\\Brevon\\Kinetra\\Remote]\n" +
  `"Enabled"=${dword(1)}\n"BindAddress"="127.0.0.1"\n"HttpPort"=${dword(httpPort)}\n"OscPort"=${dword(0)}\n` +
  `"AccessKeyHash"="${hash}"\n`);
const scenario = join(home, "czas.scr");
const length = 20000;
writeFileSync(scenario,
  `<?xml version="1.0"?><Scenario><Title>Czas filmu</Title><LeftFileName>${film}</LeftFileName>` +
  "<TimeLinePanels><TimeLinePanel><Sections><Section><StartPosition>0</StartPosition>" +
  `<EndPosition>${length}</EndPosition><DmxChannel>1</DmxChannel><DmxChannelWidth>2</DmxChannelWidth>` +
  `<MaxValue>65535</MaxValue><OriginalLength>${length}</OriginalLength><PointList>` +
  "<Point><Position>0</Position><Value>0</Value></Point>" +
  `<Point><Position>${length}</Position><Value>${length}</Value></Point>` +
  "</PointList></Section></Sections></TimeLinePanel></TimeLinePanels></Scenario>");
writeFileSync(join(home, "data/Brevon/Kinetra/layout.xml"),
  '<?xml version="1.0" encoding="UTF-8"?><Screen><TAdvGlowButton><Caption>Czas</Caption>' +
  `<Left>10</Left><Top>10</Top><Width>129</Width><Height>33</Height><FileName>${scenario}</FileName>` +
  "</TAdvGlowButton></Screen>");

// The last frame on the wire: the film time its channels 1-2 carry, when it came, and since
// when the wire has carried that time.
let wire = { time: -1, at: 0, since: 0, frames: 0 };
const receiver = createSocket({ type: "udp4", reuseAddr: true });
receiver.on("message", (b) => {
  if (b.length !== 530 || b.toString("latin1", 0, 7) !== "Art-Net" || (b[14] | b[15] << 8) !== universe)
    return;
  const time = b[18] | b[19] << 8;
  const at = Date.now();
  wire = { time, at, since: time === wire.time ? wire.since : at, frames: wire.frames + 1 };
});
await new Promise((resolve) => receiver.bind(6454, destination, resolve));

const desktop = spawn(join(home, "bin/kinetra"), ["--no-splash"], {
  stdio: "inherit",
  env: { ...process.env, XDG_CONFIG_HOME: join(home, "config"), XDG_DATA_HOME: join(home, "data"),
         XDG_RUNTIME_DIR: home, KINETRA_PROGRAM_DIR: join(program, "..") },
});
const until = async (what, condition, ms) => {
  const end = Date.now() + ms;
  while (!condition()) {
    if (Date.now() > end)
      throw new Error(`not within ${ms} ms: ${what} (last frame: ${JSON.stringify(wire)}, now ${Date.now()})`);
    await new Promise((r) => setTimeout(r, 10));
  }
};
const log = () => { try { return readFileSync(join(home, "bin/kinetra_log.txt"), "latin1"); } catch { return ""; } };

// A reaction is awaited this long at most; it is measured and printed, not bounded here.
const REACT_MS = 10000;
const reactions = [];
const took = (what, since) => reactions.push(`${what} ${Date.now() - since} ms`);

let browser = null;
let failed = false;
try {
  await until("the remote control listens", () => log().includes("Remote control on 127.0.0.1"), 20000);
  browser = await playwright.chromium.launch({ executablePath: chromium, headless: true });
  const page = await browser.newPage({ viewport: { width: 800, height: 1280 } }); // a tablet
  const expectState = (text, ms) =>
    page.waitForFunction((t) => document.getElementById("state").textContent === t, text, { timeout: ms });
  await page.goto(`http://127.0.0.1:${httpPort}/`);
  await page.fill("#key", key);
  await page.click("#saveKey");
  await page.waitForSelector("#shows button", { timeout: 5000 });
  assert.deepEqual(await page.locator("#shows button").allTextContents(), ["Czas"]);

  await page.getByRole("button", { name: "Czas" }).click();
  await expectState("Trwa projekcja", 10000);
  await until("the film time on the wire", () => wire.time > 500, 10000);

  let asked = Date.now();
  await page.click("#pause");
  await expectState("Pauza", REACT_MS);
  took("pause in the page", asked);
  // Held once the wire has carried one time for half a second; still held by a frame that
  // comes 300 ms after that.
  await until("the time held on the wire", () => wire.since > asked && wire.at - wire.since >= 500, REACT_MS);
  const held = wire.time;
  const heldAt = wire.at;
  await until("a frame of the paused show", () => wire.at > heldAt + 300, REACT_MS);
  assert.equal(wire.time, held, "the film time moved while paused");

  asked = Date.now();
  await page.click("#resume");
  await expectState("Trwa projekcja", REACT_MS);
  took("resume in the page", asked);
  await until("the film time moving again", () => wire.time > held, REACT_MS);
  took("resume on the wire", asked);

  asked = Date.now();
  await page.click("#abort");
  await expectState("Bezczynny", REACT_MS);
  took("abort in the page", asked);
  await until("zeros on the wire", () => wire.time === 0 && wire.at > asked, REACT_MS);
  took("abort on the wire", asked);
  assert.match(log(), /Remote HTTP 127\.0\.0\.1: start 1: done/);
  assert.match(log(), /Remote HTTP 127\.0\.0\.1: abort: done/);

  // The panel's STOP is the program's emergency stop, as F12.
  await page.getByRole("button", { name: "Czas" }).click();
  await expectState("Trwa projekcja", 10000);
  await until("the film time on the wire again", () => wire.time > 500, 10000);
  asked = Date.now();
  await page.getByRole("button", { name: "STOP – zatrzymanie awaryjne" }).click();
  await expectState("Zatrzymanie awaryjne", REACT_MS);
  took("emergency stop in the page", asked);
  await until("zeros on the wire after STOP", () => wire.time === 0 && wire.at > asked, REACT_MS);
  took("emergency stop on the wire", asked);
  assert.match(log(), /Zatrzymanie awaryjne: zdalne sterowanie HTTP 127\.0\.0\.1/);
  console.log(`reactions (goal 500 ms): ${reactions.join(", ")}`);
  console.log("panel against the desktop program: 1 passed, 0 failed");
} catch (error) {
  failed = true;
  console.error(error);
  console.error(log());
} finally {
  if (browser) await browser.close();
  receiver.close();
  desktop.kill("SIGTERM");
  await new Promise((resolve) => desktop.exitCode !== null ? resolve() : desktop.on("exit", resolve));
  rmSync(home, { recursive: true, force: true });
}
process.exit(failed ? 1 : 0);
