// The Reports screen in a real engine: grid columns at the layout steps,
// and the card and button scales under the pointer.
import { afterAll, beforeAll, beforeEach, describe, expect, it } from "vitest";
import { By } from "selenium-webdriver";
import { startSession, supports, WIDE, type Session } from "./support/session";
import {
  read,
  readScale,
  readStyle,
  setViewport,
  sleep,
  waitForNumber,
  waitForValue,
  waitUntil,
} from "./support/page";

let s: Session;

beforeAll(async () => {
  s = await startSession();
  await setViewport(s.driver, WIDE.width, WIDE.height);
});
// Each test starts on a freshly loaded screen, once the sidebar's first
// collapse has stopped moving the cards.
beforeEach(async () => {
  await s.driver.get(s.url("/reports"));
  await waitUntil(
    s.driver,
    `const bar = document.querySelector('[data-sidebar="desktop"]');
     const w = bar ? bar.getBoundingClientRect().width : -1;
     return document.querySelector('[data-report-card]') && (w === 70 || w === 0);`,
    5000,
  );
});
afterAll(async () => {
  await s?.quit();
});

const CARD = (title: string) => `[data-report-card="${title}"]`;
const GS = CARD("Grading Summary");
const GS_BUTTON = `${GS} button`;

/** Labels of `selector`'s matches grouped into rows by their top edge. */
async function rows(selector: string, label: string): Promise<string[][]> {
  return read<string[][]>(
    s.driver,
    `const out = new Map();
     for (const e of document.querySelectorAll(${JSON.stringify(selector)})) {
       const r = e.getBoundingClientRect();
       const top = Math.round(r.top);
       if (!out.has(top)) out.set(top, []);
       out.get(top).push([r.left, ${label}]);
     }
     return [...out.keys()].sort((a, b) => a - b)
       .map(k => out.get(k).sort((a, b) => a[0] - b[0]).map(x => x[1]));`,
  );
}

const cardRows = () => rows("[data-report-card]", "e.dataset.reportCard");
const tileRows = () => rows("[data-quick-exports] button", "e.textContent");

const ONE_ROW = [["Grading Summary", "Grade Distribution", "Technician Stats"]];
const TWO_COLS = [
  ["Grading Summary", "Grade Distribution"],
  ["Technician Stats"],
];
const ONE_COL = [
  ["Grading Summary"],
  ["Grade Distribution"],
  ["Technician Stats"],
];
const TILES_ROW = [
  ["All Graded Items", "Today's Items", "Pending Review", "Grade A Items"],
];
const TILES_2X2 = [
  ["All Graded Items", "Today's Items"],
  ["Pending Review", "Grade A Items"],
];

describe("Reports layout", () => {
  afterAll(async () => {
    await setViewport(s.driver, WIDE.width, WIDE.height);
  });

  // The app's window is 1280 wide by default and never narrower than 900,
  // so 900-1023 and >= 1024 also run in the real app.
  it.each([
    [1280, ONE_ROW, TILES_ROW],
    [1024, ONE_ROW, TILES_ROW],
    [1023, TWO_COLS, TILES_ROW],
    [900, TWO_COLS, TILES_ROW],
  ])("at %ipx", async (width, cards, tiles) => {
    await setViewport(s.driver, width, 800);
    expect(await cardRows()).toEqual(cards);
    expect(await tileRows()).toEqual(tiles);
  });

  it.skipIf(!supports("narrow"))(
    "switches to one column and 2x2 tiles below 48rem",
    async () => {
      await setViewport(s.driver, 768, 800);
      expect(await cardRows()).toEqual(TWO_COLS);
      expect(await tileRows()).toEqual(TILES_ROW);
      await setViewport(s.driver, 767, 800);
      expect(await cardRows()).toEqual(ONE_COL);
      expect(await tileRows()).toEqual(TILES_2X2);
    },
  );

  it("leaves Technician Stats alone in the left column on two columns", async () => {
    await setViewport(s.driver, 900, 800);
    const [gs, ts] = await read<number[]>(
      s.driver,
      `return [${JSON.stringify(GS)}, ${JSON.stringify(CARD("Technician Stats"))}]
         .map(q => document.querySelector(q).getBoundingClientRect().left);`,
    );
    expect(ts).toBe(gs);
  });

  it("draws the cards, placeholders and buttons in their styles", async () => {
    await setViewport(s.driver, WIDE.width, WIDE.height);
    const got = await read<Record<string, string>>(
      s.driver,
      `const cs = q => getComputedStyle(document.querySelector(q));
       const card = cs(${JSON.stringify(GS)});
       const ph = cs(${JSON.stringify(GS + " [data-chart-placeholder]")});
       const phIcon = cs(${JSON.stringify(GS + " [data-chart-placeholder] svg")});
       const period = [...document.querySelectorAll("button")]
         .find(b => b.textContent === "Last 7 Days");
       const p = getComputedStyle(period);
       const exp = cs(${JSON.stringify(GS_BUTTON)});
       return {
         cardPadding: card.padding, cardCursor: card.cursor,
         cardBg: card.backgroundColor, cardRadius: card.borderRadius,
         phHeight: ph.height, phBg: ph.backgroundColor,
         phIcon: phIcon.width + " " + phIcon.color,
         period: [p.backgroundColor, p.borderWidth, p.borderColor, p.color,
                  p.padding, p.fontSize, p.fontWeight].join(" | "),
         exp: [exp.backgroundColor, exp.color, exp.paddingTop, exp.fontSize,
               exp.fontWeight].join(" | "),
       };`,
    );
    expect(got).toEqual({
      cardPadding: "24px",
      cardCursor: "pointer",
      cardBg: "rgb(23, 23, 23)",
      cardRadius: "12px",
      phHeight: "128px",
      phBg: "rgb(31, 31, 31)",
      phIcon: "32px rgb(113, 113, 122)",
      period:
        "rgb(23, 23, 23) | 1px | rgb(39, 39, 42) | rgb(161, 161, 170) | 8px 16px | 14px | 500",
      exp: "rgb(31, 31, 31) | rgb(161, 161, 170) | 8px | 14px | 500",
    });
  });
});

