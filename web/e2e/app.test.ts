// The page, its theme and its router, in a real engine.
import { afterAll, beforeAll, beforeEach, describe, expect, it } from "vitest";
import { By } from "selenium-webdriver";
import { startSession, supports, WIDE, type Session } from "./support/session";
import {
  load,
  read,
  readStyle,
  readWidth,
  setViewport,
  waitForNumber,
  waitForValue,
  waitUntil,
} from "./support/page";

let s: Session;

beforeAll(async () => {
  s = await startSession();
});
afterAll(async () => {
  await s?.quit();
});

async function open(path: string) {
  await load(s.driver, s.url(path));
}

/**
 * Waits for a console line ending in `text` (an engine may prefix its source
 * and level; a captured stdout may arrive a little late).
 */
async function expectConsoleLine(text: string, timeoutMs = 3000) {
  const seen: string[] = [];
  const deadline = Date.now() + timeoutMs;
  for (;;) {
    seen.push(...(await s.consoleLines()).map((l) => l.text));
    if (seen.some((l) => l.endsWith(text))) return;
    if (Date.now() > deadline) {
      expect(seen, "console lines").toContain(text);
    }
    await new Promise((r) => setTimeout(r, 50));
  }
}

const headingBody = "return document.querySelector('h1')?.textContent ?? null";
const activeLabels = () =>
  read<string[]>(
    s.driver,
    `return [...document.querySelectorAll('[data-sidebar="desktop"] a[data-active]')].map(a => a.textContent)`,
  );
const pathname = () =>
  read<string>(s.driver, "return location.pathname + location.search");

