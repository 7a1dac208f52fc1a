// Shared widgets on the gallery fixture: press feedback, toggle, fields,
// cards and tints, measured in the engine.
import { afterAll, beforeAll, beforeEach, describe, expect, it } from "vitest";
import { By, Key, type WebElement } from "selenium-webdriver";
import {
  GALLERY_URL,
  startSession,
  supports,
  WIDE,
  type Session,
} from "./support/session";
import {
  alphaOf,
  read,
  readScale,
  readStyle,
  readTranslateX,
  sampleFrames,
  sampleFramesAround,
  setViewport,
  waitForNumber,
  waitForValue,
  waitUntil,
} from "./support/page";

let s: Session;
const AWAY = { x: 1200, y: 20 };

describe.skipIf(!supports("gallery"))("widgets", () => {
  beforeAll(async () => {
    s = await startSession();
    await setViewport(s.driver, WIDE.width, WIDE.height);
  });
  // Every test starts on a fresh gallery with the pointer away from it.
  beforeEach(async () => {
    await s.driver.actions({ async: true }).move(AWAY).perform();
    await s.driver.get(GALLERY_URL + "/");
    await waitUntil(s.driver, "return !!document.getElementById('primary')");
  });
  afterAll(async () => {
    await s?.quit();
  });

  const find = (css: string) => s.driver.findElement(By.css(css));
  const actions = () => s.driver.actions({ async: true });
  const hover = async (e: WebElement) =>
    actions().move({ origin: e }).perform();
  const away = async () => actions().move(AWAY).perform();
  const scale = (css: string, target: number) =>
    waitForNumber(s.driver, readScale(css), target, 0.0005);
  /** Samples the scale for a while and returns the extremes seen. */
  const scaleRange = async (css: string, ms = 250) => {
    const v = (await sampleFrames<number>(s.driver, readScale(css), ms)).map(
      (x) => x.v,
    );
    return [Math.min(...v), Math.max(...v)];
  };

  describe("press feedback", () => {
    it("standard: 1.02 over, 0.98 pressed, back to the hover value on release", async () => {
      const b = await find("#primary");
      await hover(b);
      await scale("#primary", 1.02);
      await actions().press().perform();
      await scale("#primary", 0.98);
      await actions().release().perform();
      await scale("#primary", 1.02);
      await away();
      await scale("#primary", 1);
      // The click still went through.
      expect(
        await read(
          s.driver,
          "return document.getElementById('clicks').textContent",
        ),
      ).toBe("1");
    });

    it("released after leaving returns to rest", async () => {
      const b = await find("#secondary");
      await hover(b);
      await actions().press().perform();
      await scale("#secondary", 0.98);
      await actions().move(AWAY).perform();
      // Pressed still wins while outside.
      expect((await scaleRange("#secondary", 150))[0]).toBeCloseTo(0.98, 3);
      await actions().release().perform();
      await scale("#secondary", 1);
    });

    it("animates the scale on a spring rather than jumping", async () => {
      await away();
      await scale("#outline", 1);
      // Sampling starts in the turn the pointer arrives, so the short spring
      // is seen from its start. A stalled machine may skip every frame in
      // between; such a run is tried again.
      let v: number[] = [];
      for (let attempt = 0; attempt < 3; attempt++) {
        await away();
        await scale("#outline", 1);
        const outline = await find("#outline");
        v = (
          await sampleFramesAround<number>(
            s.driver,
            readScale("#outline"),
            400,
            "pointerenter",
            () => actions().move({ origin: outline, duration: 0 }).perform(),
            "#outline",
          )
        ).map((x) => x.v);
        if (v.some((x) => x > 1.0005 && x < 1.0195)) break;
      }
      // Frames in between, approaching 1.02 and at rest exactly on it.
      expect(v.some((x) => x > 1.0005 && x < 1.0195)).toBe(true);
      expect(v.at(-1)).toBe(1.02);
      await away();
      await scale("#outline", 1);
    });

    it("Enter held on a focused button presses it until released; Space does not", async () => {
      await away();
      await s.driver.executeScript(
        "document.getElementById('primary').focus()",
      );
      await actions().keyDown(Key.ENTER).perform();
      await scale("#primary", 0.98);
      expect((await scaleRange("#primary", 200))[1]).toBeCloseTo(0.98, 3);
      await actions().keyUp(Key.ENTER).perform();
      await scale("#primary", 1);

      await actions().keyDown(Key.SPACE).perform();
      const [lo, hi] = await scaleRange("#primary");
      await actions().keyUp(Key.SPACE).perform();
      expect([lo, hi]).toEqual([1, 1]);
    });

    it("a disabled button is drawn at 50% and never shrinks", async () => {
      expect(await read(s.driver, readStyle("#disabled", "opacity"))).toBe(
        "0.5",
      );
      const b = await find("#disabled");
      await hover(b);
      await actions().press().perform();
      const [lo] = await scaleRange("#disabled");
      await actions().release().perform();
      expect(lo).toBeGreaterThanOrEqual(1);
      await away();
    });

    it("icon, card and none variants", async () => {
      await hover(await find("#icon"));
      await scale("#icon", 1.05);
      await actions().press().perform();
      await scale("#icon", 0.95);
      await actions().release().perform();
      await away();
      await scale("#icon", 1);

      // Card: grows under the pointer and holds that while pressed, even
      // after the pointer leaves, until the press ends.
      const card = await find("#card-press");
      await actions().move({ origin: card, x: 0, y: -30 }).perform();
      await scale("#card-press", 1.01);
      await actions().press().perform();
      expect((await scaleRange("#card-press", 150))[0]).toBeCloseTo(1.01, 3);
      await actions().move(AWAY).perform();
      expect((await scaleRange("#card-press", 150))[0]).toBeCloseTo(1.01, 3);
      await actions().release().perform();
      await scale("#card-press", 1);

      // A button inside the card scales on top of the card's own scale.
      await hover(await find("#nested"));
      await scale("#nested", 1.02);
      await scale("#card-press", 1.01);
      await actions().press().perform();
      await scale("#nested", 0.98);
      expect(await read(s.driver, readScale("#card-press"))).toBeCloseTo(
        1.01,
        3,
      );
      await actions().release().perform();
      await away();

      await hover(await find("#none"));
      await actions().press().perform();
      const range = await scaleRange("#none");
      await actions().release().perform();
      expect(range).toEqual([1, 1]);
      await away();
    });

    it("press-only chips shrink when pressed but do not grow under the pointer", async () => {
      await hover(await find("#chip-filter"));
      expect(await scaleRange("#chip-filter")).toEqual([1, 1]);
      await actions().press().perform();
      await scale("#chip-filter", 0.98);
      await actions().release().perform();
      await scale("#chip-filter", 1);
      await away();
    });
  });

  describe("toggle switch", () => {
    it("slid its knobs in from the left edge to 4px and 24px", async () => {
      await waitForNumber(s.driver, readTranslateX("#toggle-off span"), 4, 0);
      await waitForNumber(s.driver, readTranslateX("#toggle-on span"), 24, 0);
      expect(
        await read(s.driver, readStyle("#toggle-on", "background-color")),
      ).toBe("rgb(241, 196, 15)");
      expect(
        await read(s.driver, readStyle("#toggle-off", "background-color")),
      ).toBe("rgb(31, 31, 31)");
    });

    it("turning on moves the knob to 24px with a slight overshoot", async () => {
      // The overshoot lasts a few frames; a stalled run is tried again.
      let xs: number[] = [];
      for (let attempt = 0; attempt < 3; attempt++) {
        if (attempt > 0) {
          await find("#toggle-off").then((e) => e.click());
          await waitForNumber(
            s.driver,
            readTranslateX("#toggle-off span"),
            4,
            0,
          );
        }
        await waitForNumber(s.driver, readTranslateX("#toggle-off span"), 4, 0);
        const toggle = await find("#toggle-off");
        const samples = await sampleFramesAround<number>(
          s.driver,
          readTranslateX("#toggle-off span"),
          600,
          "click",
          () => toggle.click(),
        );
        xs = samples.map((x) => x.v);
        if (Math.max(...xs) > 24.5) break;
      }
      expect(xs.at(-1)).toBe(24);
      expect(Math.max(...xs)).toBeGreaterThan(24.5);
      expect(Math.max(...xs)).toBeLessThan(28);
      await waitForValue(
        s.driver,
        readStyle("#toggle-off", "background-color"),
        "rgb(241, 196, 15)",
      );
      expect(
        await read(
          s.driver,
          "return document.getElementById('toggle-off').getAttribute('aria-checked')",
        ),
      ).toBe("true");
      // And back.
      await find("#toggle-off").then((e) => e.click());
      await waitForNumber(s.driver, readTranslateX("#toggle-off span"), 4, 0);
      await waitForValue(
        s.driver,
        readStyle("#toggle-off", "background-color"),
        "rgb(31, 31, 31)",
      );
    });

    it("does not scale when pressed", async () => {
      await hover(await find("#toggle-on"));
      await actions().press().perform();
      const range = await scaleRange("#toggle-on");
      await actions().release().perform();
      expect(range).toEqual([1, 1]);
      await away();
    });
  });

  describe("surfaces and fields", () => {
    it("keeps a card's padding over the base reset", async () => {
      const card = await read<string[]>(
        s.driver,
        `const cs = getComputedStyle(document.getElementById('card'));
         return [cs.padding, cs.borderTopLeftRadius, cs.backgroundColor, cs.borderTopColor];`,
      );
      expect(card).toEqual([
        "24px",
        "12px",
        "rgb(23, 23, 23)",
        "rgb(39, 39, 42)",
      ]);
    });

    it("turns a field's border yellow at once on focus and back on blur", async () => {
      const border = readStyle("#field", "border-top-color");
      expect(await read(s.driver, border)).toBe("rgb(39, 39, 42)");
      await find("#field").then((e) => e.click());
      expect(await read(s.driver, border)).toBe("rgb(241, 196, 15)");
      expect(await read(s.driver, readStyle("#field", "outline-style"))).toBe(
        "none",
      );
      expect(await read(s.driver, readStyle("#field", "padding"))).toBe(
        "8px 16px",
      );
      await s.driver.executeScript("document.activeElement.blur()");
      expect(await read(s.driver, border)).toBe("rgb(39, 39, 42)");
    });

    it("leaves room for a leading search icon", async () => {
      const geo = await read<number[]>(
        s.driver,
        `const i = document.getElementById('search');
         const svg = i.parentElement.querySelector('svg');
         const a = i.getBoundingClientRect(), b = svg.getBoundingClientRect();
         return [parseFloat(getComputedStyle(i).paddingLeft), b.left - a.left, b.width,
                 Math.round((b.top + b.height / 2) - (a.top + a.height / 2))];`,
      );
      expect(geo).toEqual([40, 12, 16, 0]);
    });

    it("mixes accent tints at the stated strengths", async () => {
      const tint = await read<string[]>(
        s.driver,
        `const cs = getComputedStyle(document.getElementById('tint'));
         const b = getComputedStyle(document.getElementById('badge'));
         return [cs.backgroundColor, cs.borderTopColor, b.backgroundColor, b.color];`,
      );
      expect(alphaOf(tint[0])).toBeCloseTo(0.1, 3);
      expect(alphaOf(tint[1])).toBeCloseTo(0.2, 3);
      expect(alphaOf(tint[2])).toBeCloseTo(0.2, 3);
      expect(tint[3]).toBe("rgb(2, 219, 168)");
    });

    it("colours choice chips by selection", async () => {
      const chips = await read<string[][]>(
        s.driver,
        `return ['chip-A', 'chip-B', 'chip-filter', 'tab-on', 'tab-off'].map(id => {
           const cs = getComputedStyle(document.getElementById(id));
           return [cs.backgroundColor, cs.color];
         });`,
      );
      expect(chips).toEqual([
        ["rgb(241, 196, 15)", "rgb(0, 0, 0)"],
        ["rgb(31, 31, 31)", "rgb(161, 161, 170)"],
        ["rgb(23, 23, 23)", "rgb(161, 161, 170)"],
        ["rgb(241, 196, 15)", "rgb(0, 0, 0)"],
        ["rgba(0, 0, 0, 0)", "rgb(161, 161, 170)"],
      ]);
      // The condition chip under the pointer eases to the border colour.
      await hover(await find("#chip-B"));
      await waitForValue(
        s.driver,
        readStyle("#chip-B", "background-color"),
        "rgb(39, 39, 42)",
      );
      await away();
    });
  });

  describe("stat cards and bento grid", () => {
    it("stat card changes are green when positive, red otherwise", async () => {
      const colours = await read<string[]>(
        s.driver,
        `return [0, 3].map(i => getComputedStyle(
           document.querySelector('#stat-' + i + ' > div > div:last-child')).color);`,
      );
      expect(colours).toEqual(["rgb(2, 219, 168)", "rgb(235, 61, 59)"]);
    });

    it("stat cards enter one after another", async () => {
      await s.driver.navigate().refresh();
      await waitUntil(s.driver, "return !!document.getElementById('stat-3')");
      const samples = await sampleFrames<number[]>(
        s.driver,
        `return [0,1,2,3].map(i => Number(getComputedStyle(
           document.querySelector('#stat-' + i + ' > div')).opacity));`,
        900,
      );
      // A card that starts later is never further along than an earlier one,
      // and at some point the spread between first and last is visible.
      for (const { v } of samples) {
        for (let i = 1; i < 4; i++)
          expect(v[i]).toBeLessThanOrEqual(v[i - 1] + 1e-6);
      }
      expect(samples.some(({ v }) => v[0] - v[3] > 0.2)).toBe(true);
      expect(samples.at(-1)!.v).toEqual([1, 1, 1, 1]);
      const ys = await read<number[]>(
        s.driver,
        `return [0,1,2,3].map(i => document.querySelector('#stat-' + i + ' > div')
           .getBoundingClientRect().top - document.getElementById('stat-' + i).getBoundingClientRect().top);`,
      );
      expect(ys).toEqual([0, 0, 0, 0]);
    });

    it("lays out three columns of caller-sized rows from 48rem", async () => {
      const grid = await read<Record<string, unknown>>(
        s.driver,
        `const g = document.getElementById('feature-header').closest('.grid');
         const cs = getComputedStyle(g);
         const cards = [...g.children].map(c => c.getBoundingClientRect());
         return { cols: cs.gridTemplateColumns.split(' ').length, gap: cs.columnGap,
                  heights: cards.map(r => r.height), spanWide: Math.round(cards[0].width),
                  oneCol: Math.round(cards[1].width) };`,
      );
      expect(grid.cols).toBe(3);
      expect(grid.gap).toBe("16px");
      expect(grid.heights).toEqual([320, 320, 320]);
      expect(grid.spanWide).toBe(2 * (grid.oneCol as number) + 16);
    });

    it("gives a feature card its shadow and text shift under the pointer", async () => {
      const card = await find("#feature-header");
      const text = `#feature-header`;
      await hover(card);
      await waitUntil(
        s.driver,
        `const c = document.querySelector('${text}').closest('.grid > *');
         return getComputedStyle(c).boxShadow.includes('20px 25px -5px');`,
      );
      await waitForValue(
        s.driver,
        `const c = document.querySelector('${text}').closest('.grid > *');
         return getComputedStyle(c.lastElementChild).translate;`,
        "8px",
      );
      await away();
      await waitUntil(
        s.driver,
        `const c = document.querySelector('${text}').closest('.grid > *');
         return getComputedStyle(c).boxShadow === 'none';`,
      );
    });

    it.skipIf(!supports("narrow"))(
      "stacks the bento grid in one column below 48rem",
      async () => {
        try {
          await setViewport(s.driver, 600, 800);
          const cols = await read<number>(
            s.driver,
            `return getComputedStyle(document.getElementById('feature-header').closest('.grid'))
             .gridTemplateColumns.split(' ').length`,
          );
          expect(cols).toBe(1);
        } finally {
          await setViewport(s.driver, WIDE.width, WIDE.height);
        }
      },
    );
  });
});
