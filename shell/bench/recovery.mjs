// Recovery after a lost web process: SIGKILL the real window's web process
// and time until the page is drawn again (the brand yellow back in a
// screenshot of the window), beside a cold page load in the same run (launch
// to the first such screenshot). Each launch takes two kills a few seconds
// apart, inside the host's budget of reloads (a third loss within 30 s shows
// a message instead), so RUNS launches give 2 x RUNS recoveries.
//
// Usage: node recovery.mjs PRODUCT [RUNS]   (needs a display with a window
// manager: scripts/with-display)

import { spawn } from "node:child_process";
import { readFileSync, readdirSync } from "node:fs";
import { findWindow as findWindowOf, sh, yellowPixels } from "./window_probe.mjs";

const product = process.argv[2];
const runs = Number(process.argv[3] ?? 5);
const sleep = (ms) => new Promise((r) => setTimeout(r, ms));
const findWindow = (pid) => findWindowOf(pid, "^Sortivo [|] Wexworks$");
const painted = (id) => yellowPixels(id) >= 50;

function webProcess(pid) {
  for (const d of readdirSync("/proc")) {
    if (!/^\d+$/.test(d)) continue;
    try {
      const stat = readFileSync(`/proc/${d}/stat`, "utf8");
      const ppid = Number(stat.slice(stat.lastIndexOf(")") + 2).split(" ")[1]);
      if (ppid === pid && stat.includes("(WebKitWebProces")) return Number(d);
    } catch {}
  }
  return 0;
}

async function until(what, cond, t0, limit = 60000) {
  while (!cond()) {
    if (performance.now() - t0 > limit) throw new Error(`${product}: ${what} never happened`);
    await sleep(5);
  }
  return performance.now() - t0;
}

const cold = [];
const recovery = [];
for (let i = 0; i < runs; i++) {
  const t0 = performance.now();
  const child = spawn(product, [], { stdio: "ignore" });
  const exited = new Promise((r) => child.on("exit", r));
  let id = "";
  await until("a window", () => (id = findWindow(child.pid)) !== "", t0);
  cold.push(await until("the first paint", () => painted(id), t0));
  for (let k = 0; k < 2; k++) {
    await sleep(2000);
    const web = webProcess(child.pid);
    // Never kill(0): that would be this process group.
    if (!web) throw new Error(`${product}: no web process to kill`);
    const t1 = performance.now();
    process.kill(web, "SIGKILL");
    // The killed page leaves the screen before the new one arrives.
    await until("the lost page's blank", () => !painted(id), t1, 10000);
    recovery.push(await until("the page's return", () => painted(id), t1));
  }
  sh("wmctrl", ["-i", "-c", id]);
  const status = await Promise.race([exited, sleep(15000).then(() => "timeout")]);
  if (status !== 0) throw new Error(`${product}: ended with ${status}, not 0`);
}

const median = (xs) => [...xs].sort((a, b) => a - b)[Math.floor((xs.length - 1) / 2)];
const fmt = (xs) =>
  [median(xs), Math.min(...xs), Math.max(...xs)].map((v) => v.toFixed(0).padStart(9)).join(" ");
console.log(`recovery after SIGKILL of the web process, ${recovery.length} kills over ${runs} launches`);
console.log(`${"".padEnd(34)} ${"median ms".padStart(9)} ${"min".padStart(9)} ${"max".padStart(9)}`);
console.log(`${"kill to the page drawn again".padEnd(34)} ${fmt(recovery)}`);
console.log(`${"cold launch to first paint (floor)".padEnd(34)} ${fmt(cold)}`);
console.log(`recovery / cold load: ${(median(recovery) / median(cold)).toFixed(2)}`);
