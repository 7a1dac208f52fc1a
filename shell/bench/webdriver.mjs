// A WebKitWebDriver on a free loopback port, spoken to with raw W3C
// WebDriver calls (no client library between the benchmark and the engine).

import { spawn } from "node:child_process";
import { createServer } from "node:net";

const freePort = () =>
  new Promise((resolve) => {
    const s = createServer().listen(0, "127.0.0.1", () => {
      const { port } = s.address();
      s.close(() => resolve(port));
    });
  });

/**
 * Starts the driver (with env, if given, passed on to the browsers it
 * launches) and waits until it answers. Returns call(method, path, body),
 * which resolves with the answer's value, and kill().
 */
export async function startDriver(env = process.env) {
  const port = await freePort();
  const driver = spawn("WebKitWebDriver", [`--port=${port}`], { stdio: "ignore", env });
  const base = `http://127.0.0.1:${port}`;
  const call = async (method, path, body) => {
    const res = await fetch(base + path, {
      method,
      headers: { "content-type": "application/json" },
      body: body === undefined ? undefined : JSON.stringify(body),
    });
    const json = await res.json();
    if (!res.ok) throw new Error(`${method} ${path}: ${JSON.stringify(json.value)}`);
    return json.value;
  };
  for (let i = 0; ; i++) {
    try {
      await call("GET", "/status");
      break;
    } catch (e) {
      if (i >= 100) {
        driver.kill();
        throw new Error(`WebKitWebDriver did not start: ${e.message}`);
      }
      await new Promise((r) => setTimeout(r, 100));
    }
  }
  return { call, kill: () => driver.kill() };
}
