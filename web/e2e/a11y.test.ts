// axe-core over every screen, with the sidebar closed and open (and the
// narrow drawer where the engine allows narrow windows). The only tolerated
// findings are contrast pairs that the theme's own colour tokens produce.
import { appendFileSync } from "node:fs";
import { afterAll, beforeAll, describe, expect, it } from "vitest";
import { By } from "selenium-webdriver";
import { startSession, supports, WIDE, type Session } from "./support/session";
import {
  clickWhenStill,
  load,
  read,
  readWidth,
  setViewport,
  waitForNumber,
  waitUntil,
} from "./support/page";
import { runAxe, type AxeViolation } from "./support/axe";

/*
 * The theme's own colour pairs that fall below the 4.5:1 that small text
 * needs: its muted text on the surfaces the theme puts it on. Ratios as axe
 * measures them. Any other contrast finding fails.
 */
const CONTRAST_EXCEPTIONS: readonly {
  pair: string;
  fg: string;
  bg: string;
  ratio: number;
}[] = [
  {
    pair: "text-muted on bg-primary",
    fg: "#71717a",
    bg: "#0a0a0a",
    ratio: 4.09,
  },
  { pair: "text-muted on bg-card", fg: "#71717a", bg: "#171717", ratio: 3.7 },
  {
    pair: "text-muted on bg-tertiary",
    fg: "#71717a",
    bg: "#1f1f1f",
    ratio: 3.41,
  },
  // Notice rows: the accent at 10% over bg-card.
  {
    pair: "text-muted on accent-red/10 over bg-card",
    fg: "#71717a",
    bg: "#2c1b1b",
    ratio: 3.39,
  },
  {
    pair: "text-muted on bx-yellow/10 over bg-card",
    fg: "#71717a",
    bg: "#2d2816",
    ratio: 3.04,
  },
];

const channels = (hex: string) =>
  [1, 3, 5].map((i) => parseInt(hex.slice(i, i + 2), 16));

/** Same colour within a step or two: engines round colour mixes apart. */
const near = (a: string, b: string) =>
  /^#[0-9a-f]{6}$/i.test(a) &&
  channels(a).every((v, i) => Math.abs(v - channels(b)[i]) <= 2);

const DESKTOP = '[data-sidebar="desktop"]';

let s: Session;

beforeAll(async () => {
  s = await startSession();
});
afterAll(async () => {
  await s?.quit();
});

interface Screen {
  path: string;
  heading: string;
  /** Brings the screen into its fullest state (e.g. an item looked up). */
  prepare?: () => Promise<void>;
}

const SCREENS: Screen[] = [
  { path: "/", heading: "Dashboard" },
  {
    path: "/grade?bxid=BX-2026-00147",
    heading: "Grade Item",
    prepare: async () => {
      await clickWhenStill(
        s.driver,
        await s.driver.findElement(By.xpath("//button[.='Lookup']")),
      );
      await waitUntil(
        s.driver,
        "return !!document.querySelector('[data-testid=item-card]')",
      );
      // A chosen grade adds its description line and the selection ring.
      await clickWhenStill(
        s.driver,
        await s.driver.findElement(By.css('[data-grade="B-"]')),
      );
      await waitUntil(
        s.driver,
        "return !!document.querySelector('[data-testid=grade-description]')",
      );
    },
  },
  { path: "/scan", heading: "Scan & Grade" },
  { path: "/items", heading: "Items" },
  { path: "/reports", heading: "Reports" },
  { path: "/settings", heading: "Settings" },
];

async function open(screen: Screen) {
  await load(s.driver, s.url(screen.path));
  await waitUntil(
    s.driver,
    `return document.querySelector('h1')?.textContent === ${JSON.stringify(screen.heading)}`,
    5000,
  );
  // Enter animations and the sidebar's first collapse have run out.
  await waitUntil(
    s.driver,
    `const bar = document.querySelector('${DESKTOP}');
     const w = bar ? bar.getBoundingClientRect().width : 0;
     return (w === 0 || w === 70) && document.getAnimations().length === 0 &&
       [...document.querySelectorAll('main *')].every(e => getComputedStyle(e).opacity !== '0');`,
    5000,
    "a settled screen",
  );
  await screen.prepare?.();
}

