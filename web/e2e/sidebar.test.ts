// The frame's sidebar and drawer: widths over time, labels, the wordmark.
import { afterAll, beforeAll, describe, expect, it } from "vitest";
import { By } from "selenium-webdriver";
import { startSession, supports, WIDE, type Session } from "./support/session";
import {
  load,
  read,
  readStyle,
  readWidth,
  sampleFrames,
  setViewport,
  waitForNumber,
  waitForValue,
  waitUntil,
} from "./support/page";

const DESKTOP = '[data-sidebar="desktop"]';
const LABEL = `${DESKTOP} a[href="/items"] span`;
const readDesktopWidth = readWidth(DESKTOP);

let s: Session;

beforeAll(async () => {
  s = await startSession();
});
afterAll(async () => {
  await s?.quit();
});

async function open(path: string) {
  await load(s.driver, s.url(path));
  await waitUntil(s.driver, `return !!document.querySelector('${DESKTOP}')`);
}

const pointerTo = async (x: number, y: number) =>
  s.driver.actions({ async: true }).move({ x, y }).perform();

const wordmark = () =>
  read<number>(
    s.driver,
    `return [...document.querySelectorAll('${DESKTOP} span')]
       .filter(e => e.textContent === 'ortivo').length`,
  );

/** Consecutive samples never move against `dir` and never jump by `maxStep`. */
function expectSmooth(values: number[], dir: 1 | -1, maxStep: number) {
  for (let i = 1; i < values.length; i++) {
    const d = values[i] - values[i - 1];
    expect(d * dir).toBeGreaterThanOrEqual(-0.01);
    expect(Math.abs(d)).toBeLessThan(maxStep);
  }
}

