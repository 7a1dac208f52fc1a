// Scan to saved grade in a real engine: the full page load between the two
// screens, the address rules, the logged record and the grade grid layout.
import { afterAll, beforeAll, describe, expect, it } from "vitest";
import { By, Key } from "selenium-webdriver";
import { startSession, supports, WIDE, type Session } from "./support/session";
import {
  alphaOf,
  clickWhenStill,
  markDocument,
  read,
  readStyle,
  sampleFramesAround,
  setViewport,
  waitForNewDocument,
  waitForNumber,
  waitForValue,
  waitUntil,
} from "./support/page";

let s: Session;

beforeAll(async () => {
  s = await startSession();
  await setViewport(s.driver, WIDE.width, WIDE.height);
});
afterAll(async () => {
  await s?.quit();
});

const SCAN_FIELD = '[data-testid="scan-field"]';
const LOOKUP = "#grade-lookup";
const CARD = '[data-testid="item-card"]';

async function open(path: string) {
  await s.driver.get(s.url(path));
  await waitUntil(
    s.driver,
    "return document.readyState === 'complete' && document.querySelector('h1')",
    5000,
    `load of ${path}`,
  );
}

/** Opens the scan screen and waits until its field holds the focus. */
async function openScan() {
  await open("/scan");
  await waitUntil(
    s.driver,
    `return document.activeElement?.matches(${JSON.stringify(SCAN_FIELD)})`,
    3000,
    "focused scan field",
  );
}

/** Types into whatever has the focus, keys back to back, as a scanner does. */
async function scanKeys(text: string) {
  await markDocument(s.driver);
  await s.driver
    .actions({ async: true })
    .sendKeys(text + Key.ENTER)
    .perform();
}

/** Waits for the Grade Item screen after a submit; returns the address. */
/**
 * Every page load collapses the desktop sidebar from 300px to 70px, moving
 * the screen's buttons; a driver that clicks by position (WebKit's) must wait
 * until they stand still.
 */
const waitForSettledFrame = () =>
  waitUntil(
    s.driver,
    `const bar = document.querySelector('[data-sidebar="desktop"]');
     const width = bar ? bar.getBoundingClientRect().width : 0;
     return width === 0 || width === 70;`,
    5000,
    "the sidebar's collapse",
  );

/** After a submit (scanKeys or submitField), the new document's address. */
async function landOnGrade(): Promise<string> {
  await waitForNewDocument(s.driver);
  await waitUntil(
    s.driver,
    `return location.pathname === "/grade" && document.readyState === "complete" && document.querySelector(${JSON.stringify(LOOKUP)})`,
    5000,
    "the Grade Item screen",
  );
  await waitForSettledFrame();
  return read<string>(s.driver, "return location.pathname + location.search");
}

const lookupValue = () =>
  read<string>(s.driver, `return document.querySelector("${LOOKUP}").value`);

const clickButton = async (text: string) =>
  clickWhenStill(
    s.driver,
    await s.driver.findElement(
      By.xpath(`//button[normalize-space()=${xq(text)}]`),
    ),
  );

const clickChip = async (criterion: string, option: string) =>
  clickWhenStill(
    s.driver,
    await s.driver.findElement(
      By.xpath(
        `//*[@data-criterion=${xq(criterion)}]//button[normalize-space()=${xq(option)}]`,
      ),
    ),
  );

const clickGrade = async (value: string) =>
  clickWhenStill(
    s.driver,
    await s.driver.findElement(By.css(`[data-grade="${value}"]`)),
  );

/** An XPath string literal (texts here hold no double quotes). */
const xq = (t: string) => `"${t}"`;