describe("page and theme", () => {
  beforeAll(async () => {
    await setViewport(s.driver, WIDE.width, WIDE.height);
  });
  beforeEach(async () => {
    await s.driver.actions({ async: true }).move({ x: 900, y: 400 }).perform();
    await open("/");
  });

  it("has the page's fixed head", async () => {
    expect(await s.driver.getTitle()).toBe("Sortivo - Inventory Grading");
    const head = await read<Record<string, string | null>>(
      s.driver,
      `const q = (sel, a) => document.querySelector(sel)?.getAttribute(a) ?? null;
       return {
         lang: document.documentElement.lang,
         icon: q('link[rel="icon"]', 'href'),
         theme: q('meta[name="theme-color"]', 'content'),
         description: q('meta[name="description"]', 'content'),
         inline: String(document.querySelectorAll('script:not([src])').length),
       };`,
    );
    expect(head).toEqual({
      lang: "en",
      icon: "/logo-s.jpg",
      theme: "#0a0a0a",
      description: "Sortivo - Inventory Condition Grading System",
      inline: "0",
    });
  });

  it("declares every colour token on the root", async () => {
    const tokens = await read<Record<string, string>>(
      s.driver,
      `const cs = getComputedStyle(document.documentElement);
       const names = ["bg-primary","bg-secondary","bg-tertiary","bg-card","border",
         "text-primary","text-secondary","text-muted","bx-yellow","bx-yellow-hover",
         "bx-black","accent-green","accent-blue","accent-red","accent-purple"];
       return Object.fromEntries(names.map(n =>
         [n, cs.getPropertyValue("--color-" + n).trim().toLowerCase()]));`,
    );
    expect(tokens).toEqual({
      "bg-primary": "#0a0a0a",
      "bg-secondary": "#141414",
      "bg-tertiary": "#1f1f1f",
      "bg-card": "#171717",
      border: "#27272a",
      "text-primary": "#fafafa",
      "text-secondary": "#a1a1aa",
      "text-muted": "#71717a",
      "bx-yellow": "#f1c40f",
      "bx-yellow-hover": "#d4ac0d",
      "bx-black": "#000",
      "accent-green": "#02dba8",
      "accent-blue": "#4396fd",
      "accent-red": "#eb3d3b",
      "accent-purple": "#a855f7",
    });
  });

  it("applies the global page rules", async () => {
    const g = await read<Record<string, string>>(
      s.driver,
      `const b = getComputedStyle(document.body);
       const h = getComputedStyle(document.documentElement);
       return {
         bodyBg: b.backgroundColor, bodyColor: b.color,
         bodyFont: b.fontFamily.replace(/"/g, ""),
         bodyMinHeight: b.minHeight === innerHeight + "px" ? "viewport" : b.minHeight,
         htmlFont: h.fontFamily.split(",")[0].trim(),
         htmlLineHeight: h.lineHeight, fontSize: h.fontSize, tabSize: h.tabSize,
         margin: b.margin,
       };`,
    );
    expect(g).toEqual({
      bodyBg: "rgb(10, 10, 10)",
      bodyColor: "rgb(250, 250, 250)",
      bodyFont:
        "-apple-system, BlinkMacSystemFont, Segoe UI, Roboto, Helvetica Neue, Arial, sans-serif",
      bodyMinHeight: "viewport",
      htmlFont: "ui-sans-serif",
      htmlLineHeight: "24px",
      fontSize: "16px",
      tabSize: "4",
      margin: "0px",
    });
  });

  it("keeps every colour change under the pointer behind (hover: hover)", async () => {
    const loose = await read<string[]>(
      s.driver,
      `const out = [];
       const walk = (rules, guarded) => {
         for (const r of rules) {
           if (r instanceof CSSMediaRule) {
             walk(r.cssRules, guarded || /hover:\\s*hover/.test(r.conditionText ?? r.media.mediaText));
           } else if (r.cssRules) {
             walk(r.cssRules, guarded);
           }
           if (r instanceof CSSStyleRule && r.selectorText.includes(":hover") && !guarded)
             out.push(r.selectorText);
         }
       };
       for (const sheet of document.styleSheets) walk(sheet.cssRules, false);
       return out;`,
    );
    expect(loose).toEqual([]);
  });

  it("draws the main panel with its border and corner", async () => {
    const main = '[data-sidebar="desktop"] ~ main > div';
    const panel = await read<Record<string, string>>(
      s.driver,
      `const cs = getComputedStyle(document.querySelector(${JSON.stringify(main)}));
       return { pad: cs.paddingLeft, left: cs.borderLeftWidth + " " + cs.borderLeftColor,
                top: cs.borderTopWidth, right: cs.borderRightWidth,
                radius: cs.borderTopLeftRadius, bg: cs.backgroundColor };`,
    );
    expect(panel).toEqual({
      pad: "32px",
      left: "1px rgb(39, 39, 42)",
      top: "1px",
      right: "0px",
      radius: "16px",
      bg: "rgb(10, 10, 10)",
    });
  });

  it("colours navigation entries by state", async () => {
    const entry = (label: string) =>
      `[data-sidebar="desktop"] a[href="${label}"]`;
    expect(
      await read(s.driver, readStyle(entry("/"), "background-color")),
    ).toBe("rgb(241, 196, 15)");
    expect(await read(s.driver, readStyle(entry("/"), "color"))).toBe(
      "rgb(0, 0, 0)",
    );
    expect(await read(s.driver, readStyle(entry("/") + " svg", "color"))).toBe(
      "rgb(0, 0, 0)",
    );
    expect(await read(s.driver, readStyle(entry("/items"), "color"))).toBe(
      "rgb(161, 161, 170)",
    );
    expect(
      await read(s.driver, readStyle(entry("/logout") + " svg", "color")),
    ).toBe("rgb(235, 61, 59)");
    // Under the pointer: background and label ease over 150 ms.
    await s.driver
      .actions({ async: true })
      .move({ origin: await s.driver.findElement(By.css(entry("/items"))) })
      .perform();
    await waitForValue(
      s.driver,
      readStyle(entry("/items"), "background-color"),
      "rgb(31, 31, 31)",
    );
    await waitForValue(
      s.driver,
      readStyle(entry("/items"), "color"),
      "rgb(250, 250, 250)",
    );
    expect(
      await read(s.driver, readStyle(entry("/items") + " svg", "color")),
    ).toBe("rgb(250, 250, 250)");
    expect(
      await read(s.driver, readStyle(entry("/logout") + " svg", "color")),
    ).toBe("rgb(235, 61, 59)");
    await s.driver.actions({ async: true }).move({ x: 900, y: 400 }).perform();
  });

  it("sets the screen title at 1.875rem from 48rem", async () => {
    expect(await read(s.driver, readStyle("h1", "font-size"))).toBe("30px");
    expect(await read(s.driver, readStyle("h1", "line-height"))).toBe("36px");
  });

  it.skipIf(!supports("narrow"))(
    "sets the screen title at 1.5rem below 48rem",
    async () => {
      try {
        await setViewport(s.driver, 767, 700);
        expect(await read(s.driver, readStyle("h1", "font-size"))).toBe("24px");
        expect(await read(s.driver, readStyle("h1", "line-height"))).toBe(
          "32px",
        );
        await setViewport(s.driver, 768, 700);
        expect(await read(s.driver, readStyle("h1", "font-size"))).toBe("30px");
      } finally {
        await setViewport(s.driver, WIDE.width, WIDE.height);
      }
    },
  );
});