describe("desktop sidebar", () => {
  beforeAll(async () => {
    await setViewport(s.driver, WIDE.width, WIDE.height);
    await pointerTo(900, 400);
  });

  it("collapses from 300px to 70px as the page starts", async () => {
    await open("/settings");
    // Long enough for a slow engine's first frames plus the 0.3 s tween.
    const samples = await sampleFrames<number>(
      s.driver,
      readDesktopWidth,
      1200,
    );
    const widths = samples.map((x) => x.v);
    expect(widths[0]).toBeLessThanOrEqual(300);
    expect(widths.at(-1)).toBe(70);
    // Frames right after load can be long, so only the direction is checked.
    expectSmooth(widths, -1, Infinity);
    expect(await wordmark()).toBe(0);
    // Labels fade out, then leave the layout.
    await waitForValue(s.driver, readStyle(LABEL, "display"), "none");
  });

  it("opens on pointer enter and closes on leave", async () => {
    await open("/");
    await waitForNumber(s.driver, readDesktopWidth, 70, 0);
    const sidebar = await s.driver.findElement(By.css(DESKTOP));
    await s.driver.actions({ async: true }).move({ origin: sidebar }).perform();
    expect(await wordmark()).toBe(1);
    await waitForNumber(s.driver, readDesktopWidth, 300, 0);
    await waitForValue(s.driver, readStyle(LABEL, "opacity"), "1");
    await pointerTo(900, 400);
    expect(await wordmark()).toBe(0);
    await waitForNumber(s.driver, readDesktopWidth, 70, 0);
    await waitForValue(s.driver, readStyle(LABEL, "display"), "none");
  });

  // Sampling starts in the frame the pointer arrives or leaves (a synthetic
  // mouseout from one element to the other, which React turns into leave
  // and enter), so a loaded
  // machine cannot make the test miss the 0.3 s animation.
  const enterScript = `document.querySelector("main").dispatchEvent(new MouseEvent(
    "mouseout", { bubbles: true, relatedTarget: document.querySelector('${DESKTOP}') }))`;
  const leaveScript = `document.querySelector('${DESKTOP}').dispatchEvent(new MouseEvent(
    "mouseout", { bubbles: true, relatedTarget: document.querySelector("main") }))`;
  const readAll = `const w = document.querySelector('${DESKTOP}').getBoundingClientRect().width;
    const l = getComputedStyle(document.querySelector('${LABEL}'));
    return [w, l.display, Number(l.opacity)];`;

  it("animates width and labels with the default tween", async () => {
    await open("/");
    await pointerTo(900, 400);
    await waitForNumber(s.driver, readDesktopWidth, 70, 0);

    const opening = await sampleFrames<[number, string, number]>(
      s.driver,
      readAll,
      600,
      enterScript,
    );
    const ow = opening.map((x) => x.v[0]);
    expect(ow.at(-1)).toBe(300);
    expect(ow.some((w) => w > 70 && w < 300)).toBe(true);
    expectSmooth(ow, 1, Infinity);
    // A label joins the layout as the fade begins (the opacity may start a
    // frame earlier, unseen while the label is out of the layout), stays in
    // it, and fades in.
    const joined = opening.findIndex((x) => x.v[1] !== "none");
    expect(joined).toBeGreaterThanOrEqual(0);
    expect(opening[joined].v[2]).toBeLessThan(0.5);
    expect(opening.slice(joined).every((x) => x.v[1] !== "none")).toBe(true);
    expect(opening.at(-1)!.v[2]).toBe(1);

    const closing = await sampleFrames<[number, string, number]>(
      s.driver,
      readAll,
      600,
      leaveScript,
    );
    const cw = closing.map((x) => x.v[0]);
    expect(cw.at(-1)).toBe(70);
    expect(cw.some((w) => w > 70 && w < 300)).toBe(true);
    expectSmooth(cw, -1, Infinity);
    // It keeps its place while fading and leaves the layout only at the end.
    for (const { v } of closing) {
      if (v[2] > 0) expect(v[1]).not.toBe("none");
    }
    expect(closing.at(-1)!.v[1]).toBe("none");
  });

  it("reverses from wherever it is when the pointer leaves early", async () => {
    await open("/");
    await pointerTo(900, 400);
    await s.driver.manage().setTimeouts({ script: 5000 });
    // Enter, and leave in the first frame that finds the width past 120px.
    // A stalled machine can let the tween finish before the leave lands;
    // such a run shows nothing, so it is tried again.
    let after: number[] = [];
    for (let attempt = 0; attempt < 3; attempt++) {
      await waitForNumber(s.driver, readDesktopWidth, 70, 0);
      const run = (await s.driver.executeAsyncScript(`
        const done = arguments[arguments.length - 1];
        const read = () => { ${readDesktopWidth} };
        const out = [];
        let left = -1;
        const t0 = performance.now();
        ${enterScript};
        const tick = () => {
          const w = read();
          out.push(w);
          if (left < 0 && w > 120) { left = out.length - 1; ${leaveScript}; }
          if (performance.now() - t0 < 1000) requestAnimationFrame(tick);
          else done({ out, left });
        };
        requestAnimationFrame(tick);
      `)) as { out: number[]; left: number };
      expect(run.left).toBeGreaterThan(0);
      after = run.out.slice(run.left);
      if (Math.max(...after) < 300) break;
    }
    // The leave takes effect within a frame or two; from there the width
    // turns back down without reaching 300 and without jumping to 70.
    const peak = after.indexOf(Math.max(...after));
    expect(after[peak]).toBeLessThan(300);
    expectSmooth(after.slice(peak), -1, Infinity);
    expect(after[peak + 1]).toBeGreaterThan(70);
    expect(after.at(-1)).toBe(70);
  });

  it("shows the logo as a 2rem round image", async () => {
    const img = await read<Record<string, string>>(
      s.driver,
      `const i = document.querySelector('${DESKTOP} img');
       const cs = getComputedStyle(i);
       return { alt: i.alt, src: new URL(i.src).pathname, w: cs.width, h: cs.height,
                fit: cs.objectFit, radius: cs.borderTopLeftRadius,
                loaded: String(i.complete && i.naturalWidth > 0) };`,
    );
    expect(img).toMatchObject({
      alt: "S",
      src: "/logo-s.jpg",
      w: "32px",
      h: "32px",
      fit: "cover",
      loaded: "true",
    });
    expect(parseFloat(img.radius)).toBeGreaterThanOrEqual(16);
  });
});