/**
 * SORTIVO_AXE_LOG names a file that gets one line per run: where, and how
 * many nodes each rule flagged (a record to compare builds by).
 */
function logCounts(where: string, violations: AxeViolation[]) {
  const file = process.env.SORTIVO_AXE_LOG;
  if (!file) return;
  const counts = Object.fromEntries(
    violations.map((v) => [v.id, v.nodes.length]),
  );
  appendFileSync(file, `${s.engine} ${where}: ${JSON.stringify(counts)}\n`);
}

/** Runs axe; returns what the exception table does not cover, readably. */
async function findings(where: string): Promise<string[]> {
  const violations = await runAxe(s.driver);
  logCounts(where, violations);
  return unexpected(violations);
}

function unexpected(violations: AxeViolation[]): string[] {
  const out: string[] = [];
  for (const v of violations) {
    for (const n of v.nodes) {
      if (v.id === "color-contrast" && n.data) {
        const fg = String(n.data.fgColor);
        const bg = String(n.data.bgColor);
        const ratio = Number(n.data.contrastRatio);
        const known = CONTRAST_EXCEPTIONS.find(
          (e) =>
            near(fg, e.fg) &&
            near(bg, e.bg) &&
            Math.abs(e.ratio - ratio) < 0.05,
        );
        if (known) continue;
        out.push(`color-contrast ${fg} on ${bg} = ${ratio} at ${n.target}`);
        continue;
      }
      out.push(`${v.id} at ${n.target.join(" ")}: ${n.html.slice(0, 120)}`);
    }
  }
  return out;
}

const pointerAway = () =>
  s.driver.actions({ async: true }).move({ x: 900, y: 400 }).perform();

async function openSidebar() {
  const bar = await s.driver.findElement(By.css(DESKTOP));
  await s.driver.actions({ async: true }).move({ origin: bar }).perform();
  await waitForNumber(s.driver, readWidth(DESKTOP), 300, 0);
  await waitUntil(
    s.driver,
    `return [...document.querySelectorAll('${DESKTOP} a span')]
       .every(e => getComputedStyle(e).opacity === '1')`,
  );
}

describe("axe on every screen", () => {
  beforeAll(async () => {
    await setViewport(s.driver, WIDE.width, WIDE.height);
  });

  // One level-one heading, and no level skipped on the way down.
  it.each(SCREENS.map((x) => [x.heading, x] as const))(
    "%s has one h1 and no skipped heading level",
    async (_, screen) => {
      await open(screen);
      const levels = await read<number[]>(
        s.driver,
        `return [...document.querySelectorAll("h1, h2, h3, h4, h5, h6")]
           .map((h) => Number(h.tagName[1]))`,
      );
      expect(levels.filter((l) => l === 1)).toEqual([1]);
      expect(levels[0]).toBe(1);
      levels.forEach((l, i) => {
        if (i > 0) expect(l).toBeLessThanOrEqual(levels[i - 1] + 1);
      });
    },
  );

  it.each(SCREENS.map((x) => [x.heading, x] as const))(
    "%s, sidebar closed and open",
    async (_, screen) => {
      await pointerAway();
      await open(screen);
      const closed = await findings(`${screen.heading} (sidebar closed)`);
      await openSidebar();
      const opened = await findings(`${screen.heading} (sidebar open)`);
      await pointerAway();
      expect({ closed, opened }).toEqual({ closed: [], opened: [] });
    },
  );
});

describe.runIf(supports("narrow"))("axe on the narrow layout", () => {
  beforeAll(async () => {
    await setViewport(s.driver, 600, 800);
  });
  afterAll(async () => {
    await setViewport(s.driver, WIDE.width, WIDE.height);
  });

  it.each(SCREENS.map((x) => [x.heading, x] as const))(
    "%s, top bar and open drawer",
    async (_, screen) => {
      await open(screen);
      const bar = await findings(`${screen.heading} (narrow)`);
      await s.driver.findElement(By.css('[data-sidebar="menu"]')).click();
      await waitUntil(
        s.driver,
        `const d = document.querySelector('[data-sidebar="drawer"]');
         return d && getComputedStyle(d).opacity === '1' &&
           d.getBoundingClientRect().left === 0;`,
      );
      const drawer = await findings(`${screen.heading} (drawer open)`);
      expect({ bar, drawer }).toEqual({ bar: [], drawer: [] });
    },
  );
});
