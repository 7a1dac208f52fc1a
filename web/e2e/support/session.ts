/*
 * The one place that knows which engine drives the tests. Everything else
 * talks W3C WebDriver through the Session below.
 *
 * Environment (set by e2e/run.mjs, or by whoever runs the suite):
 *   SORTIVO_E2E_ENGINE     chromium (default) | webkit
 *   SORTIVO_E2E_BASE_URL   origin the app is served from, no trailing slash
 *   SORTIVO_E2E_GALLERY_URL  origin of the widget gallery fixture (chromium)
 * webkit only:
 *   SORTIVO_E2E_WEBKIT_BINARY   absolute path of the browser binary to drive
 *   SORTIVO_E2E_WEBKIT_BROWSER  browserName it reports (optional)
 *   SORTIVO_E2E_WEBKIT_ARGS     JSON array of its arguments (default ["--automation"])
 *   SORTIVO_E2E_CONSOLE_FILE    file the binary writes console lines to
 */
import { spawn, type ChildProcess } from "node:child_process";
import {
  closeSync,
  mkdtempSync,
  openSync,
  readFileSync,
  rmSync,
  statSync,
} from "node:fs";
import { createServer } from "node:net";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { Builder, logging, type WebDriver } from "selenium-webdriver";
import * as chrome from "selenium-webdriver/chrome.js";

export type Engine = "chromium" | "webkit";

export const ENGINE: Engine =
  process.env.SORTIVO_E2E_ENGINE === "webkit" ? "webkit" : "chromium";

export const BASE_URL = (process.env.SORTIVO_E2E_BASE_URL ?? "").replace(
  /\/$/,
  "",
);
export const GALLERY_URL = (process.env.SORTIVO_E2E_GALLERY_URL ?? "").replace(
  /\/$/,
  "",
);

/**
 * What a test needs from its environment. "narrow": windows below 48rem,
 * which the app's own window never allows, so Chromium only. "gallery": the
 * widget fixture page, which only the loopback server provides.
 */
export type Need = "narrow" | "gallery";

export function supports(need: Need): boolean {
  if (need === "narrow") return ENGINE === "chromium";
  return ENGINE === "chromium" && GALLERY_URL !== "";
}

export interface ConsoleLine {
  level: string;
  text: string;
}

export interface Session {
  driver: WebDriver;
  engine: Engine;
  /** Absolute URL of an app path such as "/grade?bxid=1". */
  url(path: string): string;
  /** Console lines written since the previous call (or session start). */
  consoleLines(): Promise<ConsoleLine[]>;
  quit(): Promise<void>;
}

export const WIDE = { width: 1280, height: 800 };

export async function startSession(): Promise<Session> {
  if (!BASE_URL) throw new Error("SORTIVO_E2E_BASE_URL is not set");
  return ENGINE === "webkit" ? startWebKit() : startChromium();
}

const CHROMIUM_FLAGS = [
  "--headless",
  "--no-sandbox",
  "--disable-gpu",
  "--disable-background-networking",
  "--disable-component-update",
  "--no-first-run",
];

async function startChromium(): Promise<Session> {
  const profile = mkdtempSync(join(tmpdir(), "sortivo-e2e-profile-"));
  const options = new chrome.Options();
  options.setBinaryPath("/usr/bin/chromium");
  options.addArguments(
    ...CHROMIUM_FLAGS,
    `--user-data-dir=${profile}`,
    `--window-size=${WIDE.width},${WIDE.height}`,
    // Headless reports no hover-capable pointer; the app runs on desktops
    // with a mouse, so say so (hover: hover, pointer: fine).
    "--blink-settings=primaryHoverType=2,availableHoverTypes=2,primaryPointerType=4,availablePointerTypes=4",
  );
  const prefs = new logging.Preferences();
  prefs.setLevel(logging.Type.BROWSER, logging.Level.ALL);
  options.setLoggingPrefs(prefs);
  const service = new chrome.ServiceBuilder("/usr/bin/chromedriver");
  const driver = await new Builder()
    .forBrowser("chrome")
    .setChromeOptions(options)
    .setChromeService(service)
    .build();
  return {
    driver,
    engine: "chromium",
    url: (path) => BASE_URL + path,
    async consoleLines() {
      const entries = await driver.manage().logs().get(logging.Type.BROWSER);
      return entries.map((e) => ({
        level: e.level.name,
        text: chromiumMessageText(e.message),
      }));
    },
    async quit() {
      await driver.quit();
      rmSync(profile, { recursive: true, force: true });
    },
  };
}