describe.skipIf(!supports("narrow"))("narrow window", () => {
  beforeAll(async () => {
    await setViewport(s.driver, 600, 800);
  });
  afterAll(async () => {
    await setViewport(s.driver, WIDE.width, WIDE.height);
  });

  const drawerCount = () =>
    read<number>(
      s.driver,
      `return document.querySelectorAll('[data-sidebar="drawer"]').length`,
    );

  it("swaps the sidebar for a top bar and a drawer", async () => {
    await open("/");
    expect(await read(s.driver, readStyle(DESKTOP, "display"))).toBe("none");
    const bar = await read<Record<string, string | number>>(
      s.driver,
      `const b = document.querySelector('[data-sidebar="topbar"]');
       const r = b.getBoundingClientRect();
       return { h: r.height, full: r.width === document.documentElement.clientWidth,
                bg: getComputedStyle(b).backgroundColor };`,
    );
    expect(bar).toEqual({ h: 40, full: true, bg: "rgb(20, 20, 20)" });
    expect(await read(s.driver, readStyle("h1", "font-size"))).toBe("24px");

    await s.driver.findElement(By.css('[data-sidebar="menu"]')).click();
    const entering = await sampleFrames<[number, number]>(
      s.driver,
      `const d = document.querySelector('[data-sidebar="drawer"]');
       if (!d) return [NaN, NaN];
       return [d.getBoundingClientRect().left, Number(getComputedStyle(d).opacity)];`,
      450,
    );
    expect(entering.at(-1)!.v).toEqual([0, 1]);
    // It slid in from the left while fading in.
    expect(entering.some((x) => x.v[0] < -1 && x.v[1] < 1)).toBe(true);
    const rect = await read<number[]>(
      s.driver,
      `const d = document.querySelector('[data-sidebar="drawer"]');
       const r = d.getBoundingClientRect();
       const de = document.documentElement;
       return [r.top, r.left, r.width - de.clientWidth, r.height - de.clientHeight,
               Number(getComputedStyle(d).zIndex)];`,
    );
    // The whole viewport (less any page scrollbar), above everything.
    expect(rect).toEqual([0, 0, 0, 0, 100]);

    // Choosing an entry changes the screen behind and leaves the drawer open.
    await s.driver
      .findElement(By.css('[data-sidebar="drawer"] a[href="/reports"]'))
      .click();
    await waitForValue(s.driver, "return location.pathname", "/reports");
    await waitForValue(
      s.driver,
      "return document.querySelector('h1').textContent",
      "Reports",
    );
    expect(await drawerCount()).toBe(1);
    expect(
      await read(
        s.driver,
        `return document.querySelector('[data-sidebar="drawer"] a[data-active]').textContent`,
      ),
    ).toBe("Reports");

    // The close icon slides it out, then removes it.
    await s.driver.findElement(By.css('[data-sidebar="close"]')).click();
    await waitUntil(
      s.driver,
      `return !document.querySelector('[data-sidebar="drawer"]')`,
      2000,
      "the drawer to be removed",
    );
  });

  it("shares the open state with the desktop sidebar", async () => {
    await open("/");
    await s.driver.findElement(By.css('[data-sidebar="menu"]')).click();
    await waitUntil(
      s.driver,
      `return !!document.querySelector('[data-sidebar="drawer"]')`,
    );
    await pointerTo(5, 700);
    await setViewport(s.driver, WIDE.width, WIDE.height);
    // Wide again: the desktop sidebar is open until the pointer passes over it.
    await waitForNumber(s.driver, readDesktopWidth, 300, 0);
    expect(await wordmark()).toBe(1);
    await setViewport(s.driver, 600, 800);
  });
});
