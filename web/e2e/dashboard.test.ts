// The Dashboard in a real engine: change and badge colours, the bento grid's
// columns, rows and width cap, and the stat cards' enter delays on return.
import { afterAll, beforeAll, beforeEach, describe, expect, it } from "vitest";
import { By } from "selenium-webdriver";
import { startSession, supports, WIDE, type Session } from "./support/session";
import {
  clickWhenStill,
  read,
  sampleFramesAround,
  setViewport,
  waitUntil,
} from "./support/page";

const NAV = (href: string) => `[data-sidebar="desktop"] a[href="${href}"]`;
import { expectPaint, fadeLags, paint } from "./support/probes";

let s: Session;

async function openDashboard(): Promise<void> {
  await s.driver.get(s.url("/"));
  await waitUntil(
    s.driver,
    "return !!document.querySelector('[data-testid=recent-grades]')",
    5000,
  );
  // A fresh page shows the sidebar at 300px and collapses it; measure the
  // content area only once it has settled (0 where the sidebar is hidden).
  await waitUntil(
    s.driver,
    `const w = document.querySelector('[data-sidebar="desktop"]').getBoundingClientRect().width;
     return w === 70 || w === 0;`,
    5000,
    "sidebar collapsed",
  );
}

beforeAll(async () => {
  s = await startSession();
  await setViewport(s.driver, WIDE.width, WIDE.height);
});
afterAll(async () => {
  await s?.quit();
});

/** Script expression for the element whose own text is exactly `text`. */
const byText = (text: string) =>
  `[...document.querySelectorAll("body *")].find(e => e.children.length === 0 && e.textContent === ${JSON.stringify(text)})`;
const q = (selector: string) =>
  `document.querySelector(${JSON.stringify(selector)})`;

const GREEN = [0x02, 0xdb, 0xa8];
const RED = [0xeb, 0x3d, 0x3b];
const badge = (bxid: string) => q(`[data-bxid="${bxid}"] [data-badge]`);

describe("Dashboard colours", () => {
  beforeEach(openDashboard);

  it.each(["+12%", "-8%", "Stable", "-15%"])(
    "the change %s is accent-green",
    async (change) => {
      expectPaint(
        await read(s.driver, paint(byText(change), "color")),
        [...GREEN, 255],
        1,
      );
    },
  );

  it("the recent C badge of BX-2026-00145 is accent-red", async () => {
    const b = badge("BX-2026-00145");
    expect(await read(s.driver, `return ${b}.textContent`)).toBe("C");
    expectPaint(await read(s.driver, paint(b, "color")), [...RED, 255], 1);
    expectPaint(await read(s.driver, paint(b, "background-color")), [
      ...RED,
      51,
    ]);
  });

  it("the recent A- badge has the same green strength as A", async () => {
    const a = await read<number[]>(
      s.driver,
      paint(badge("BX-2026-00147"), "background-color"),
    );
    const aMinus = await read<number[]>(
      s.driver,
      paint(badge("BX-2026-00144"), "background-color"),
    );
    expectPaint(a, [...GREEN, 51]);
    expect(aMinus).toEqual(a);
  });

  it("draws the distribution fills at 35, 42, 18 and 5 per cent of their tracks", async () => {
    const ratios = await read<number[]>(
      s.driver,
      `return [...document.querySelectorAll('[data-testid=distribution] > div')].map(row => {
         const fill = row.querySelector('.rounded-full > div');
         return fill.getBoundingClientRect().width / fill.parentElement.getBoundingClientRect().width;
       });`,
    );
    [0.35, 0.42, 0.18, 0.05].forEach((want, i) =>
      expect(ratios[i]).toBeCloseTo(want, 2),
    );
  });
});

describe("Stat card enter animation", () => {
  it("plays again on return, starting 0, 0.1, 0.2 and 0.3 s in", async () => {
    await setViewport(s.driver, WIDE.width, WIDE.height);
    await openDashboard();
    await clickWhenStill(
      s.driver,
      await s.driver.findElement(By.css(NAV("/items"))),
    );
    await waitUntil(
      s.driver,
      "return !document.querySelector('[data-testid=stats]')",
    );
    const home = await s.driver.findElement(By.css(NAV("/")));
    const samples = await sampleFramesAround<number[]>(
      s.driver,
      `const g = document.querySelector('[data-testid=stats]');
       return g ? [...g.children].map(c => parseFloat(getComputedStyle(c).opacity)) : [];`,
      900,
      "click",
      () => clickWhenStill(s.driver, home),
    );
    // Each card starts hidden and fades in 0.1 s after the one before it.
    const frames = samples.map((x) => x.v).filter((v) => v.length === 4);
    expect(frames[0][3]).toBeLessThan(0.5);
    for (const lags of fadeLags(frames)) {
      expect(lags).not.toBeNull();
      for (const lag of lags!) expect(lag).toBeCloseTo(0.1, 1.5);
    }
    // Every card ends fully shown.
    await waitUntil(
      s.driver,
      `return [...document.querySelector('[data-testid=stats]').children]
         .every(c => getComputedStyle(c).opacity === '1')`,
    );
  });

  it("pressing Grade New Item, Bulk Grade or Export CSV changes nothing", async () => {
    await openDashboard();
    const before = await read<string>(
      s.driver,
      "return document.querySelector('main').innerText",
    );
    for (const name of ["Grade New Item", "Bulk Grade", "Export CSV"]) {
      await s.driver
        .findElement(By.xpath(`//button[normalize-space(.)="${name}"]`))
        .click();
    }
    expect(await s.driver.getCurrentUrl()).toBe(s.url("/"));
    expect(
      await read(s.driver, "return document.querySelector('main').innerText"),
    ).toBe(before);
  });
});

