// What only the real host answers: its serving rules on the private origin
// and the effect of its content security policy. Runs against the binary.
import { readFileSync } from "node:fs";
import { afterAll, beforeAll, describe, expect, it } from "vitest";
import { By, Key, until } from "selenium-webdriver";
import { ENGINE, startSession, type Session } from "./support/session";
import {
  clickWhenStill,
  markDocument,
  waitForNewDocument,
  waitUntil,
} from "./support/page";

const API_ORIGIN = readFileSync(
  new URL("../../shell/src/config/api-origin.txt", import.meta.url),
  "utf8",
).trim();

interface Answer {
  status: number;
  type: string | null;
  csp: string | null;
  acao: string | null;
  size: number;
  head: string;
  sha256: string;
}

describe.skipIf(ENGINE !== "webkit")("the host", () => {
  let s: Session;

  beforeAll(async () => {
    s = await startSession();
    await s.driver.get(s.url("/"));
    await waitUntil(
      s.driver,
      "return document.readyState === 'complete'",
      10000,
      "page load",
    );
  });
  afterAll(async () => {
    await s?.quit();
  });

  /** Fetches url from inside the page and describes the answer. */
  const fetchInPage = (url: string) =>
    s.driver.executeAsyncScript<Answer>(
      `const done = arguments[arguments.length - 1];
       (async () => {
         const r = await fetch(arguments[0]);
         const bytes = new Uint8Array(await r.arrayBuffer());
         const digest = new Uint8Array(await crypto.subtle.digest("SHA-256", bytes));
         return {
           status: r.status,
           type: r.headers.get("content-type"),
           csp: r.headers.get("content-security-policy"),
           acao: r.headers.get("access-control-allow-origin"),
           size: bytes.length,
           head: new TextDecoder().decode(bytes.slice(0, 16)),
           sha256: btoa(String.fromCharCode(...digest)),
         };
       })().then(done, (e) => done({ status: -1, type: String(e) }));`,
      url,
    );

  const scriptPath = () =>
    s.driver.executeScript<string>(
      "return new URL(document.querySelector('script[type=module]').src).pathname",
    );

  it("serves the page for every path that names no file", async () => {
    const page = await fetchInPage("/");
    expect(page).toMatchObject({
      status: 200,
      type: "text/html",
      acao: "sortivo://localhost",
    });
    expect(page.head).toBe("<!doctype html>\n");
    for (const path of [
      "/grade?bxid=BX-2026-00147",
      "/assets/",
      "/Index.html",
      "/index",
      "/logout",
      "/assets/missing.js",
      "/grade/extra#frag",
    ]) {
      const answer = await fetchInPage(path);
      expect(answer, path).toMatchObject({
        status: 200,
        type: "text/html",
        sha256: page.sha256,
      });
      expect(answer.csp, path).not.toBeNull();
    }
  });

  it("serves the stored files by their names, without a policy", async () => {
    const script = await scriptPath();
    const cases: [string, string, string][] = [
      [script, script + "?v=2", "text/javascript"],
      ["/logo-s.jpg", "/logo-s.jpg#top", "image/jpeg"],
      ["/logo-s.jpg", "/logo%2Ds.jpg", "image/jpeg"],
      ["/logo-s.jpg", "sortivo://localhost//logo-s.jpg", "image/jpeg"],
    ];
    for (const [plain, variant, type] of cases) {
      const a = await fetchInPage(plain);
      const b = await fetchInPage(variant);
      expect(b, variant).toMatchObject({
        status: 200,
        type,
        csp: null,
        sha256: a.sha256,
      });
    }
    const logo = await fetchInPage("/logo-s.jpg");
    expect(logo.head.charCodeAt(0)).toBe(0xfffd); // JPEG's 0xFF, not UTF-8
    expect(logo.size).toBeGreaterThan(1000);
  });

  it("puts the script bundle's hash into the page's policy", async () => {
    const script = await fetchInPage(await scriptPath());
    const page = await fetchInPage("/");
    expect(page.csp).toBe(
      `default-src 'self'; connect-src 'self' ${API_ORIGIN}; img-src 'self' data: https:; ` +
        `style-src 'self' 'unsafe-inline'; script-src 'self' 'unsafe-inline' 'sha256-${script.sha256}'`,
    );
  });

  /** Runs body in the page and collects policy violations for a moment. */
  const withViolations = (body: string) =>
    s.driver.executeAsyncScript<{ result: unknown; blocked: string[] }>(
      `const done = arguments[arguments.length - 1];
       const blocked = [];
       const seen = (e) => blocked.push(e.violatedDirective + " " + e.blockedURI);
       document.addEventListener("securitypolicyviolation", seen);
       (async () => { ${body} })()
         .catch((e) => "error: " + e)
         .then((result) => setTimeout(() => {
           document.removeEventListener("securitypolicyviolation", seen);
           done({ result, blocked });
         }, 500));`,
    );

  it("refuses connections to foreign origins but not to the API origin", async () => {
    const foreign = await withViolations(
      `await fetch("https://example.org/data"); return "fetched";`,
    );
    expect(String(foreign.result)).toMatch(/^error: /);
    expect(foreign.blocked.join()).toMatch(
      /connect-src https:\/\/example\.org/,
    );

    const api = await withViolations(
      `await fetch(${JSON.stringify(API_ORIGIN + "/health")}); return "fetched";`,
    );
    // No network here, so the request may fail, but not by the policy.
    expect(api.blocked).toEqual([]);
  });

  it("shows data-URL images and runs no injected script", async () => {
    const image = await withViolations(
      `const img = new Image();
       img.src = "data:image/gif;base64,R0lGODlhAQABAIAAAP///wAAACwAAAAAAQABAAACAkQBADs=";
       await img.decode();
       return img.naturalWidth;`,
    );
    expect(image).toEqual({ result: 1, blocked: [] });

    const inline = await withViolations(
      `const el = document.createElement("script");
       el.textContent = "window.__injected = true";
       document.body.append(el);
       const remote = document.createElement("script");
       remote.src = "https://example.org/x.js";
       document.body.append(remote);
       return window.__injected === true;`,
    );
    expect(inline.result).toBe(false);
    expect(inline.blocked.join("|")).toMatch(/script-src/);
    expect(inline.blocked.join("|")).toMatch(/https:\/\/example\.org\/x\.js/);
  });

  it("runs scan to saved grade, the record reaching the console output", async () => {
    await s.driver.get(s.url("/scan"));
    const scan = await s.driver.wait(
      until.elementLocated(By.css('[data-testid="scan-field"]')),
      10000,
    );
    await s.consoleLines(); // forget earlier lines
    await markDocument(s.driver);
    await scan.sendKeys("BX-2026-00147", Key.ENTER);
    // A full page load served by the host.
    await waitForNewDocument(s.driver, 10000);
    await waitUntil(
      s.driver,
      `return location.pathname === "/grade" &&
         document.querySelector('#grade-lookup')?.value === "BX-2026-00147"`,
      10000,
      "grade screen with the scanned BXID",
    );
    // The page load collapses the sidebar, moving the buttons: WebKit's
    // driver clicks by position, so wait until they stand still.
    await waitUntil(
      s.driver,
      `return document.querySelector('[data-sidebar="desktop"]').getBoundingClientRect().width === 70`,
      5000,
      "the sidebar's collapse",
    );
    const click = async (by: By) =>
      clickWhenStill(s.driver, await s.driver.findElement(by));
    const button = (text: string) =>
      By.xpath(`//button[normalize-space()="${text}"]`);
    await click(button("Lookup"));
    await s.driver.wait(
      until.elementLocated(By.css('[data-testid="item-bxid"]')),
      5000,
    );
    await click(By.css('[data-criterion="screen"] button'));
    await click(By.css('[data-grade="B+"]'));
    await click(button("Save Grade"));

    let logged: string[] = [];
    for (let i = 0; i < 50 && logged.length === 0; i++) {
      logged = (await s.consoleLines())
        .filter((l) => l.level === "LOG")
        .map((l) => l.text);
      await new Promise((r) => setTimeout(r, 100));
    }
    // The binary prints an object argument as "[object Object]".
    expect(logged).toEqual(["[object Object]"]);
    expect(
      await s.driver.executeScript(
        `return document.querySelector('[data-testid="item-card"]')`,
      ),
    ).toBeNull();
  });
});
