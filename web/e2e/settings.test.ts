// The Settings screen in a real engine: switch tracks and knobs, the API
// field, and a fresh screen after leaving it.
import { readFileSync } from "node:fs";
import { afterAll, beforeAll, beforeEach, describe, expect, it } from "vitest";
import { By } from "selenium-webdriver";
import { startSession, WIDE, type Session } from "./support/session";
import {
  clickWhenStill,
  read,
  sampleFramesAround,
  readStyle,
  readTranslateX,
  setViewport,
  waitForNumber,
  waitForValue,
  waitUntil,
} from "./support/page";

// The origin the host's policy admits for connections; the field must show it.
const API_ORIGIN = readFileSync(
  new URL("../../shell/src/config/api-origin.txt", import.meta.url),
  "utf8",
).trim();

const YELLOW = "rgb(241, 196, 15)";
const TERTIARY = "rgb(31, 31, 31)";

let s: Session;

beforeAll(async () => {
  s = await startSession();
  await setViewport(s.driver, WIDE.width, WIDE.height);
});
afterAll(async () => {
  await s?.quit();
});

async function load(path: string) {
  await s.driver.get(s.url(path));
  await waitUntil(s.driver, "return !!document.querySelector('h1')", 5000);
}

const SWITCH = (name: string) => `[role="switch"][aria-label="${name}"]`;
const KNOB = (name: string) => `${SWITCH(name)} > span`;
const PUSH = "Push Notifications";
const AUTO = "Auto-Save Grades";
const NAV = (href: string) => `[data-sidebar="desktop"] a[href="${href}"]`;

/** The input whose label reads `caption`. */
const FIELD = (caption: string) =>
  ({
    "Display Name": "input:not([type=email])",
    Email: "input[type=email]",
    "API Endpoint": "input.font-mono",
  })[caption]!;

const fieldValues = () =>
  read<Record<string, string>>(
    s.driver,
    `const byLabel = t => {
       const l = [...document.querySelectorAll("label")].find(l => l.textContent === t);
       return document.getElementById(l.htmlFor).value;
     };
     return Object.fromEntries(["Display Name", "Email", "API Endpoint"]
       .map(t => [t, byLabel(t)]));`,
  );

async function expectSwitch(name: string, on: boolean) {
  await waitForValue(
    s.driver,
    readStyle(SWITCH(name), "background-color"),
    on ? YELLOW : TERTIARY,
  );
  await waitForNumber(s.driver, readTranslateX(KNOB(name)), on ? 24 : 4, 0.01);
  expect(
    await read(
      s.driver,
      `return document.querySelector('${SWITCH(name)}').getAttribute("aria-checked")`,
    ),
  ).toBe(String(on));
}

async function expectFresh() {
  expect(await fieldValues()).toEqual({
    "Display Name": "Devra",
    Email: "devra@example.com",
    "API Endpoint": API_ORIGIN,
  });
  await expectSwitch(PUSH, true);
  await expectSwitch(AUTO, true);
}

describe("Settings on opening", () => {
  it("slides both knobs in from the left edge to the on position", async () => {
    await load("/reports");
    // Record from the moment the Settings entry is clicked.
    const entry = await s.driver.findElement(By.css(NAV("/settings")));
    const frames = (
      await sampleFramesAround<number[] | null>(
        s.driver,
        `const k = [...document.querySelectorAll('[role="switch"] > span')];
         const x = e => {
           const t = getComputedStyle(e).transform;
           return t === "none" ? 0 : new DOMMatrixReadOnly(t).e;
         };
         return k.length ? k.map(x) : null;`,
        800,
        "click",
        () => clickWhenStill(s.driver, entry),
      )
    )
      .map((f) => f.v)
      .filter((v): v is number[] => v !== null);
    expect(frames.length).toBeGreaterThan(3);
    expect(frames[0]).toHaveLength(2);
    for (const i of [0, 1]) {
      const xs = frames.map((f) => f[i]);
      // Starts at (or just past) the left edge, not at its resting offset.
      expect(xs[0]).toBeLessThan(12);
      // In flight on some frame (on its way or overshooting), then at rest.
      expect(xs.some((x) => x !== 0 && x !== 24)).toBe(true);
      expect(xs.at(-1)).toBe(24);
    }
  });

  it("shows the starting values with both tracks in bx-yellow", async () => {
    await load("/settings");
    await expectFresh();
  });

  it("draws the API endpoint field in the monospace family", async () => {
    await load("/settings");
    const f = await read<Record<string, string>>(
      s.driver,
      `const cs = q => getComputedStyle(document.querySelector(q));
       const api = cs(${JSON.stringify(FIELD("API Endpoint"))});
       const name = cs(${JSON.stringify(FIELD("Display Name"))});
       return { api: api.fontFamily.split(",")[0].trim(), apiSize: api.fontSize,
                name: name.fontFamily.split(",")[0].trim(), nameSize: name.fontSize };`,
    );
    expect(f).toEqual({
      api: "ui-monospace",
      apiSize: "14px",
      name: "-apple-system",
      nameSize: "16px",
    });
  });

  it("lays the column out at most 42rem wide with three equal appearance tiles", async () => {
    await load("/settings");
    const got = await read<Record<string, unknown>>(
      s.driver,
      `const col = document.querySelector("h1").closest(".flex-col");
       const tiles = [...document.querySelectorAll("button[role=radio]")];
       return {
         column: col.getBoundingClientRect().width,
         tiles: tiles.map(t => [t.textContent, Math.round(t.getBoundingClientRect().width),
           getComputedStyle(t).opacity, getComputedStyle(t).borderTopWidth,
           getComputedStyle(t).borderTopColor]),
       };`,
    );
    expect(got.column).toBe(672);
    const tiles = got.tiles as [string, number, string, string, string][];
    expect(tiles.map((t) => t[0])).toEqual(["Dark", "Light", "System"]);
    expect(new Set(tiles.map((t) => t[1])).size).toBe(1);
    expect(tiles.map((t) => t.slice(2))).toEqual([
      ["1", "2px", YELLOW],
      ["0.5", "1px", "rgb(39, 39, 42)"],
      ["0.5", "1px", "rgb(39, 39, 42)"],
    ]);
  });
});