const state = () =>
  read<{
    card: boolean;
    bxid: string | null;
    chips: string[];
    grade: string | null;
    notes: string | null;
    saveDisabled: boolean | null;
  }>(
    s.driver,
    `const q = (sel) => document.querySelector(sel);
     return {
       card: !!q('${CARD}'),
       bxid: q('[data-testid="item-bxid"]')?.textContent ?? null,
       chips: [...document.querySelectorAll('[data-criterion] [aria-checked="true"]')]
         .map((b) => b.closest('[data-criterion]').dataset.criterion + "=" + b.textContent),
       grade: q('[data-grade][aria-checked="true"]')?.dataset.grade ?? null,
       notes: q('#grade-notes')?.value ?? null,
       saveDisabled: [...document.querySelectorAll('button')]
         .find((b) => b.textContent === 'Save Grade')?.disabled ?? null,
     };`,
  );

/** Wraps console.log so each call's arguments are kept as JSON. */
const captureLog = () =>
  s.driver.executeScript(`
    window.__logged = [];
    const original = console.log;
    console.log = function (...args) {
      window.__logged.push(JSON.stringify(args));
      return original.apply(this, args);
    };`);
const logged = () => read<string[]>(s.driver, "return window.__logged");

describe("scan to saved grade", () => {
  it("carries a scanned BXID through lookup, answers and save", async () => {
    await openScan();
    await scanKeys("bx-2026-00147");
    expect(await landOnGrade()).toBe("/grade?bxid=bx-2026-00147");
    expect(await lookupValue()).toBe("bx-2026-00147");
    expect(
      await read(
        s.driver,
        `return document.activeElement === document.querySelector("${LOOKUP}")`,
      ),
    ).toBe(false);
    expect((await state()).card).toBe(false);

    await clickButton("Lookup");
    await waitForValue(
      s.driver,
      `return document.querySelector('[data-testid="item-bxid"]')?.textContent`,
      "BX-2026-00147",
    );
    expect(await lookupValue()).toBe("bx-2026-00147");
    expect((await state()).saveDisabled).toBe(true);

    await captureLog();
    await clickChip("functional", "Major issues");
    await clickChip("screen", "Perfect");
    await clickChip("functional", "Partial issues");
    await clickChip("functional", "Partial issues");
    await clickGrade("A");
    await clickGrade("B-");
    await clickGrade("B-");
    await s.driver
      .findElement(By.css("#grade-notes"))
      .sendKeys("Scuffed corner", Key.ENTER, "box missing ");

    expect(await state()).toMatchObject({
      chips: ["screen=Perfect", "functional=Partial issues"],
      grade: "B-",
      notes: "Scuffed corner\nbox missing ",
      saveDisabled: false,
    });
    expect(
      await read(
        s.driver,
        `return document.querySelector('[data-testid="grade-description"]').textContent`,
      ),
    ).toBe("Heavy wear, works");

    await clickButton("Save Grade");
    await waitUntil(s.driver, `return !document.querySelector('${CARD}')`);
    expect(await logged()).toEqual([
      JSON.stringify([
        {
          bxid: "BX-2026-00147",
          grade: "B-",
          conditions: { functional: "Partial issues", screen: "Perfect" },
          notes: "Scuffed corner\nbox missing ",
        },
      ]),
    ]);
    expect(await lookupValue()).toBe("");

    // The next item starts blank.
    await s.driver.findElement(By.css(LOOKUP)).sendKeys("next", Key.ENTER);
    await waitUntil(s.driver, `return document.querySelector('${CARD}')`);
    expect(await state()).toMatchObject({
      bxid: "NEXT",
      chips: [],
      grade: null,
      notes: "",
      saveDisabled: true,
    });
  });

  it("reaches the Grade Item screen with all 13 characters, ten times in a row", async () => {
    for (let i = 0; i < 10; i++) {
      const bxid = `BX-2026-0${String(1470 + i).padStart(4, "0")}`;
      expect(bxid).toHaveLength(13);
      await openScan();
      await scanKeys(bxid);
      expect(await landOnGrade()).toBe(`/grade?bxid=${bxid}`);
      expect(await lookupValue()).toBe(bxid);
    }
  });

  // The lookup field receives the text exactly as it was scanned, whatever
  // it holds; the address carries it query-encoded.
  it.each([
    ["BX+2026+1", "/grade?bxid=BX%2B2026%2B1"],
    ["BX-2026#00147", "/grade?bxid=BX-2026%2300147"],
    ["BX-2026&bxid=X", "/grade?bxid=BX-2026%26bxid%3DX"],
    ["BX 2026 1  ", "/grade?bxid=BX+2026+1++"],
    ["  bx-2026-00147", "/grade?bxid=++bx-2026-00147"],
  ])("%j arrives unaltered", async (text, address) => {
    await openScan();
    await markDocument(s.driver);
    await s.driver.findElement(By.css(SCAN_FIELD)).sendKeys(text, Key.ENTER);
    expect(await landOnGrade()).toBe(address);
    expect(await read(s.driver, "return location.hash")).toBe("");
    expect(await lookupValue()).toBe(text);
  });
});

