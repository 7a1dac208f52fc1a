// Scan-to-ready time of the real binary, driven by WebKitWebDriver through
// raw W3C WebDriver calls: a full page load of "/grade?bxid=..." until the
// Grade Item screen's lookup field holds the value, beside a floor page on
// the same scheme through the same handler ("/logo-s.jpg", an image document:
// no script, no layout work of ours) until its document is complete.
//
// Both are timed the same way, inside the page: performance.now() (time since
// the navigation began) at the first check of the condition, made by a script
// that the driver starts once the load has finished; the driver's own delay
// is thus in both figures, and the difference is the app's own cost. The
// first-contentful-paint entry is printed beside it where the engine has one.
//
// Usage: node scan_to_ready.mjs BINARY [LOADS]   (needs a display)

import { startDriver } from "./webdriver.mjs";

const binary = process.argv[2];
const loads = Number(process.argv[3] ?? 25);
const bxid = "BX-2026-00147";

// Resolves with the time since the navigation began at which cond() first
// held, and the first contentful paint if recorded.
const probe = (cond) => `
  const done = arguments[arguments.length - 1];
  const cond = ${cond};
  const check = () => {
    if (!cond()) return setTimeout(check, 1);
    const fcp = performance.getEntriesByName("first-contentful-paint")[0];
    done({ ready: performance.now(), fcp: fcp ? fcp.startTime : null });
  };
  check();`;

const gradeReady = probe(
  `() => document.getElementById("grade-lookup")?.value === ${JSON.stringify(bxid)}`,
);
const floorReady = probe(`() => document.readyState === "complete"`);

const stats = (xs) => {
  const s = [...xs].sort((a, b) => a - b);
  const q = (p) => s[Math.min(s.length - 1, Math.floor(p * (s.length - 1) + 0.5))];
  return { median: q(0.5), p10: q(0.1), p90: q(0.9), min: s[0], max: s[s.length - 1] };
};

const { call, kill } = await startDriver();
let session;
try {
  const created = await call("POST", "/session", {
    capabilities: {
      alwaysMatch: {
        browserName: "sortivo",
        "webkitgtk:browserOptions": { binary, args: ["--automation"] },
        timeouts: { script: 30000, pageLoad: 30000 },
      },
    },
  });
  session = created.sessionId;
  const s = `/session/${session}`;
  const results = { grade: { ready: [], fcp: [] }, floor: { ready: [], fcp: [] } };
  const cases = [
    ["grade", `sortivo://localhost/grade?bxid=${bxid}`, gradeReady],
    ["floor", "sortivo://localhost/logo-s.jpg", floorReady],
  ];
  // One unmeasured round to warm the engine's caches of both pages.
  for (const [, url, script] of cases) {
    await call("POST", `${s}/url`, { url });
    await call("POST", `${s}/execute/async`, { script, args: [] });
  }
  for (let i = 0; i < loads; i++) {
    for (const [name, url, script] of cases) {
      await call("POST", `${s}/url`, { url });
      const r = await call("POST", `${s}/execute/async`, { script, args: [] });
      results[name].ready.push(r.ready);
      if (r.fcp !== null) results[name].fcp.push(r.fcp);
    }
  }
  const row = (label, xs) => {
    if (xs.length === 0) return console.log(`${label.padEnd(44)} (not recorded by the engine)`);
    const t = stats(xs);
    console.log(
      `${label.padEnd(44)} ${t.median.toFixed(1).padStart(8)} ${t.p10.toFixed(1).padStart(8)} ` +
        `${t.p90.toFixed(1).padStart(8)} ${t.min.toFixed(1).padStart(8)} ${t.max.toFixed(1).padStart(8)}`,
    );
  };
  console.log(`scan to ready over ${loads} loads each (ms since navigation start)`);
  console.log(
    `${"".padEnd(44)} ${"median".padStart(8)} ${"p10".padStart(8)} ${"p90".padStart(8)} ` +
      `${"min".padStart(8)} ${"max".padStart(8)}`,
  );
  row("/grade?bxid=... lookup field holds the value", results.grade.ready);
  row("floor /logo-s.jpg document complete", results.floor.ready);
  row("/grade?bxid=... first contentful paint", results.grade.fcp);
  row("floor /logo-s.jpg first contentful paint", results.floor.fcp);
  const ratio = stats(results.grade.ready).median / stats(results.floor.ready).median;
  console.log(`ready median ratio grade/floor: ${ratio.toFixed(2)}`);
} finally {
  if (session) await call("DELETE", `/session/${session}`).catch(() => {});
  kill();
}