describe("Reports press feedback", () => {
  beforeAll(async () => {
    await setViewport(s.driver, WIDE.width, WIDE.height);
  });

  const actions = () => s.driver.actions({ async: true });
  // A spring at rest sits exactly on its target. Wait for that, and for it
  // to hold a moment: the animation library estimates a new spring's start
  // velocity from the last ~30 ms of updates, so acting right on the final
  // snap would hand the next spring a velocity the user could never give it.
  const settle = async (q: string, v: number) => {
    for (let i = 0; i < 20; i++) {
      await waitForNumber(s.driver, readScale(q), v, 1e-6, 3000);
      await sleep(50);
      if (Math.abs((await read<number>(s.driver, readScale(q))) - v) <= 1e-6)
        return;
    }
    throw new Error(`${q} never came to rest at ${v}`);
  };
  const find = (q: string) => s.driver.findElement(By.css(q));
  const awayFromCards = async () => {
    await actions()
      .move({ origin: await find("h1") })
      .perform();
  };

  /** Records the scales of `selectors` on every frame until stopped. */
  async function record(selectors: string[]) {
    await s.driver.executeScript(
      `const qs = arguments[0];
       const scale = q => {
         const t = getComputedStyle(document.querySelector(q)).transform;
         return t === "none" ? 1 : new DOMMatrixReadOnly(t).a;
       };
       const rec = window.__scales = [];
       const tick = () => {
         if (window.__scales !== rec) return;
         rec.push(qs.map(scale));
         requestAnimationFrame(tick);
       };
       tick();`,
      selectors,
    );
    return async () =>
      read<number[][]>(
        s.driver,
        "const r = window.__scales; window.__scales = null; return r;",
      );
  }

  it("grows a card to 1.01 under the pointer, and its export button to 1.02 on top", async () => {
    await actions()
      .move({ origin: await find(`${GS} h2`) })
      .perform();
    await settle(GS, 1.01);
    expect(await read(s.driver, readScale(GS_BUTTON))).toBe(1);

    await actions()
      .move({ origin: await find(GS_BUTTON) })
      .perform();
    await settle(GS_BUTTON, 1.02);
    expect(await read(s.driver, readScale(GS))).toBeCloseTo(1.01, 3);
    // The two scales compose: the button is drawn 1.01 x 1.02 its size.
    const drawn = await read<number>(
      s.driver,
      `const b = document.querySelector(${JSON.stringify(GS_BUTTON)});
       return b.getBoundingClientRect().width / b.offsetWidth;`,
    );
    expect(drawn).toBeCloseTo(1.01 * 1.02, 3);

    await awayFromCards();
    await settle(GS, 1);
    await settle(GS_BUTTON, 1);
  });

  it("shrinks a pressed export button to 0.98 while the card stays at 1.01", async () => {
    await actions()
      .move({ origin: await find(GS_BUTTON) })
      .perform();
    await settle(GS_BUTTON, 1.02);
    const stop = await record([GS, GS_BUTTON]);
    await actions().press().perform();
    await settle(GS_BUTTON, 0.98);
    // The press alone: the release's spring keeps the velocity the engine
    // reports for the ended press, so where it turns is not this test's.
    const frames = await stop();
    await actions().release().perform();
    await settle(GS_BUTTON, 1.02);
    expect(Math.min(...frames.map((f) => f[1]))).toBeCloseTo(0.98, 2);
    for (const [card] of frames) expect(card).toBeCloseTo(1.01, 3);
    await awayFromCards();
    await settle(GS, 1);
  });

  it("does not shrink a pressed card", async () => {
    await actions()
      .move({ origin: await find(`${GS} h2`) })
      .perform();
    await settle(GS, 1.01);
    const stop = await record([GS]);
    await actions().press().perform();
    await new Promise((r) => setTimeout(r, 200)); // a press scale would settle in ~0.1 s
    await actions().release().perform();
    const frames = await stop();
    expect(frames.length).toBeGreaterThan(2);
    for (const [card] of frames) expect(card).toBeCloseTo(1.01, 3);
    await awayFromCards();
    await settle(GS, 1);
  });

  it("turns a quick export tile to the border colour at once and grows it to 1.02", async () => {
    const tile = "[data-quick-exports] button";
    await actions()
      .move({ origin: await find(tile) })
      .perform();
    expect(await read(s.driver, readStyle(tile, "background-color"))).toBe(
      "rgb(39, 39, 42)",
    );
    await settle(tile, 1.02);
    await awayFromCards();
    await waitForValue(
      s.driver,
      readStyle(tile, "background-color"),
      "rgb(31, 31, 31)",
    );
  });

  it("stays where it is when every button and card is pressed", async () => {
    const before = await read<string>(
      s.driver,
      "return document.querySelector('main').textContent",
    );
    for (const q of [
      "[data-report-card]",
      "[data-report-card] button",
      "[data-quick-exports] button",
    ]) {
      for (const e of await s.driver.findElements(By.css(q))) await e.click();
    }
    for (const e of await s.driver.findElements(
      By.xpath("//button[.='Last 7 Days']"),
    ))
      await e.click();
    expect(await read(s.driver, "return location.pathname")).toBe("/reports");
    expect(
      await read(s.driver, "return document.querySelector('main').textContent"),
    ).toBe(before);
  });
});