interface Box {
  title: string;
  left: number;
  top: number;
  width: number;
  height: number;
}

/** The bento grid, its column count and its cards' boxes (by title). */
async function bento(): Promise<{
  columns: number;
  width: number;
  left: number;
  parentLeft: number;
  parentWidth: number;
  cards: Box[];
}> {
  return read(
    s.driver,
    `const grid = document.querySelector('[data-testid=recent-grades]').closest('.grid');
     const g = grid.getBoundingClientRect();
     const p = grid.parentElement.getBoundingClientRect();
     const cols = getComputedStyle(grid).gridTemplateColumns.split(' ').length;
     const cards = [...grid.children].map(c => {
       const r = c.getBoundingClientRect();
       return { title: c.lastElementChild.children[1].textContent,
                left: r.left - g.left, top: r.top - g.top, width: r.width, height: r.height };
     });
     return { columns: cols, width: g.width, left: g.left, parentLeft: p.left,
              parentWidth: p.width, cards };`,
  );
}

const TITLES = [
  "Recent Grades",
  "Grade Distribution",
  "Attention Required",
  "Quick Actions",
];
const ROW = 320; // 20rem
const GAP = 16;

function expectThreeColumns(b: Awaited<ReturnType<typeof bento>>) {
  expect(b.columns).toBe(3);
  expect(b.cards.map((c) => c.title)).toEqual(TITLES);
  const col = (b.width - 2 * GAP) / 3;
  const [recent, dist, attention, quick] = b.cards;
  // Every row is exactly 20rem, not the grid's usual 18rem.
  for (const c of b.cards) expect(c.height).toBeCloseTo(ROW, 0);
  expect(recent).toMatchObject({ left: 0, top: 0 });
  expect(recent.width).toBeCloseTo(2 * col + GAP, 0);
  expect(dist.left).toBeCloseTo(2 * (col + GAP), 0);
  expect(dist.top).toBe(0);
  expect(attention).toMatchObject({ left: 0 });
  expect(attention.top).toBeCloseTo(ROW + GAP, 0);
  expect(quick.left).toBeCloseTo(col + GAP, 0);
  expect(quick.top).toBeCloseTo(ROW + GAP, 0);
  // Nothing to the right of "Quick Actions".
  expect(quick.left + quick.width).toBeLessThan(b.width - col);
}

describe("Bento grid", () => {
  afterAll(async () => {
    await setViewport(s.driver, WIDE.width, WIDE.height);
  });

  // 1024px is the 64rem step, inside the range the app's window allows; the
  // grid has no step there, so it keeps its three columns.
  it.each([1024, 1280])(
    "at %ipx: three columns of 20rem rows, Recent Grades across two",
    async (width) => {
      await setViewport(s.driver, width, 800);
      await openDashboard();
      expectThreeColumns(await bento());
    },
  );

  it("stays 80rem wide and centred where the content area is wider", async () => {
    await setViewport(s.driver, 1700, 900);
    await openDashboard();
    const b = await bento();
    expect(b.parentWidth).toBeGreaterThan(1280);
    expect(b.width).toBe(1280);
    const leftGap = b.left - b.parentLeft;
    expect(leftGap).toBeCloseTo((b.parentWidth - 1280) / 2, 0);
    // The header row and the stat cards take the full width.
    const statsWidth = await read<number>(
      s.driver,
      "return document.querySelector('[data-testid=stats]').getBoundingClientRect().width",
    );
    expect(statsWidth).toBeCloseTo(b.parentWidth, 0);
    expectThreeColumns(b);
  });
});

describe.runIf(supports("narrow"))("At the 48rem step (narrow windows)", () => {
  afterAll(async () => {
    await setViewport(s.driver, WIDE.width, WIDE.height);
  });

  it("from 768px: three bento columns and four stat columns", async () => {
    await setViewport(s.driver, 768, 800);
    await openDashboard();
    expectThreeColumns(await bento());
    expect(
      await read(
        s.driver,
        "return getComputedStyle(document.querySelector('[data-testid=stats]')).gridTemplateColumns.split(' ').length",
      ),
    ).toBe(4);
  });

  it("below 768px: one column of content-high cards, two stat columns", async () => {
    await setViewport(s.driver, 767, 800);
    await openDashboard();
    const b = await bento();
    expect(b.columns).toBe(1);
    expect(b.cards.map((c) => c.title)).toEqual(TITLES);
    for (const c of b.cards) {
      expect(c.left).toBe(0);
      expect(c.width).toBeCloseTo(b.width, 0);
    }
    // Heights follow content: the five-tile list is taller than the notices.
    expect(b.cards[0].height).toBeGreaterThan(b.cards[2].height);
    expect(
      await read(
        s.driver,
        "return getComputedStyle(document.querySelector('[data-testid=stats]')).gridTemplateColumns.split(' ').length",
      ),
    ).toBe(2);
  });
});
