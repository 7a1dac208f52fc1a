// Cold start to first paint of the real window, and the resident memory of
// its UI, web and network processes once settled, beside the probe window
// (a bare WebKitGTK window with a static page, built by the benchmarks).
//
// First paint: launch until a screenshot of the window (ImageMagick import,
// polled back to back, so the resolution is one capture, ~50-150 ms) shows
// the brand yellow (#f1c40f) that both pages carry. RSS: VmRSS of the
// launched process and of its descendants, 3 s after the first paint.
//
// Both in each compositing mode: the engine's default (accelerated
// compositing on) and WEBKIT_DISABLE_COMPOSITING_MODE=1 (off), which the
// web engine reads for either program.
//
// Usage: node startup.mjs PRODUCT PROBE [RUNS]   (needs a display with a
// window manager: scripts/with-display)

import { spawn } from "node:child_process";
import { readFileSync, readdirSync } from "node:fs";
import { findWindow, sh, yellowPixels } from "./window_probe.mjs";

const [product, probe] = process.argv.slice(2, 4);
const runs = Number(process.argv[4] ?? 5);
const sleep = (ms) => new Promise((r) => setTimeout(r, ms));

function descendants(pid) {
  const children = new Map();
  for (const d of readdirSync("/proc")) {
    if (!/^\d+$/.test(d)) continue;
    try {
      const stat = readFileSync(`/proc/${d}/stat`, "utf8");
      const ppid = Number(stat.slice(stat.lastIndexOf(")") + 2).split(" ")[1]);
      if (!children.has(ppid)) children.set(ppid, []);
      children.get(ppid).push(Number(d));
    } catch {}
  }
  const out = [];
  const walk = (p) => (children.get(p) ?? []).forEach((c) => (out.push(c), walk(c)));
  walk(pid);
  return out;
}

const rssKiB = (pid) => {
  const m = /VmRSS:\s+(\d+)/.exec(readFileSync(`/proc/${pid}/status`, "utf8"));
  return m ? Number(m[1]) : 0;
};
const kind = (pid) => {
  const comm = readFileSync(`/proc/${pid}/comm`, "utf8").trim();
  if (comm.startsWith("WebKitWebProces")) return "web";
  if (comm.startsWith("WebKitNetworkPr")) return "network";
  return null;
};

async function once(binary, title, env = {}) {
  const t0 = performance.now();
  const child = spawn(binary, [], { stdio: "ignore", env: { ...process.env, ...env } });
  const exited = new Promise((r) => child.on("exit", r));
  let id = "";
  while (!id && performance.now() - t0 < 30000) id = findWindow(child.pid, title);
  if (!id) throw new Error(`${binary}: no window`);
  const mapped = performance.now() - t0;
  while (yellowPixels(id) < 50) {
    if (performance.now() - t0 > 60000) throw new Error(`${binary}: never painted`);
  }
  const paint = performance.now() - t0;
  await sleep(3000);
  const rss = { ui: rssKiB(child.pid), web: 0, network: 0 };
  for (const p of descendants(child.pid)) {
    try {
      const k = kind(p);
      if (k) rss[k] += rssKiB(p);
    } catch {}
  }
  sh("wmctrl", ["-i", "-c", id]);
  const status = await Promise.race([exited, sleep(15000).then(() => "timeout")]);
  if (status === "timeout") child.kill("SIGKILL");
  return { mapped, paint, rss };
}

const median = (xs) => [...xs].sort((a, b) => a - b)[Math.floor((xs.length - 1) / 2)];
const noCompositing = { WEBKIT_DISABLE_COMPOSITING_MODE: "1" };
const cases = [
  ["sortivo, on", product, "^Sortivo [|] Wexworks$", {}],
  ["probe, on", probe, "^Sortivo probe$", {}],
  ["sortivo, off", product, "^Sortivo [|] Wexworks$", noCompositing],
  ["probe, off", probe, "^Sortivo probe$", noCompositing],
];
const results = new Map(cases.map(([label]) => [label, []]));
for (let i = 0; i < runs; i++) {
  for (const [label, binary, title, env] of cases) results.get(label).push(await once(binary, title, env));
}

const mib = (kib) => (kib / 1024).toFixed(0);
console.log(`cold start and memory, median of ${runs} launches each (compositing on / off)`);
console.log(
  `${"".padEnd(16)} ${"window ms".padStart(10)} ${"paint ms".padStart(10)} ` +
    `${"paint min".padStart(10)} ${"paint max".padStart(10)} ${"UI MiB".padStart(7)} ` +
    `${"web MiB".padStart(8)} ${"net MiB".padStart(8)}`,
);
for (const [label] of cases) {
  const rs = results.get(label);
  const paints = rs.map((r) => r.paint);
  console.log(
    `${label.padEnd(16)} ${median(rs.map((r) => r.mapped)).toFixed(0).padStart(10)} ` +
      `${median(paints).toFixed(0).padStart(10)} ${Math.min(...paints).toFixed(0).padStart(10)} ` +
      `${Math.max(...paints).toFixed(0).padStart(10)} ${mib(median(rs.map((r) => r.rss.ui))).padStart(7)} ` +
      `${mib(median(rs.map((r) => r.rss.web))).padStart(8)} ${mib(median(rs.map((r) => r.rss.network))).padStart(8)}`,
  );
}
for (const mode of ["on", "off"]) {
  const app = results.get(`sortivo, ${mode}`);
  const floor = results.get(`probe, ${mode}`);
  const ratio = (f) => (median(app.map(f)) / median(floor.map(f))).toFixed(2);
  console.log(
    `compositing ${mode}: sortivo/probe first paint ${ratio((r) => r.paint)}, ` +
      `web process memory ${ratio((r) => r.rss.web)}`,
  );
}
