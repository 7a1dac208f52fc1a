// The Items screen in a real engine: filtering through real typing and
// clicks, badge colours, row enter timing, layout at 48rem, fresh state.
import { afterAll, beforeAll, beforeEach, describe, expect, it } from "vitest";
import { By, Key } from "selenium-webdriver";
import { startSession, supports, WIDE, type Session } from "./support/session";
import {
  clickWhenStill,
  read,
  sampleFramesAround,
  setViewport,
  waitForValue,
  waitUntil,
} from "./support/page";
import { expectPaint, fadeLags, paint } from "./support/probes";

let s: Session;

const FIELD = 'input[placeholder="Search by BXID or name..."]';
const ROWS =
  "return [...document.querySelectorAll('tbody tr')].map(r => r.dataset.bxid)";
const COUNT = `return [...document.querySelectorAll('span')]
  .map(e => e.textContent).find(t => /^Showing \\d+ of \\d+ items$/.test(t)) ?? null`;
const ids = (...seqs: number[]) => seqs.map((n) => `BX-2026-00${n}`);
const ALL = ids(147, 146, 145, 144, 143, 142, 141, 140);

const NAV = (href: string) => `[data-sidebar="desktop"] a[href="${href}"]`;

/** XPath of a button by its exact text. */
const button = (text: string) =>
  By.xpath(`//button[normalize-space(.)="${text}"]`);

async function openItems(): Promise<void> {
  await s.driver.get(s.url("/items"));
  await waitUntil(
    s.driver,
    `return document.querySelectorAll('tbody tr').length === 8`,
    5000,
  );
}

/** Settles once every row is fully shown (enter animations done). */
const settled = () =>
  waitUntil(
    s.driver,
    `return [...document.querySelectorAll('tbody tr')]
       .every(r => getComputedStyle(r).opacity === '1')`,
    3000,
    "rows settled",
  );

beforeAll(async () => {
  s = await startSession();
  await setViewport(s.driver, WIDE.width, WIDE.height);
});
afterAll(async () => {
  await s?.quit();
});

describe("Items filtering", () => {
  // Each case starts on a freshly loaded screen; `chip` is clicked first,
  // then `search` is typed key by key into the field.
  it.each<[string, string | null, string, string[]]>([
    ["chip A", "A", "", ids(147, 140)],
    ["chip B", "B", "", ids(143)],
    ["chip C", "C", "", ids(144)],
    ["chip D", "D", "", []],
    ["search a", null, "a", ids(147, 146, 142)],
    ["search SONY", null, "SONY", ids(145)],
    ["search bx-2026-0014", null, "bx-2026-0014", ALL],
    ["search 00141", null, "00141", ids(141)],
    ["search with a leading blank", null, " sony", []],
    ["search with a trailing blank", null, "sony ", ids(145)],
    ["search a single blank", null, " ", ALL],
    ["search the inch sign", null, '"', ids(146, 142)],
    ["search a dot", null, ".", ids(142)],
    ["search a technician", null, "Jory", []],
    ["chip A and dell", "A", "dell", ids(140)],
    ["chip B and bose", "B", "bose", []],
  ])("%s", async (_, chip, search, expected) => {
    await openItems();
    if (chip) await s.driver.findElement(button(chip)).click();
    if (search) await s.driver.findElement(By.css(FIELD)).sendKeys(search);
    await waitForValue(
      s.driver,
      COUNT,
      `Showing ${expected.length} of 8 items`,
    );
    expect(await read<string[]>(s.driver, ROWS)).toEqual(expected);
    // The header row stays even when no row passes.
    expect(
      await read<number>(
        s.driver,
        "return document.querySelectorAll('thead th').length",
      ),
    ).toBe(6);
  });

  it("narrows on each keystroke, without a submit", async () => {
    await openItems();
    const field = s.driver.findElement(By.css(FIELD));
    // "s" is in six names, "so" and "son" in Sony and Dyson, "sony" in one.
    for (const [key, n] of [
      ["s", 6],
      ["o", 2],
      ["n", 2],
      ["y", 1],
    ] as const) {
      await field.sendKeys(key);
      await waitForValue(s.driver, COUNT, `Showing ${n} of 8 items`);
    }
    expect(await read<string[]>(s.driver, ROWS)).toEqual(ids(145));
    await field.sendKeys(...Array<string>(4).fill(Key.BACK_SPACE));
    await waitForValue(s.driver, COUNT, "Showing 8 of 8 items");
  });
});

/** Script expression for the button whose text is exactly `text`. */
const btn = (text: string) =>
  `[...document.querySelectorAll("button")].find(b => b.textContent === ${JSON.stringify(text)})`;
const q = (selector: string) =>
  `document.querySelector(${JSON.stringify(selector)})`;

const BLUE = [0x43, 0x96, 0xfd];
const YELLOW = [0xf1, 0xc4, 0x0f];

/** A real pointer click on the button whose text is exactly `text`. */
const clickText = async (text: string) =>
  clickWhenStill(s.driver, await s.driver.findElement(button(text)));

