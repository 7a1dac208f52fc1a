/*
 * A WebKitWebDriver session on the test build of the real binary with an
 * environment of the test's choosing (an empty HOME, a stand-in default
 * browser), which the shared session cannot give.
 */
import { spawn, type ChildProcess } from "node:child_process";
import { createServer } from "node:net";
import { Builder, type WebDriver } from "selenium-webdriver";

export interface HostSession {
  driver: WebDriver;
  /** Absolute URL of an app path such as "/items". */
  url(path: string): string;
  quit(): Promise<void>;
}

const BASE_URL = (process.env.SORTIVO_E2E_BASE_URL ?? "").replace(/\/$/, "");

export async function startHostSession(
  env: Record<string, string> = {},
): Promise<HostSession> {
  const binary = process.env.SORTIVO_E2E_WEBKIT_BINARY;
  if (!binary) throw new Error("SORTIVO_E2E_WEBKIT_BINARY is not set");
  const port = await freePort();
  const server: ChildProcess = spawn(
    "/usr/bin/WebKitWebDriver",
    [`--port=${port}`],
    { stdio: "ignore", env: { ...process.env, ...env } },
  );
  const serverUrl = `http://127.0.0.1:${port}`;
  await waitForDriver(serverUrl);
  const caps: Record<string, unknown> = {
    "webkitgtk:browserOptions": { binary, args: ["--automation"] },
  };
  if (process.env.SORTIVO_E2E_WEBKIT_BROWSER) {
    caps.browserName = process.env.SORTIVO_E2E_WEBKIT_BROWSER;
  }
  let driver: WebDriver;
  try {
    driver = await new Builder()
      .usingServer(serverUrl)
      .withCapabilities(caps)
      .build();
  } catch (e) {
    server.kill();
    throw e;
  }
  return {
    driver,
    url: (path) => BASE_URL + path,
    async quit() {
      try {
        await driver.quit();
      } finally {
        server.kill();
      }
    },
  };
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

async function waitForDriver(url: string): Promise<void> {
  for (let i = 0; i < 100; i++) {
    try {
      if ((await fetch(`${url}/status`)).ok) return;
    } catch {
      // not listening yet
    }
    await new Promise((r) => setTimeout(r, 100));
  }
  throw new Error(`WebKitWebDriver did not start at ${url}`);
}
