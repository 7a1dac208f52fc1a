/*
 * Reading the page: computed styles, values over animation frames, waits.
 * Scripts are sent whole through WebDriver (never built with eval or
 * new Function in the page, which the app's policy refuses).
 */
import type { WebDriver, WebElement } from "selenium-webdriver";

/** Resize so that the page's viewport (innerWidth x innerHeight) is w x h. */
export async function setViewport(
  driver: WebDriver,
  width: number,
  height: number,
): Promise<void> {
  const win = driver.manage().window();
  await win.setRect({ width, height });
  // Under load the page may still report the size from before the resize;
  // correcting from the current window rect converges even after a stale read.
  for (let i = 0; i < 4; i++) {
    await sleep(50);
    const [iw, ih] = (await driver.executeScript(
      "return [innerWidth, innerHeight]",
    )) as [number, number];
    if (iw === width && ih === height) break;
    const r = await win.getRect();
    await win.setRect({
      width: r.width + width - iw,
      height: r.height + height - ih,
    });
  }
  await waitUntil(
    driver,
    `return innerWidth === ${width} && innerHeight === ${height}`,
    2000,
    `viewport ${width}x${height}`,
  );
}

/**
 * Reads a script body every 20 ms until `done` accepts the reading, and
 * returns it; after timeoutMs throws `failure(last reading)`. A poll that
 * meets a page being unloaded (a navigation under way) fails in some engines;
 * it counts as "not yet".
 */
async function poll(
  driver: WebDriver,
  body: string,
  done: (v: unknown) => boolean,
  timeoutMs: number,
  failure: (last: unknown) => string,
): Promise<unknown> {
  const deadline = Date.now() + timeoutMs;
  let last: unknown;
  for (;;) {
    try {
      last = await driver.executeScript(body);
    } catch (e) {
      if (Date.now() > deadline) throw e;
      last = undefined;
    }
    if (done(last)) return last;
    if (Date.now() > deadline) throw new Error(failure(last));
    await new Promise((r) => setTimeout(r, 20));
  }
}

/** Polls a script body until it returns a truthy value. */
export function waitUntil(
  driver: WebDriver,
  body: string,
  timeoutMs = 3000,
  what = body,
): Promise<unknown> {
  return poll(
    driver,
    body,
    (v) => !!v,
    timeoutMs,
    () => `timed out waiting for ${what}`,
  );
}

export interface Sample<T> {
  /** ms since sampling began */
  t: number;
  v: T;
}

/**
 * Evaluates `read` (a function body returning a JSON value) on every
 * animation frame for `ms` milliseconds, starting after `start` (a statement
 * list run first, in the same frame as the first sample).
 */
export async function sampleFrames<T>(
  driver: WebDriver,
  read: string,
  ms: number,
  start = "",
): Promise<Sample<T>[]> {
  await driver.manage().setTimeouts({ script: ms + 5000 });
  return (await driver.executeAsyncScript(`
    const done = arguments[arguments.length - 1];
    const read = () => { ${read} };
    const out = [];
    const t0 = performance.now();
    ${start};
    out.push({ t: 0, v: read() });
    const tick = () => {
      const t = performance.now() - t0;
      out.push({ t, v: read() });
      if (t < ${ms}) requestAnimationFrame(tick); else done(out);
    };
    requestAnimationFrame(tick);
  `)) as Sample<T>[];
}

/** A function body that finds `selector` (JSON-quoted) or throws. */
export const el = (selector: string) =>
  `const e = document.querySelector(${JSON.stringify(selector)});
   if (!e) throw new Error("no element " + ${JSON.stringify(selector)});`;

/** Body returning the element's uniform scale (1 when untransformed). */
export const readScale = (selector: string) => `${el(selector)}
  const t = getComputedStyle(e).transform;
  if (!t || t === "none") return 1;
  const m = /^matrix\\(([^,]+),/.exec(t);
  return m ? parseFloat(m[1]) : NaN;`;

/** Body returning the element's horizontal translation in px. */
export const readTranslateX = (selector: string) => `${el(selector)}
  const t = getComputedStyle(e).transform;
  if (!t || t === "none") return 0;
  const m = /^matrix\\(([^)]+)\\)/.exec(t);
  return m ? parseFloat(m[1].split(",")[4]) : NaN;`;

/** Body returning a computed style property. */
export const readStyle = (selector: string, prop: string) => `${el(selector)}
  return getComputedStyle(e).getPropertyValue(${JSON.stringify(prop)});`;

/** Body returning the element's rendered width. */
export const readWidth = (selector: string) => `${el(selector)}
  return e.getBoundingClientRect().width;`;

export async function read<T>(driver: WebDriver, body: string): Promise<T> {
  return (await driver.executeScript(body)) as T;
}