describe("routes", () => {
  beforeAll(async () => {
    await setViewport(s.driver, WIDE.width, WIDE.height);
  });
  beforeEach(async () => {
    // Drop what earlier tests logged (an engine without a console source
    // fails later, in the tests that read it).
    await s.consoleLines().catch(() => []);
  });

  it.each([
    ["/", "Dashboard", ["Dashboard"]],
    ["/grade?bxid=BX-2026-00147", "Grade Item", ["Grade Item"]],
    ["/scan", "Scan & Grade", ["Scan & Grade"]],
    ["/items", "Items", ["Items"]],
    ["/reports", "Reports", ["Reports"]],
    ["/settings", "Settings", ["Settings"]],
    ["/Grade", "Grade Item", []],
    ["/grade/", "Grade Item", []],
    ["/ITEMS/", "Items", []],
  ])("a load of %s shows %s", async (path, title, active) => {
    await open(path);
    await waitForValue(s.driver, headingBody, title);
    expect(await activeLabels()).toEqual(active);
  });

  it.each(["/logout", "/grade/extra", "/logout?x=1#y"])(
    "a load of %s draws nothing and warns",
    async (path) => {
      await open(path);
      const page = await read<Record<string, string>>(
        s.driver,
        `return { root: document.getElementById("root").innerHTML,
                  bg: getComputedStyle(document.body).backgroundColor,
                  title: document.title };`,
      );
      expect(page).toEqual({
        root: "",
        bg: "rgb(10, 10, 10)",
        title: "Sortivo - Inventory Grading",
      });
      await expectConsoleLine(`No routes matched location "${path}" `);
    },
  );
});

describe("history", () => {
  beforeAll(async () => {
    await setViewport(s.driver, WIDE.width, WIDE.height);
  });

  const length = () => read<number>(s.driver, "return history.length");
  // Click once the sidebar has come to rest, so the entry is where the
  // driver measured it.
  const click = async (href: string) => {
    await waitUntil(
      s.driver,
      `const w = document.querySelector('[data-sidebar="desktop"]')
         .getBoundingClientRect().width;
       return w === 70 || w === 300;`,
      3000,
      "the sidebar at rest",
    );
    await s.driver
      .findElement(By.css(`[data-sidebar="desktop"] a[href="${href}"]`))
      .click();
  };

  it("pushes a new location and replaces an unchanged one", async () => {
    await open("/");
    // A page load would drop this marker: navigation must stay in the page.
    await s.driver.executeScript("window.__sameDocument = true");
    const start = await length();

    await click("/items");
    await waitForValue(s.driver, "return location.pathname", "/items");
    // The router renders the new location in a transition, just after.
    await waitForValue(s.driver, headingBody, "Items");
    expect(await length()).toBe(start + 1);

    await click("/items");
    expect(await pathname()).toBe("/items");
    expect(await length()).toBe(start + 1);

    await s.driver.navigate().back();
    await waitForValue(s.driver, "return location.pathname", "/");
    await waitForValue(s.driver, headingBody, "Dashboard");
    expect(await read(s.driver, "return window.__sameDocument")).toBe(true);
  });

  it("pushes when only the query differs", async () => {
    await open("/grade?bxid=BX-2026-00147");
    const start = await length();
    await click("/grade");
    await waitForValue(s.driver, "return location.search", "");
    expect(await length()).toBe(start + 1);
    expect(await activeLabels()).toEqual(["Grade Item"]);
  });

  it("empties the page on Logout and rebuilds a closed frame on Back", async () => {
    await open("/reports");
    await s.consoleLines().catch(() => []);
    await click("/logout");
    await waitForValue(
      s.driver,
      "return document.getElementById('root').innerHTML",
      "",
    );
    await expectConsoleLine('No routes matched location "/logout" ');

    // Keep the pointer off the sidebar, or the new frame would open at once.
    await s.driver.actions({ async: true }).move({ x: 900, y: 400 }).perform();
    await s.driver.navigate().back();
    await waitForValue(s.driver, "return location.pathname", "/reports");
    await waitForValue(s.driver, headingBody, "Reports");
    await waitForNumber(
      s.driver,
      readWidth('[data-sidebar="desktop"]'),
      70,
      0.5,
    );
  });

  it("keeps the scroll position across a screen change", async () => {
    await open("/");
    await s.driver.executeScript(
      "document.body.style.height = '3000px'; window.scrollTo(0, 100);",
    );
    // A pointer click where the entry is drawn: no scrolling it into view.
    await s.driver
      .actions({ async: true })
      .move({
        origin: await s.driver.findElement(
          By.css('[data-sidebar="desktop"] a[href="/reports"]'),
        ),
      })
      .click()
      .perform();
    await waitForValue(s.driver, "return location.pathname", "/reports");
    await waitForValue(s.driver, headingBody, "Reports");
    expect(await read(s.driver, "return scrollY")).toBe(100);
  });
});
