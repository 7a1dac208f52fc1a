// The frame's sidebar and drawer: widths over time, labels, the wordmark.
import { afterAll, beforeAll, describe, expect, it } from "vitest";
import { By } from "selenium-webdriver";
import {
  ENGINE,
  startSession,
  supports,
  WIDE,
  type Session,
} from "./support/session";
import * as chrome from "selenium-webdriver/chrome.js";
import {
  clickWhenStill,
  load,
  read,
  readStyle,
  readWidth,
  sampleFramesAround,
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

  /** Every frame's sidebar width, from the first frame that shows it. */
  const RECORD_WIDTHS = `
    window.__sidebarWidths = [];
    const tick = () => {
      const d = document.querySelector('${DESKTOP}');
      if (d) window.__sidebarWidths.push(d.getBoundingClientRect().width);
      if (window.__sidebarWidths.length < 120) requestAnimationFrame(tick);
    };
    requestAnimationFrame(tick);`;

  async function recordedWidths(): Promise<number[]> {
    await waitUntil(
      s.driver,
      "return window.__sidebarWidths && window.__sidebarWidths.at(-1) === 70",
      5000,
      "the collapse",
    );
    return read<number[]>(s.driver, "return window.__sidebarWidths");
  }

  /** 300px in the first frame, then down without a step back, to 70px. */
  function expectCollapse(widths: number[]) {
    expect(widths[0]).toBe(300);
    expect(widths.some((w) => w > 70 && w < 300)).toBe(true);
    expectSmooth(widths, -1, Infinity);
    expect(widths.at(-1)).toBe(70);
  }

  // Read from the page's very first frame: a recorder installed before any
  // of the page's own scripts (a driver feature only Chromium's offers).
  it.runIf(ENGINE === "chromium")(
    "collapses from 300px to 70px as the page starts",
    async () => {
      const driver = s.driver as chrome.Driver;
      const { identifier } = (await driver.sendAndGetDevToolsCommand(
        "Page.addScriptToEvaluateOnNewDocument",
        { source: RECORD_WIDTHS },
      )) as unknown as { identifier: string };
      try {
        await open("/settings");
        expectCollapse(await recordedWidths());
      } finally {
        await driver.sendDevToolsCommand(
          "Page.removeScriptToEvaluateOnNewDocument",
          { identifier },
        );
      }
      expect(await wordmark()).toBe(0);
      // Labels fade out, then leave the layout.
      await waitForValue(s.driver, readStyle(LABEL, "display"), "none");
    },
  );

  // A frame built afresh (back from the empty Logout page) starts the same
  // way; the recorder waits on that page for its first frame.
  it("collapses from 300px to 70px when a frame is built afresh", async () => {
    await open("/reports");
    await waitForNumber(s.driver, readDesktopWidth, 70, 0);
    await clickWhenStill(
      s.driver,
      await s.driver.findElement(By.css(`${DESKTOP} a[href="/logout"]`)),
    );
    await waitUntil(s.driver, "return !document.querySelector('#root *')");
    await pointerTo(900, 400);
    await s.driver.executeScript(RECORD_WIDTHS);
    await s.driver.navigate().back();
    expectCollapse(await recordedWidths());
    expect(await wordmark()).toBe(0);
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

  const readAll = `const w = document.querySelector('${DESKTOP}').getBoundingClientRect().width;
    const l = getComputedStyle(document.querySelector('${LABEL}'));
    return [w, l.display, Number(l.opacity)];`;

  // Sampling starts in the turn in which the pointer enters or leaves.
  it("animates width and labels with the default tween", async () => {
    await open("/");
    await pointerTo(900, 400);
    await waitForNumber(s.driver, readDesktopWidth, 70, 0);
    const sidebar = await s.driver.findElement(By.css(DESKTOP));

    const opening = await sampleFramesAround<[number, string, number]>(
      s.driver,
      readAll,
      // Long enough for a starved engine to finish the 0.3 s tween.
      1200,
      "mouseenter",
      () =>
        s.driver
          .actions({ async: true })
          .move({ origin: sidebar, duration: 0 })
          .perform(),
      DESKTOP,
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

    const closing = await sampleFramesAround<[number, string, number]>(
      s.driver,
      readAll,
      // Long enough for a starved engine to finish the 0.3 s tween.
      1200,
      "mouseleave",
      () =>
        s.driver
          .actions({ async: true })
          .move({ x: 900, y: 400, duration: 0 })
          .perform(),
      DESKTOP,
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
    const sidebar = await s.driver.findElement(By.css(DESKTOP));
    // In and out again 80 ms later, timed by the driver. A stalled machine
    // can let the tween finish before the leave lands, or land both before
    // the sidebar's next frame; such a run shows nothing, so it is tried
    // again.
    let widths: number[] = [];
    for (let attempt = 0; attempt < 3; attempt++) {
      await waitForNumber(s.driver, readDesktopWidth, 70, 0);
      widths = (
        await sampleFramesAround<number>(
          s.driver,
          readDesktopWidth,
          1000,
          "mouseenter",
          () =>
            s.driver
              .actions({ async: true })
              .move({ origin: sidebar, duration: 0 })
              .pause(80)
              .move({ x: 900, y: 400, duration: 0 })
              .perform(),
          DESKTOP,
        )
      ).map((x) => x.v);
      const peak = Math.max(...widths);
      if (peak > 70 && peak < 300) break;
    }
    // From the turn, the width goes back down without reaching 300 and
    // without jumping to 70.
    const peak = widths.indexOf(Math.max(...widths));
    expect(widths[peak]).toBeGreaterThan(70);
    expect(widths[peak]).toBeLessThan(300);
    expectSmooth(widths.slice(peak), -1, Infinity);
    expect(widths[peak + 1]).toBeGreaterThan(70);
    expect(widths.at(-1)).toBe(70);
  });

  it("does not build the narrow drawer while it is open", async () => {
    await open("/");
    await s.driver
      .actions({ async: true })
      .move({ origin: await s.driver.findElement(By.css(DESKTOP)) })
      .perform();
    await waitForNumber(s.driver, readDesktopWidth, 300, 0);
    expect(
      await read(
        s.driver,
        `return document.querySelectorAll('[data-sidebar="drawer"], nav').length`,
      ),
    ).toBe(1);
    await pointerTo(900, 400);
  });

  it("shows the logo as a 2rem round image", async () => {
    await open("/");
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

    const menu = await s.driver.findElement(By.css('[data-sidebar="menu"]'));
    const entering = await sampleFramesAround<[number, number]>(
      s.driver,
      `const d = document.querySelector('[data-sidebar="drawer"]');
       if (!d) return [NaN, NaN];
       return [d.getBoundingClientRect().left, Number(getComputedStyle(d).opacity)];`,
      450,
      "click",
      () => menu.click(),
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
