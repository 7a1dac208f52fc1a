/*
 * A WebKitWebDriver session on the test build of the real binary with an
 * environment of the test's choosing (an empty HOME, a stand-in default
 * browser), which the shared session cannot give.
 */
import type { WebDriver } from "selenium-webdriver";
import { BASE_URL, driveWebKit } from "./session";

export interface HostSession {
  driver: WebDriver;
  /** Absolute URL of an app path such as "/items". */
  url(path: string): string;
  quit(): Promise<void>;
}

export async function startHostSession(
  env: Record<string, string> = {},
): Promise<HostSession> {
  const binary = process.env.SORTIVO_E2E_WEBKIT_BINARY;
  if (!binary) throw new Error("SORTIVO_E2E_WEBKIT_BINARY is not set");
  const { driver, stop } = await driveWebKit(
    binary,
    ["--automation"],
    "ignore",
    {
      ...process.env,
      ...env,
    },
  );
  return {
    driver,
    url: (path) => BASE_URL + path,
    async quit() {
      try {
        await driver.quit();
      } finally {
        stop();
      }
    },
  };
}
