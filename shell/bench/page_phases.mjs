// In-page phases of the real binary's page, from the page's own Performance
// timeline (ms since its navigation began): the response's end, the script
// evaluated (every module has run), the first render (React's first commit),
// DOMContentLoaded and the first contentful paint; for a cold start (a fresh
// process per WebDriver session) and for a scan reload ("/grade?bxid=..." in
// the same process), with accelerated compositing on (the engine's default)
// and off (WEBKIT_DISABLE_COMPOSITING_MODE=1, read by the web engine).
//
// Usage: node page_phases.mjs BINARY [RUNS]   (needs a display)

import { startDriver } from "./webdriver.mjs";

const binary = process.argv[2];
const runs = Number(process.argv[3] ?? 5);

// Resolves once the first contentful paint is recorded and the first render
// is marked (or 5 s have passed without them).
const readPhases = `
  const done = arguments[arguments.length - 1];
  const started = performance.now();
  const check = () => {
    const mark = (n) => performance.getEntriesByName(n)[0]?.startTime ?? null;
    const fcp = mark("first-contentful-paint");
    const render = mark("first-render");
    const waited = performance.now() - started;
    // A build without the marks gets a second for them, then goes on.
    if ((fcp === null || (render === null && waited < 1000)) && waited < 5000)
      return setTimeout(check, 5);
    const nav = performance.getEntriesByType("navigation")[0];
    done({
      response: nav ? nav.responseEnd : null,
      script: mark("script-evaluated"),
      render,
      dcl: nav ? nav.domContentLoadedEventEnd : null,
      fcp,
    });
  };
  check();`;

const median = (xs) => {
  const s = xs.filter((x) => x !== null && x > 0).sort((a, b) => a - b);
  return s.length ? s[Math.floor((s.length - 1) / 2)] : null;
};

async function measure(compositing) {
  const env = { ...process.env };
  if (compositing) delete env.WEBKIT_DISABLE_COMPOSITING_MODE;
  else env.WEBKIT_DISABLE_COMPOSITING_MODE = "1";
  const { call, kill } = await startDriver(env);
  try {
    const cold = [];
    const reload = [];
    for (let i = 0; i < runs; i++) {
      const { sessionId } = await call("POST", "/session", {
        capabilities: {
          alwaysMatch: {
            browserName: "sortivo",
            "webkitgtk:browserOptions": { binary, args: ["--automation"] },
            timeouts: { script: 30000, pageLoad: 30000 },
          },
        },
      });
      const s = `/session/${sessionId}`;
      try {
        cold.push(await call("POST", `${s}/execute/async`, { script: readPhases, args: [] }));
        // A scan arrives at a settled page, not while the first screen enters.
        await new Promise((r) => setTimeout(r, 2000));
        await call("POST", `${s}/url`, { url: "sortivo://localhost/grade?bxid=BX-2026-00147" });
        reload.push(await call("POST", `${s}/execute/async`, { script: readPhases, args: [] }));
      } finally {
        await call("DELETE", s).catch(() => {});
      }
    }
    return { cold, reload };
  } finally {
    kill();
  }
}

const modes = [
  ["compositing on", await measure(true)],
  ["compositing off", await measure(false)],
];
const cols = ["response", "script", "render", "dcl", "fcp"];
const heads = ["response end", "script evaluated", "first render", "DOMContentLoaded", "first contentful paint"];
console.log(`in-page phases, median of ${runs} (ms since navigation start)`);
console.log(`${"".padEnd(30)}${heads.map((h) => h.padStart(h.length + 2)).join("")}`);
for (const [mode, r] of modes) {
  for (const [label, rows] of [
    ["cold start", r.cold],
    ["scan reload", r.reload],
  ]) {
    const cells = cols.map((c, i) => {
      const m = median(rows.map((x) => x[c]));
      return (m === null ? "-" : m.toFixed(1)).padStart(heads[i].length + 2);
    });
    console.log(`${`${label}, ${mode}`.padEnd(30)}${cells.join("")}`);
  }
}
