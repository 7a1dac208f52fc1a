// Keyboard and scanner paths through the screens, with real key presses:
// the Tab order, one stop per single-choice group, arrows that move and
// choose, where the focus goes after a change of screen and after a save,
// and a focus indication that no scroll box clips.
import { afterAll, beforeAll, describe, expect, it } from "vitest";
import { By, Key } from "selenium-webdriver";
import { startSession, supports, WIDE, type Session } from "./support/session";
import {
  clickWhenStill,
  load,
  read,
  setViewport,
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

const DESKTOP = '[data-sidebar="desktop"]';
const CARD = '[data-testid="item-card"]';

/** Loads a path with the pointer out of the way, once the sidebar is still. */
async function open(path: string) {
  await s.driver.actions({ async: true }).move({ x: 900, y: 400 }).perform();
  await load(s.driver, s.url(path));
  await waitUntil(
    s.driver,
    `const w = document.querySelector('${DESKTOP}')?.getBoundingClientRect().width;
     return w === 70 && document.querySelector('h1');`,
    5000,
    "the collapsed sidebar",
  );
}

const keys = (...k: string[]) =>
  s.driver
    .actions({ async: true })
    .sendKeys(...k)
    .perform();

/**
 * The focused element as "role name": its role (explicit, else a short form
 * of its tag) and its accessible name as the page states it.
 */
const FOCUSED = `
  const e = document.activeElement;
  if (!e || e === document.body) return "body";
  const role = e.getAttribute("role") ||
    ({ A: "link", BUTTON: "button", INPUT: "textbox", TEXTAREA: "textbox", H1: "heading" })[e.tagName] ||
    e.tagName.toLowerCase();
  const byId = (ids) => ids.split(" ").map((id) => document.getElementById(id)?.textContent ?? "").join(" ");
  const name = e.getAttribute("aria-label") ||
    (e.getAttribute("aria-labelledby") && byId(e.getAttribute("aria-labelledby"))) ||
    (e.labels && e.labels[0] ? e.labels[0].textContent : "") ||
    e.textContent;
  return role + " " + name.trim();`;

const focused = () => read<string>(s.driver, FOCUSED);

/**
 * For the focused element: whether the engine shows its own focus
 * indication, and which scroll or clip boxes would cut a 3px ring around it.
 */
const RING = `
  const e = document.activeElement;
  const cs = getComputedStyle(e);
  const ring = 3;
  const r = e.getBoundingClientRect();
  const clipped = [];
  for (let a = e.parentElement; a && a !== document.body; a = a.parentElement) {
    const st = getComputedStyle(a);
    if (st.overflowX === "visible" && st.overflowY === "visible") continue;
    const box = a.getBoundingClientRect();
    const left = box.left + a.clientLeft, top = box.top + a.clientTop;
    const inside = r.left - ring >= left && r.top - ring >= top &&
      r.right + ring <= left + a.clientWidth && r.bottom + ring <= top + a.clientHeight;
    if (!inside) clipped.push(a.tagName.toLowerCase() + "." + [...a.classList].slice(0, 4).join("."));
  }
  // Fields show focus by their border turning bx-yellow, everything else by
  // the engine's own outline.
  const shown = cs.outlineStyle !== "none" ||
    (e.matches("input, textarea") && cs.borderTopColor === "rgb(241, 196, 15)");
  return { visible: e.matches(":focus-visible") && shown, clipped };`;

/**
 * Tabs `n` times from the current focus (backwards with Shift when `back`),
 * reading each stop and its ring.
 */
async function tabThrough(n: number, back = false) {
  const stops: string[] = [];
  const faults: string[] = [];
  for (let i = 0; i < n; i++) {
    if (back) {
      await s.driver
        .actions({ async: true })
        .keyDown(Key.SHIFT)
        .sendKeys(Key.TAB)
        .keyUp(Key.SHIFT)
        .perform();
    } else {
      await keys(Key.TAB);
    }
    const name = await focused();
    stops.push(name);
    const ring = await read<{ visible: boolean; clipped: string[] }>(
      s.driver,
      RING,
    );
    if (!ring.visible) faults.push(`${name}: no focus indication`);
    for (const c of ring.clipped) faults.push(`${name}: clipped by ${c}`);
  }
  return { stops, faults };
}

/** Puts the focus at the start of the document, before the first stop. */
const focusStart = () =>
  s.driver.executeScript(
    "document.activeElement?.blur(); window.getSelection()?.removeAllRanges();",
  );

/** Focuses an element from script, as a starting point for key presses. */
const focusOn = (selector: string) =>
  s.driver.executeScript(
    "document.querySelector(arguments[0]).focus()",
    selector,
  );

const SIDEBAR_STOPS = [
  "link Dashboard",
  "link Grade Item",
  "link Scan & Grade",
  "link Items",
  "link Reports",
  "link Settings",
  "link Logout",
];

describe("Tab order", () => {
  it("walks the Grade Item screen with one stop per group, ring always whole", async () => {
    await open("/grade?bxid=bx-1");
    await s.driver.findElement(By.css("#grade-lookup")).sendKeys(Key.ENTER);
    await waitUntil(s.driver, `return !!document.querySelector('${CARD}')`);
    const { stops, faults } = await tabThrough(9);
    expect(stops).toEqual([
      "button Lookup",
      "button Camera",
      "radio Perfect",
      "radio Like new",
      "radio Fully functional",
      "radio All included",
      "radio A+Like New",
      "textbox Notes",
      // Save Grade is disabled until a grade is chosen.
      "button Cancel",
    ]);
    expect(faults).toEqual([]);
  });

  // From the top of the page: the entries, then the screen's controls, each
  // single-choice group once.
  it.each([
    ["/", ["button Grade New Item", "button Bulk Grade", "button Export CSV"]],
    [
      "/items",
      [
        "button Export",
        "textbox Search by BXID or name",
        "radio All Grades",
        "button Previous page",
        "button Next page",
      ],
    ],
    [
      "/reports",
      [
        "button Last 7 Days",
        "button Export CSV",
        "button Export PDF",
        "button Export CSV",
        "button All Graded Items",
        "button Today's Items",
        "button Pending Review",
        "button Grade A Items",
      ],
    ],
    [
      "/settings",
      [
        "textbox Display Name",
        "textbox Email",
        "switch Push Notifications",
        "switch Auto-Save Grades",
        "textbox API Endpoint",
        "radio Dark",
        "button Save Changes",
      ],
    ],
  ])("walks %s, ring always whole", async (path, screenStops) => {
    await open(path);
    await focusStart();
    const { stops, faults } = await tabThrough(
      SIDEBAR_STOPS.length + screenStops.length,
    );
    expect(stops).toEqual([...SIDEBAR_STOPS, ...screenStops]);
    expect(faults).toEqual([]);
  });

  it("walks Scan & Grade back from its focused field: the mode tabs are one stop", async () => {
    await open("/scan");
    await waitForValue(s.driver, FOCUSED, "textbox BXID");
    const { stops, faults } = await tabThrough(8, true);
    expect(stops).toEqual([
      "tab Manual Entry",
      ...[...SIDEBAR_STOPS].reverse(),
    ]);
    expect(faults).toEqual([]);
  });
});

describe("Arrow keys in single-choice groups", () => {
  const checked = (group: string) =>
    read<string[]>(
      s.driver,
      `return [...document.querySelectorAll(${JSON.stringify(group)} + ' [aria-checked="true"]')]
         .map((e) => e.dataset.grade ?? e.textContent)`,
    );

  async function openCard() {
    await open("/grade?bxid=bx-1");
    const field = await s.driver.findElement(By.css("#grade-lookup"));
    await field.sendKeys(Key.ENTER);
    await waitUntil(s.driver, `return !!document.querySelector('${CARD}')`);
  }

  it("move and choose in the grade grid, wrapping at the ends", async () => {
    await openCard();
    const grid = '[data-testid="grade-grid"]';
    await focusOn(`${grid} [tabindex="0"]`);
    expect(await focused()).toBe("radio A+Like New");
    expect(await checked(grid)).toEqual([]);
    const path: [string, string][] = [
      [Key.ARROW_RIGHT, "A"],
      [Key.ARROW_DOWN, "A-"],
      [Key.END, "F"],
      [Key.ARROW_RIGHT, "A+"],
      [Key.ARROW_LEFT, "F"],
      [Key.ARROW_UP, "D"],
      [Key.HOME, "A+"],
    ];
    for (const [key, grade] of path) {
      await keys(key);
      expect(await checked(grid)).toEqual([grade]);
      expect(
        await read(
          s.driver,
          "return document.activeElement.dataset.grade ?? null",
        ),
      ).toBe(grade);
    }
    // The chosen grade's description is tied to it and shown.
    await keys(Key.END);
    expect(
      await read(
        s.driver,
        `const e = document.activeElement;
         return document.getElementById(e.getAttribute("aria-describedby")).textContent`,
      ),
    ).toBe("No value");
    // Only the chosen button is a Tab stop.
    expect(
      await read(
        s.driver,
        `return [...document.querySelectorAll('${grid} [tabindex="0"]')].map(e => e.dataset.grade)`,
      ),
    ).toEqual(["F"]);
  });

  it("move and choose within one criterion, leaving the others alone", async () => {
    await openCard();
    const body = '[data-criterion="body"]';
    await focusOn(`${body} [tabindex="0"]`);
    await keys(Key.ARROW_RIGHT, Key.ARROW_RIGHT);
    expect(await checked(body)).toEqual(["Heavy wear"]);
    await keys(Key.ARROW_LEFT);
    expect(await checked(body)).toEqual(["Light wear"]);
    expect(
      await checked("[data-criterion]:not([data-criterion=body])"),
    ).toEqual([]);
    // Tab leaves the group from its chosen chip to the next criterion.
    await keys(Key.TAB);
    expect(await focused()).toBe("radio Fully functional");
  });

  it("filter the Items table from the keyboard", async () => {
    await open("/items");
    await focusOn('[role="radiogroup"] [tabindex="0"]');
    await keys(Key.ARROW_RIGHT);
    await waitForValue(
      s.driver,
      `return document.querySelectorAll('tbody tr').length + " rows"`,
      "2 rows",
    );
    await keys(Key.END);
    await waitForValue(
      s.driver,
      `return document.querySelectorAll('tbody tr').length + " rows"`,
      "0 rows",
    );
    expect(await focused()).toBe("radio D");
  });

  it("switch the Scan & Grade mode; back in manual the field has the focus", async () => {
    await open("/scan");
    await waitForValue(s.driver, FOCUSED, "textbox BXID");
    await s.driver
      .actions({ async: true })
      .keyDown(Key.SHIFT)
      .sendKeys(Key.TAB)
      .keyUp(Key.SHIFT)
      .perform();
    expect(await focused()).toBe("tab Manual Entry");
    await keys(Key.ARROW_RIGHT);
    await waitUntil(
      s.driver,
      "return !!document.querySelector('[data-testid=camera-panel]')",
    );
    expect(await focused()).toBe("tab Camera Scan");
    await keys(Key.HOME);
    await waitForValue(s.driver, FOCUSED, "textbox BXID");
  });
});

describe("Focus for the next scan", () => {
  /** Wraps console.log so each call's first argument is kept as JSON. */
  const captureLog = () =>
    s.driver.executeScript(`
      window.__logged = [];
      const original = console.log;
      console.log = function (...args) {
        window.__logged.push(JSON.stringify(args[0]));
        return original.apply(this, args);
      };`);

  it.each([
    ["Save Grade", "BX-2026-00150"],
    ["Cancel", "BX-2026-00151"],
  ])(
    "after %s a fast-typed BXID and Enter look the next item up",
    async (button, next) => {
      await open("/grade?bxid=bx-2026-00149");
      await clickWhenStill(
        s.driver,
        await s.driver.findElement(By.xpath("//button[.='Lookup']")),
      );
      await waitUntil(s.driver, `return !!document.querySelector('${CARD}')`);
      await clickWhenStill(
        s.driver,
        await s.driver.findElement(By.css('[data-grade="B"]')),
      );
      await captureLog();
      await clickWhenStill(
        s.driver,
        await s.driver.findElement(By.xpath(`//button[.='${button}']`)),
      );
      // The scanner types at once, into whatever has the focus.
      await keys(next + Key.ENTER);
      await waitForValue(
        s.driver,
        `return document.querySelector('[data-testid="item-bxid"]')?.textContent ?? null`,
        next,
      );
      expect(await focused()).toBe("textbox Enter BXID or scan barcode");
      const logged = await read<string[]>(s.driver, "return window.__logged");
      expect(logged.map((l) => JSON.parse(l).bxid)).toEqual(
        button === "Save Grade" ? ["BX-2026-00149"] : [],
      );
    },
  );
});

describe("Focus after a change of screen", () => {
  it("Enter on an entry moves the focus to the new screen's heading", async () => {
    await open("/");
    await focusStart();
    await keys(Key.TAB, Key.TAB, Key.TAB, Key.TAB);
    expect(await focused()).toBe("link Items");
    await keys(Key.ENTER);
    await waitForValue(s.driver, FOCUSED, "heading Items");
    // The next Tab starts at the top of the new screen.
    await keys(Key.TAB);
    expect(await focused()).toBe("button Export");
  });

  it.each([
    ["/reports", "heading Reports"],
    ["/scan", "textbox BXID"],
  ])("a click on the entry for %s leaves the focus on %s", async (href, to) => {
    await open("/settings");
    await clickWhenStill(
      s.driver,
      await s.driver.findElement(By.css(`${DESKTOP} a[href="${href}"]`)),
    );
    await waitForValue(s.driver, FOCUSED, to);
    // A mouse user sees no focus ring on the heading.
    expect(
      await read(
        s.driver,
        `const e = document.activeElement;
         return e.tagName !== "H1" ||
           (!e.matches(":focus-visible") && getComputedStyle(e).outlineStyle === "none");`,
      ),
    ).toBe(true);
  });
});

describe.runIf(supports("narrow"))("The narrow drawer by keyboard", () => {
  afterAll(async () => {
    await setViewport(s.driver, WIDE.width, WIDE.height);
  });

  it("opens from the menu button, is walked in order, and gives the focus back on close", async () => {
    await setViewport(s.driver, 600, 800);
    await load(s.driver, s.url("/items"));
    await focusStart();
    await keys(Key.TAB);
    expect(await focused()).toBe("button Menu");
    await keys(Key.ENTER);
    // In place once its slide has ended.
    await waitUntil(
      s.driver,
      `const d = document.querySelector('[data-sidebar="drawer"]');
       return d && d.getBoundingClientRect().left === 0 &&
         getComputedStyle(d).opacity === "1";`,
    );
    const { stops, faults } = await tabThrough(8);
    expect(stops).toEqual(["button Close menu", ...SIDEBAR_STOPS]);
    expect(faults).toEqual([]);
    await s.driver
      .actions({ async: true })
      .keyDown(Key.SHIFT)
      .sendKeys(...Array<string>(7).fill(Key.TAB))
      .keyUp(Key.SHIFT)
      .perform();
    expect(await focused()).toBe("button Close menu");
    await keys(Key.ENTER);
    await waitUntil(
      s.driver,
      `return !document.querySelector('[data-sidebar="drawer"]')`,
    );
    expect(await focused()).toBe("button Menu");
  });
});