/**
 * Chromium reports console lines as `<script url> <line:col> <args>` with a
 * string argument in JSON quotes; keep just the text that was logged.
 */
export function chromiumMessageText(message: string): string {
  const m = /^\S+ \d+:\d+ (.*)$/s.exec(message);
  const rest = m ? m[1] : message;
  if (rest.startsWith('"')) {
    try {
      return JSON.parse(rest) as string;
    } catch {
      // Several arguments: leave them as they are.
    }
  }
  return rest;
}

async function freePort(): Promise<number> {
  return new Promise((resolve, reject) => {
    const srv = createServer();
    srv.once("error", reject);
    srv.listen(0, "127.0.0.1", () => {
      const { port } = srv.address() as { port: number };
      srv.close(() => resolve(port));
    });
  });
}

/**
 * WebKitWebDriver on a free port driving the binary with args; its output
 * streams go to stdio, its environment (which the binary inherits) is env.
 * stop() ends the driver after the session has quit.
 */
export async function driveWebKit(
  binary: string,
  args: string[],
  stdio: "ignore" | number,
  env: NodeJS.ProcessEnv = process.env,
): Promise<{ driver: WebDriver; stop(): void }> {
  const port = await freePort();
  const server: ChildProcess = spawn(
    "/usr/bin/WebKitWebDriver",
    [`--port=${port}`],
    { stdio: ["ignore", stdio, stdio], env },
  );
  const serverUrl = `http://127.0.0.1:${port}`;
  await waitForDriver(serverUrl);

  const caps: Record<string, unknown> = {
    "webkitgtk:browserOptions": { binary, args },
  };
  if (process.env.SORTIVO_E2E_WEBKIT_BROWSER) {
    caps.browserName = process.env.SORTIVO_E2E_WEBKIT_BROWSER;
  }
  try {
    const driver = await new Builder()
      .usingServer(serverUrl)
      .withCapabilities(caps)
      .build();
    return { driver, stop: () => server.kill() };
  } catch (e) {
    server.kill();
    throw e;
  }
}

async function startWebKit(): Promise<Session> {
  const binary = process.env.SORTIVO_E2E_WEBKIT_BINARY;
  if (!binary) throw new Error("SORTIVO_E2E_WEBKIT_BINARY is not set");
  const args: string[] = JSON.parse(
    process.env.SORTIVO_E2E_WEBKIT_ARGS ?? '["--automation"]',
  );
  const consoleFile = process.env.SORTIVO_E2E_CONSOLE_FILE;

  // The binary inherits the driver's output streams and writes the page's
  // console lines there ("CONSOLE LOG text").
  const sink = consoleFile ? openSync(consoleFile, "a") : "ignore";
  let started: Awaited<ReturnType<typeof driveWebKit>>;
  try {
    started = await driveWebKit(binary, args, sink);
  } finally {
    if (typeof sink === "number") closeSync(sink);
  }
  const { driver, stop } = started;

  // Lines already in the file belong to earlier sessions.
  let offset = consoleFile ? fileSize(consoleFile) : 0;
  return {
    driver,
    engine: "webkit",
    url: (path) => BASE_URL + path,
    async consoleLines() {
      if (!consoleFile) throw new Error("SORTIVO_E2E_CONSOLE_FILE is not set");
      const all = readFileSync(consoleFile);
      const fresh = all.subarray(offset).toString("utf8");
      // Keep a trailing partial line for the next call.
      const end = fresh.lastIndexOf("\n") + 1;
      offset += Buffer.byteLength(fresh.slice(0, end));
      return fresh
        .slice(0, end)
        .split("\n")
        .map((line) => CONSOLE_LINE.exec(line))
        .filter((m) => m !== null)
        .map((m) => ({ level: m[1], text: m[2] }));
    },
    async quit() {
      try {
        await driver.quit();
      } finally {
        stop();
      }
    },
  };
}

/** How WebKitGTK prints a console message: "source:line:col: CONSOLE LOG text". */
const CONSOLE_LINE = /(?:^|: )CONSOLE (\w+) (.*)$/;

function fileSize(path: string): number {
  try {
    return statSync(path).size;
  } catch {
    return 0;
  }
}

async function waitForDriver(url: string): Promise<void> {
  for (let i = 0; i < 100; i++) {
    try {
      const res = await fetch(`${url}/status`);
      if (res.ok) return;
    } catch {
      // not listening yet
    }
    await new Promise((r) => setTimeout(r, 100));
  }
  throw new Error(`WebKitWebDriver did not start at ${url}`);
}