describe("Grade Item screen", () => {
  it("Cancel hides the card; the next lookup brings the answers back", async () => {
    await open("/grade?bxid=bx-1");
    await clickButton("Lookup");
    await waitUntil(s.driver, `return document.querySelector('${CARD}')`);
    await clickChip("body", "Light wear");
    await clickChip("accessories", "None");
    await clickGrade("C");
    await s.driver.findElement(By.css("#grade-notes")).sendKeys("dent");
    await captureLog();
    await clickButton("Cancel");
    await waitUntil(s.driver, `return !document.querySelector('${CARD}')`);
    expect(await lookupValue()).toBe("bx-1");

    const field = s.driver.findElement(By.css(LOOKUP));
    await field.clear();
    await field.sendKeys("bx-2", Key.ENTER);
    await waitUntil(s.driver, `return document.querySelector('${CARD}')`);
    expect(await state()).toMatchObject({
      bxid: "BX-2",
      chips: ["body=Light wear", "accessories=None"],
      grade: "C",
      notes: "dent",
      saveDisabled: false,
    });
    expect(await logged()).toEqual([]);
  });

  it("plays the card's entrance only when it appears", async () => {
    await open("/grade?bxid=x");
    await waitForSettledFrame();
    const lookup = await s.driver.findElement(
      By.xpath(`//button[normalize-space()="Lookup"]`),
    );
    const frames = await sampleFramesAround<number>(
      s.driver,
      `const c = document.querySelector('${CARD}');
       return c ? parseFloat(getComputedStyle(c).opacity) : -1;`,
      400,
      "click",
      () => clickWhenStill(s.driver, lookup),
    );
    const shown = frames.map((f) => f.v).filter((v) => v >= 0);
    expect(Math.min(...shown)).toBeLessThan(0.5);
    await waitForNumber(
      s.driver,
      `return parseFloat(getComputedStyle(document.querySelector('${CARD}')).opacity)`,
      1,
    );

    const again = await sampleFramesAround<[number, string]>(
      s.driver,
      `const c = document.querySelector('${CARD}');
       return [parseFloat(getComputedStyle(c).opacity), getComputedStyle(c).transform];`,
      200,
      "click",
      () => clickWhenStill(s.driver, lookup),
    );
    for (const f of again) expect(f.v).toEqual([1, "none"]);
  });

  it("draws the chosen grade in its colour with the ring, easing over 150ms", async () => {
    await open("/grade?bxid=x");
    await clickButton("Lookup");
    await waitUntil(s.driver, `return document.querySelector('${CARD}')`);
    await clickGrade("B-");
    const sel = '[data-grade="B-"]';
    // Wait for the 150ms transition to end (colour and ring alike).
    await waitUntil(
      s.driver,
      `const cs = getComputedStyle(document.querySelector('${sel}'));
       return cs.color === "rgb(0, 0, 0)" &&
         cs.boxShadow.includes("rgb(241, 196, 15) 0px 0px 0px 4px");`,
    );
    const look = await read<Record<string, string>>(
      s.driver,
      `const cs = getComputedStyle(document.querySelector('${sel}'));
       return { bg: cs.backgroundColor, shadow: cs.boxShadow,
         property: cs.transitionProperty, duration: cs.transitionDuration,
         easing: cs.transitionTimingFunction };`,
    );
    expect(alphaOf(look.bg)).toBeCloseTo(0.8, 2);
    expect(look.property).toContain("background-color");
    expect(look.property).toContain("box-shadow");
    expect(look.duration.split(", ").every((d) => d === "0.15s")).toBe(true);
    expect(look.easing).toContain("cubic-bezier(0.4, 0, 0.2, 1)");
    // A 2px card-coloured gap, then 2px of yellow out to 4px.
    expect(look.shadow).toContain("rgb(23, 23, 23) 0px 0px 0px 2px");
    expect(look.shadow).toContain("rgb(241, 196, 15) 0px 0px 0px 4px");
  });

  it("shows Save Grade disabled at half opacity with the not-allowed pointer", async () => {
    await open("/grade?bxid=x");
    await clickButton("Lookup");
    await waitUntil(s.driver, `return document.querySelector('${CARD}')`);
    const look = await read<Record<string, string>>(
      s.driver,
      `const b = [...document.querySelectorAll('button')].find((b) => b.textContent === 'Save Grade');
       const cs = getComputedStyle(b);
       return { opacity: cs.opacity, cursor: cs.cursor, disabled: String(b.disabled) };`,
    );
    expect(look).toEqual({
      opacity: "0.5",
      cursor: "not-allowed",
      disabled: "true",
    });
  });

  const columns = () =>
    read<number>(
      s.driver,
      `return getComputedStyle(document.querySelector('[data-testid="grade-grid"]'))
         .gridTemplateColumns.split(" ").length`,
    );

  it("lays the grade grid out in five columns from 48rem", async () => {
    await open("/grade?bxid=x");
    await clickButton("Lookup");
    await waitUntil(s.driver, `return document.querySelector('${CARD}')`);
    expect(await columns()).toBe(5);
  });

  it.skipIf(!supports("narrow"))(
    "lays the grade grid out in three columns below 48rem",
    async () => {
      try {
        await setViewport(s.driver, 767, 700);
        await open("/grade?bxid=x");
        await clickButton("Lookup");
        await waitUntil(s.driver, `return document.querySelector('${CARD}')`);
        expect(await columns()).toBe(3);
        await setViewport(s.driver, 768, 700);
        expect(await columns()).toBe(5);
      } finally {
        await setViewport(s.driver, WIDE.width, WIDE.height);
      }
    },
  );
});