describe("Items look", () => {
  beforeEach(openItems);

  it("colours the C badge from the grade badge map: accent-blue", async () => {
    const badge = '[data-bxid="BX-2026-00144"] [data-badge]';
    expect(await read(s.driver, `return ${q(badge)}.textContent`)).toBe("C");
    expectPaint(
      await read(s.driver, paint(q(badge), "color")),
      [...BLUE, 255],
      1,
    );
    expectPaint(await read(s.driver, paint(q(badge), "background-color")), [
      ...BLUE,
      51,
    ]);
  });

  it("sets the headings in capitals and gives rows the hand pointer", async () => {
    const heads = await s.driver.findElements(By.css("thead th"));
    const shown = await Promise.all(heads.map((h) => h.getText()));
    expect(shown).toEqual([
      "BXID",
      "ITEM",
      "CATEGORY",
      "GRADE",
      "GRADED",
      "BY",
    ]);
    expect(
      await read(
        s.driver,
        "return getComputedStyle(document.querySelector('tbody tr')).cursor",
      ),
    ).toBe("pointer");
  });

  it("switches chip colours at once", async () => {
    await settled();
    const b = await s.driver.findElement(button("B"));
    const samples = await sampleFramesAround<number[]>(
      s.driver,
      paint(btn("B"), "background-color"),
      60,
      "click",
      () => clickWhenStill(s.driver, b),
    );
    // The first frame after the click already paints bx-yellow.
    expectPaint(samples[1].v, [...YELLOW, 255], 1);
    expect(await b.getAttribute("aria-checked")).toBe("true");
  });
});

describe("Row enter animation", () => {
  const OPACITIES = `const out = {};
    for (const r of document.querySelectorAll('tbody tr'))
      out[r.dataset.bxid] = parseFloat(getComputedStyle(r).opacity);
    return out;`;

  it("going from A to All Grades: the two kept rows stay put, the six others enter by position", async () => {
    await openItems();
    await clickText("A");
    await waitForValue(s.driver, COUNT, "Showing 2 of 8 items");
    await settled();
    const all = await s.driver.findElement(button("All Grades"));
    const samples = await sampleFramesAround<Record<string, number>>(
      s.driver,
      OPACITIES,
      700,
      "click",
      () => clickWhenStill(s.driver, all),
    );
    // Kept rows never fade.
    for (const x of samples.slice(1)) {
      expect(x.v["BX-2026-00147"]).toBe(1);
      expect(x.v["BX-2026-00140"]).toBe(1);
    }
    // New rows start hidden and rise in order, 50 ms apart (positions 1-6).
    const added = ids(146, 145, 144, 143, 142, 141);
    expect(samples[1].v[added[0]]).toBeLessThan(0.5);
    // Each fades in 0.05 s (animation time) after the row above it.
    const frames = samples
      .filter((x) => added.every((id) => id in x.v))
      .map((x) => added.map((id) => x.v[id]));
    for (const lags of fadeLags(frames)) {
      expect(lags).not.toBeNull();
      for (const lag of lags!) expect(lag).toBeCloseTo(0.05, 1.5);
    }
    const first = samples.find((x) => x.v[added[0]] > 0.02);
    // Their shared base delay is one step (position 1), not zero.
    // The animation clock never runs ahead of the wall clock.
    expect(first!.t).toBeGreaterThanOrEqual(45);
    await settled();
  });

  it("rows removed by a change vanish at once", async () => {
    await openItems();
    await settled();
    const c = await s.driver.findElement(button("C"));
    const samples = await sampleFramesAround<string[]>(
      s.driver,
      ROWS,
      40,
      "click",
      () => clickWhenStill(s.driver, c),
    );
    expect(samples[1].v).toEqual(ids(144));
  });
});

describe("Leaving and returning", () => {
  it("starts afresh and replays the row animation", async () => {
    await openItems();
    await s.driver.findElement(By.css(FIELD)).sendKeys("o");
    await clickText("B");
    await waitForValue(s.driver, COUNT, "Showing 1 of 8 items");
    await clickWhenStill(
      s.driver,
      await s.driver.findElement(By.css(NAV("/"))),
    );
    await waitUntil(s.driver, "return !document.querySelector('tbody')", 3000);
    const items = await s.driver.findElement(By.css(NAV("/items")));
    const samples = await sampleFramesAround<Record<string, number>>(
      s.driver,
      `const rows = document.querySelectorAll('tbody tr');
       return { n: rows.length, last: rows.length ? parseFloat(getComputedStyle(rows[rows.length - 1]).opacity) : -1 };`,
      600,
      "click",
      () => clickWhenStill(s.driver, items),
    );
    // A new screen: its rows come back hidden and fade in again.
    const shown = samples.find((x) => x.v.n > 0);
    expect(shown?.v.n).toBe(8);
    expect(shown!.v.last).toBeLessThan(0.5);
    expect(
      await s.driver.findElement(By.css(FIELD)).getAttribute("value"),
    ).toBe("");
    expect(
      await s.driver
        .findElement(button("All Grades"))
        .getAttribute("aria-checked"),
    ).toBe("true");
    await waitForValue(s.driver, COUNT, "Showing 8 of 8 items");
  });
});

describe.runIf(supports("narrow"))(
  "Filter bar at the 48rem step (narrow windows)",
  () => {
    afterAll(async () => {
      await setViewport(s.driver, WIDE.width, WIDE.height);
    });

    it.each([
      [767, "stacked"],
      [768, "side by side"],
    ])("at %ipx the field and chips are %s", async (width, layout) => {
      await setViewport(s.driver, width, 800);
      await openItems();
      const [field, chips] = await read<{ top: number; left: number }[]>(
        s.driver,
        `const f = document.querySelector('${FIELD}').getBoundingClientRect();
       const c = [...document.querySelectorAll('button')]
         .find(b => b.textContent === 'All Grades').getBoundingClientRect();
       return [{ top: f.top, left: f.left }, { top: c.top, left: c.left }];`,
      );
      if (layout === "stacked") {
        expect(chips.top).toBeGreaterThan(field.top);
      } else {
        expect(chips.left).toBeGreaterThan(field.left);
        expect(Math.abs(chips.top - field.top)).toBeLessThan(4);
      }
    });
  },
);