/** Waits until a numeric reading is within `tol` of `target`. */
export async function waitForNumber(
  driver: WebDriver,
  body: string,
  target: number,
  tol = 0.001,
  timeoutMs = 2000,
): Promise<void> {
  await poll(
    driver,
    body,
    (v) => typeof v === "number" && Math.abs(v - target) <= tol,
    timeoutMs,
    (last) => `expected ${target} (±${tol}), last read ${String(last)}`,
  );
}

/** Waits until a string reading equals `target`. */
export async function waitForValue(
  driver: WebDriver,
  body: string,
  target: string,
  timeoutMs = 2000,
): Promise<void> {
  await poll(
    driver,
    body,
    (v) => v === target,
    timeoutMs,
    (last) =>
      `expected ${JSON.stringify(target)}, last read ${JSON.stringify(last)}`,
  );
}

/** Parses a computed colour's alpha (rgba(), color(), oklab() and friends). */
export function alphaOf(color: string): number {
  const slash = /\/\s*([\d.]+)(%?)\s*\)$/.exec(color);
  if (slash) return parseFloat(slash[1]) / (slash[2] ? 100 : 1);
  const rgba = /^rgba\([^,]+,[^,]+,[^,]+,\s*([\d.]+)\)$/.exec(color);
  if (rgba) return parseFloat(rgba[1]);
  return 1;
}

export const sleep = (ms: number) => new Promise((r) => setTimeout(r, ms));

/**
 * Loads a URL and waits until the page has loaded and the app has had two
 * frames to render (React mounts after the load in some engines).
 */
export async function load(driver: WebDriver, url: string): Promise<void> {
  await driver.get(url);
  await waitUntil(
    driver,
    "return document.readyState === 'complete'",
    5000,
    "page load",
  );
  await driver.executeAsyncScript(`
    const done = arguments[arguments.length - 1];
    requestAnimationFrame(() => requestAnimationFrame(() => setTimeout(done, 0)));
  `);
}

/**
 * Clicks an element once it stands still. WebKit's driver clicks at the
 * element's position, so an element still moving (the sidebar's collapse after
 * a load, an enter animation) would be missed; Chromium's would not care.
 */
export async function clickWhenStill(
  driver: WebDriver,
  element: WebElement,
): Promise<void> {
  await driver.executeAsyncScript(
    `const [el, done] = arguments;
     let last = "", same = 0;
     const deadline = performance.now() + 3000;
     const step = () => {
       const r = el.getBoundingClientRect();
       const now = [r.x, r.y, r.width, r.height].join();
       same = now === last ? same + 1 : 0;
       last = now;
       if (same >= 3 || performance.now() > deadline) done();
       else requestAnimationFrame(step);
     };
     requestAnimationFrame(step);`,
    element,
  );
  await element.click();
}

/**
 * Samples `read` (a function body returning a JSON value) on every animation
 * frame for `ms` milliseconds from the moment the page receives the event
 * `event` on the element `target` (a selector; the window by default), while
 * `act` drives the real pointer or keyboard. The first sample is taken in the
 * event's own turn, after the page's handlers have run.
 */
export async function sampleFramesAround<T>(
  driver: WebDriver,
  read: string,
  ms: number,
  event: string,
  act: () => Promise<unknown>,
  target?: string,
): Promise<Sample<T>[]> {
  await driver.executeScript(`
    const read = () => { ${read} };
    const rec = (window.__sortivoFrames = { out: [], t0: null, done: false });
    const where = ${target ? `document.querySelector(${JSON.stringify(target)})` : "window"};
    if (!where) throw new Error("no element for sampleFramesAround");
    where.addEventListener(${JSON.stringify(event)}, () => {
      if (rec.t0 !== null) return;
      rec.t0 = performance.now();
      rec.out.push({ t: 0, v: read() });
    });
    const tick = () => {
      if (rec.t0 !== null) {
        const t = performance.now() - rec.t0;
        rec.out.push({ t, v: read() });
        if (t >= ${ms}) { rec.done = true; return; }
      }
      requestAnimationFrame(tick);
    };
    requestAnimationFrame(tick);`);
  await act();
  await waitUntil(
    driver,
    "return window.__sortivoFrames.done",
    ms + 5000,
    `${ms} ms of frames after ${event}`,
  );
  return (await driver.executeScript(
    "return window.__sortivoFrames.out",
  )) as Sample<T>[];
}

/**
 * Tags the current document, for waitForNewDocument: after a navigation the
 * page's own reading of its address may still come from the old document.
 */
export async function markDocument(driver: WebDriver): Promise<void> {
  await driver.executeScript("window.__sortivoOldDocument = true");
}

/** Waits until a document without the tag has loaded. */
export async function waitForNewDocument(
  driver: WebDriver,
  timeoutMs = 5000,
): Promise<void> {
  await waitUntil(
    driver,
    "return !window.__sortivoOldDocument && document.readyState === 'complete'",
    timeoutMs,
    "a new document",
  );
}
