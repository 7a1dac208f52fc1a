/*
 * The real binary as a set of processes: a WebKitWebDriver session on the
 * test build with an environment of the test's choosing (an empty HOME, a
 * stand-in default browser), and the processes below it, so a test can kill
 * the web process the way a crash or the out-of-memory killer would.
 */
import { spawn, type ChildProcess } from "node:child_process";
import { readdirSync, readFileSync, readlinkSync } from "node:fs";
import { createServer } from "node:net";
import { Builder, type WebDriver } from "selenium-webdriver";

export interface HostSession {
  driver: WebDriver;
  /** Absolute URL of an app path such as "/items". */
  url(path: string): string;
  /** Process id of the binary under the driver. */
  appPid(): number;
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
    appPid() {
      const pid = descendants(server.pid!).find((p) => exe(p) === binary);
      if (pid === undefined) throw new Error(`no ${binary} below the driver`);
      return pid;
    },
    async quit() {
      try {
        await driver.quit();
      } finally {
        server.kill();
      }
    },
  };
}

/** Ids of every process below pid, from /proc. */
export function descendants(pid: number): number[] {
  const children = new Map<number, number[]>();
  for (const d of readdirSync("/proc")) {
    if (!/^\d+$/.test(d)) continue;
    try {
      const stat = readFileSync(`/proc/${d}/stat`, "utf8");
      const ppid = Number(stat.slice(stat.lastIndexOf(")") + 2).split(" ")[1]);
      children.set(ppid, [...(children.get(ppid) ?? []), Number(d)]);
    } catch {
      // gone meanwhile
    }
  }
  const out: number[] = [];
  const walk = (p: number) =>
    (children.get(p) ?? []).forEach((c) => {
      out.push(c);
      walk(c);
    });
  walk(pid);
  return out;
}

function exe(pid: number): string {
  try {
    return readlinkSync(`/proc/${pid}/exe`);
  } catch {
    return "";
  }
}

/** The WebKit web processes (the page's renderers) below pid. */
export function webProcesses(pid: number): number[] {
  return descendants(pid).filter((p) => {
    try {
      return readFileSync(`/proc/${p}/comm`, "utf8").startsWith(
        "WebKitWebProces",
      );
    } catch {
      return false;
    }
  });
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