describe("Scan & Grade screen", () => {
  it("keeps the text across modes and gives the field the focus back", async () => {
    await openScan();
    await s.driver.findElement(By.css(SCAN_FIELD)).sendKeys("bx-9");
    await clickButton("Camera Scan");
    await waitUntil(
      s.driver,
      `return document.querySelector('[data-testid="camera-panel"]')`,
    );
    await clickWhenStill(
      s.driver,
      await s.driver.findElement(By.css('[data-testid="camera-panel"]')),
    );
    await clickButton("Manual Entry");
    await waitUntil(
      s.driver,
      `return document.activeElement?.matches('${SCAN_FIELD}')`,
    );
    expect(
      await read(
        s.driver,
        `return document.querySelector('${SCAN_FIELD}').value`,
      ),
    ).toBe("bx-9");
    expect(await read(s.driver, "return location.pathname")).toBe("/scan");
  });

  it("ignores a blank scan", async () => {
    await openScan();
    await s.driver.findElement(By.css(SCAN_FIELD)).sendKeys("   ", Key.ENTER);
    const gradeItem = s.driver.findElement(
      By.xpath(`//button[normalize-space()="Grade Item"]`),
    );
    expect(await gradeItem.isEnabled()).toBe(false);
    expect(
      await read(s.driver, readStyle(`${SCAN_FIELD}`, "font-family")),
    ).toContain("monospace");
    expect(await read(s.driver, "return location.pathname")).toBe("/scan");
    expect(
      await read(
        s.driver,
        `return document.querySelector('[data-testid="recent-scans"]')`,
      ),
    ).toBeNull();
  });
});