describe("Settings while shown", () => {
  beforeEach(async () => {
    await load("/settings");
  });

  it("turns one switch off and on again, leaving the other on", async () => {
    await s.driver.findElement(By.css(SWITCH(PUSH))).click();
    await expectSwitch(PUSH, false);
    await expectSwitch(AUTO, true);
    await s.driver.findElement(By.css(SWITCH(PUSH))).click();
    await expectSwitch(PUSH, true);
    await expectSwitch(AUTO, true);
  });

  it("frames a focused field in bx-yellow at once", async () => {
    const api = FIELD("API Endpoint");
    await s.driver.findElement(By.css(api)).click();
    expect(await read(s.driver, readStyle(api, "border-top-color"))).toBe(
      YELLOW,
    );
    await s.driver.findElement(By.css(FIELD("Email"))).click();
    expect(await read(s.driver, readStyle(api, "border-top-color"))).toBe(
      "rgb(39, 39, 42)",
    );
  });

  it("keeps the edits when Save Changes and the appearance tiles are pressed", async () => {
    await load("/settings");
    const name = await s.driver.findElement(By.css(FIELD("Display Name")));
    await name.clear();
    await name.sendKeys("Ana");
    await s.driver.findElement(By.css(SWITCH(AUTO))).click();
    await s.driver.findElement(By.xpath("//button[.='Save Changes']")).click();
    for (const n of ["Light", "System"]) {
      await s.driver.findElement(By.xpath(`//button[.='${n}']`)).click();
    }
    expect((await fieldValues())["Display Name"]).toBe("Ana");
    await expectSwitch(AUTO, false);
    expect(
      await read(
        s.driver,
        `return [...document.querySelectorAll("button[role=radio]")].map(t => getComputedStyle(t).opacity)`,
      ),
    ).toEqual(["1", "0.5", "0.5"]);
    expect(await read(s.driver, "return location.pathname")).toBe("/settings");
  });
});

describe("Settings after leaving", () => {
  it("starts afresh after another screen and after a reload", async () => {
    await load("/settings");
    const name = await s.driver.findElement(By.css(FIELD("Display Name")));
    await name.clear();
    await name.sendKeys("Someone");
    await s.driver.findElement(By.css(SWITCH(PUSH))).click();
    await s.driver.findElement(By.css(SWITCH(AUTO))).click();
    await expectSwitch(AUTO, false);

    await clickWhenStill(
      s.driver,
      await s.driver.findElement(By.css(NAV("/reports"))),
    );
    await waitUntil(
      s.driver,
      "return document.querySelector('h1').textContent === 'Reports'",
    );
    await clickWhenStill(
      s.driver,
      await s.driver.findElement(By.css(NAV("/settings"))),
    );
    await waitUntil(
      s.driver,
      "return document.querySelector('h1').textContent === 'Settings'",
    );
    await expectFresh();

    await s.driver.findElement(By.css(SWITCH(PUSH))).click();
    await s.driver.findElement(By.xpath("//button[.='Save Changes']")).click();
    await s.driver.navigate().refresh();
    await waitUntil(
      s.driver,
      "return !!document.querySelector('[role=switch]')",
      5000,
    );
    await expectFresh();
  });
});
