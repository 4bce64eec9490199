// A loopback address of its own for receiving on the Art-Net port: 127.0.0.10 to .249, none
// held by another test process on this machine. Kept in the same holder files as the C++
// tests' (tests/support/LoopbackAddress.cpp): one per address, holding its owner's process id.
import { closeSync, mkdirSync, openSync, readFileSync, unlinkSync, writeSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";

const folder = join(tmpdir(), "kinetra-test-loopback");

const alive = (path) => {
  let pid;
  try { pid = Number.parseInt(readFileSync(path, "latin1").trim(), 10); } catch { return true; }
  if (!(pid > 0)) return false;
  try { process.kill(pid, 0); return true; } catch (error) { return error.code !== "ESRCH"; }
};

const take = (path) => {
  try {
    const fd = openSync(path, "wx", 0o644);
    writeSync(fd, String(process.pid));
    closeSync(fd);
    return true;
  } catch (error) {
    if (error.code !== "EEXIST") throw error;
    return false;
  }
};

export function ownLoopbackAddress() {
  mkdirSync(folder, { recursive: true });
  for (let k = 0; k < 240; ++k) {
    const last = 10 + ((process.pid + k) % 240);
    const path = join(folder, String(last));
    if (!take(path)) {
      if (alive(path)) continue;
      try { unlinkSync(path); } catch {} // its holder died
      if (!take(path)) continue;
    }
    process.on("exit", () => { try { unlinkSync(path); } catch {} });
    return `127.0.0.${last}`;
  }
  throw new Error("every test loopback address is held");
}
