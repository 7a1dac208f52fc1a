// The window stays the app's whatever the page asks for: navigation away,
// new windows, downloads, permissions; and its viewport. Runs against the
// real binary only. (A killed web process ends WebKit's automation session,
// so the page's return is a process test: shell/tests/recovery_test.py.)
import {
  chmodSync,
  existsSync,
  mkdirSync,
  mkdtempSync,
  readdirSync,
  readFileSync,
  rmSync,
  writeFileSync,
} from "node:fs";
import { execFileSync } from "node:child_process";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { afterAll, beforeAll, describe, expect, it } from "vitest";
import { By, Key } from "selenium-webdriver";
import { ENGINE } from "./support/session";
import { load, sleep, waitUntil } from "./support/page";
import { startHostSession, type HostSession } from "./support/host-process";

/** A HOME with no files and a stand-in default browser that notes its URLs. */
function emptyHome() {
  const home = mkdtempSync(join(tmpdir(), "sortivo-home-"));
  const opened = join(home, "..", `${home.split("/").pop()}-opened.txt`);
  const apps = join(home, ".local/share/applications");
  mkdirSync(apps, { recursive: true });
  mkdirSync(join(home, ".config"), { recursive: true });
  const script = join(home, "..", `${home.split("/").pop()}-browser`);
  writeFileSync(script, `#!/bin/sh\nprintf '%s\\n' "$1" >> '${opened}'\n`);
  chmodSync(script, 0o755);
  writeFileSync(
    join(apps, "stand-in-browser.desktop"),
    `[Desktop Entry]\nType=Application\nName=Stand-in browser\nExec=${script} %u\n` +
      "MimeType=x-scheme-handler/http;x-scheme-handler/https;\n",
  );
  writeFileSync(
    join(home, ".config/mimeapps.list"),
    "[Default Applications]\nx-scheme-handler/http=stand-in-browser.desktop\n" +
      "x-scheme-handler/https=stand-in-browser.desktop\n",
  );
  return {
    home,
    env: {
      HOME: home,
      XDG_CONFIG_HOME: join(home, ".config"),
      XDG_DATA_HOME: join(home, ".local/share"),
      XDG_CACHE_HOME: join(home, ".cache"),
    },
    opened: () =>
      existsSync(opened) ? readFileSync(opened, "utf8").split("\n") : [],
    async remove() {
      // The engine's processes may still be writing their caches as they end.
      for (let i = 0; ; i++) {
        try {
          rmSync(home, { recursive: true, force: true });
          break;
        } catch (e) {
          if (i === 40) throw e;
          await sleep(250);
        }
      }
      rmSync(opened, { force: true });
      rmSync(script, { force: true });
    },
  };
}

/** Every regular file under dir, relative. */
function filesUnder(dir: string): string[] {
  return readdirSync(dir, { recursive: true, withFileTypes: true })
    .filter((e) => e.isFile())
    .map((e) => join(e.parentPath, e.name).slice(dir.length + 1));
}

const APP_SHOWN = `return document.readyState === "complete" &&
  document.querySelector("#root nav") !== null`;

describe.skipIf(ENGINE !== "webkit")("the window stays the app's", () => {
  let s: HostSession;
  let home: ReturnType<typeof emptyHome>;

  beforeAll(async () => {
    home = emptyHome();
    s = await startHostSession(home.env);
  });
  afterAll(async () => {
    await s?.quit();
    await home?.remove();
  });

  const where = () =>
    s.driver.executeScript<string>("return location.href").catch(() => "");

  it("opens at a 1280 x 800 viewport that stops at 900 x 600", async () => {
    await load(s.driver, s.url("/"));
    expect(
      await s.driver.executeScript("return [innerWidth, innerHeight]"),
    ).toEqual([1280, 800]);
    const win = s.driver.manage().window();
    await win.setRect({ width: 400, height: 300 });
    await sleep(500);
    expect(
      await s.driver.executeScript("return [innerWidth, innerHeight]"),
    ).toEqual([900, 600]);
    await win.setRect({ width: 1400, height: 900 });
    await waitUntil(s.driver, "return innerWidth > 900", 3000, "regrowth");
  });

  it("refuses every navigation away from its origin", async () => {
    const cases = [
      "https://example.org/",
      "http://127.0.0.1:9/",
      "file:///etc/hostname",
      "data:text/html,<h1>elsewhere</h1>",
      "about:blank",
    ];
    for (const target of cases) {
      await load(s.driver, s.url("/items"));
      await s.driver.executeScript("location.href = arguments[0]", target);
      await sleep(1000);
      expect(await where(), target).toBe(s.url("/items"));
      await waitUntil(s.driver, APP_SHOWN, 3000, `app still shown (${target})`);
    }
    // The page's own full loads still work (the scan flow relies on them).
    await s.driver.executeScript("location.href = '/grade?bxid=BX-1'");
    await waitUntil(
      s.driver,
      `return location.pathname === "/grade" && document.readyState === "complete"`,
      5000,
      "a load on the app's own origin",
    );
    expect(home.opened().filter(Boolean)).toEqual([]);
  });

  it("opens no new window", async () => {
    await load(s.driver, s.url("/"));
    const opened = await s.driver.executeScript(`
      const a = document.createElement("a");
      a.href = "/settings"; a.target = "_blank"; a.textContent = "x";
      document.body.append(a); a.click(); a.remove();
      return window.open("/items") === null && window.open("https://example.org/") === null;`);
    expect(opened).toBe(true);
    await sleep(1000);
    expect(await s.driver.getAllWindowHandles()).toHaveLength(1);
    expect(await where()).toBe(s.url("/"));
  });

  it("sends a link the user activates to the default browser", async () => {
    await load(s.driver, s.url("/"));
    const link = await s.driver.executeScript<
      import("selenium-webdriver").WebElement
    >(`
      const a = document.createElement("a");
      a.href = "https://example.org/clicked"; a.textContent = "an outside link";
      a.style = "position:fixed;top:300px;left:400px;z-index:99;padding:20px;background:#fff";
      document.body.append(a); return a;`);
    await link.click();
    await s.driver.executeScript(`
      const a = document.createElement("a");
      a.id = "by-key"; a.href = "https://example.org/entered"; a.textContent = "by key";
      a.style = "position:fixed;top:400px;left:400px;z-index:99";
      document.body.append(a);`);
    await s.driver.findElement(By.id("by-key")).sendKeys(Key.ENTER);
    for (let i = 0; i < 50 && home.opened().length < 3; i++) await sleep(100);
    expect(home.opened().filter(Boolean)).toEqual([
      "https://example.org/clicked",
      "https://example.org/entered",
    ]);
    expect(await where()).toBe(s.url("/"));
  });

  it("writes no file for a download the page starts", async () => {
    await load(s.driver, s.url("/"));
    const before = new Set(filesUnder(home.home));
    await s.driver.executeScript(`
      const a = document.createElement("a");
      a.href = URL.createObjectURL(new Blob(["graded"], { type: "text/plain" }));
      a.download = "sortivo-download-probe.txt";
      document.body.append(a); a.click(); a.remove();`);
    await sleep(2000);
    const written = filesUnder(home.home).filter(
      (f) => !before.has(f) && !/^\.(cache|local\/share)\//.test(f),
    );
    expect(written).toEqual([]);
    expect(
      filesUnder(home.home).filter((f) => f.includes("download-probe")),
    ).toEqual([]);
    expect(await where()).toBe(s.url("/"));
  });

  it("denies permission requests at once", async () => {
    await load(s.driver, s.url("/"));
    await s.driver.manage().setTimeouts({ script: 5000 });
    const answers = await s.driver.executeAsyncScript<Record<string, string>>(`
      const done = arguments[arguments.length - 1];
      const settle = (p) => p.then((v) => String(v), (e) => "error " + (e && (e.name || e.code || e)));
      const geo = () => new Promise((ok) => navigator.geolocation.getCurrentPosition(
        () => ok("granted"), (e) => ok("error " + e.code)));
      const query = (name) => navigator.permissions
        ? settle(navigator.permissions.query({ name }).then((s) => s.state))
        : Promise.resolve("no permissions API");
      Promise.all([
        geo(),
        typeof Notification === "undefined" ? "no Notification"
          : settle(Notification.requestPermission()),
        navigator.mediaDevices ? settle(navigator.mediaDevices.getUserMedia({ video: true }))
          : "no mediaDevices",
        query("geolocation"), query("notifications"), query("camera"),
        navigator.clipboard ? settle(navigator.clipboard.readText()) : "no clipboard",
      ]).then(([geolocation, notification, camera, qGeo, qNote, qCam, clipboard]) =>
        done({ geolocation, notification, camera, qGeo, qNote, qCam, clipboard }));`);
    expect(answers).toMatchObject({
      geolocation: "error 1", // PERMISSION_DENIED
      notification: "denied",
      camera: "no mediaDevices", // the capture API is off
      qGeo: "denied",
      clipboard: "error NotAllowedError",
    });
    // The host answers every state query "denied"; WebKit reports
    // notifications and camera to the page as "prompt" all the same.
    expect([answers.qNote, answers.qCam]).not.toContain("granted");
  });

  it("keeps Full Screen in step when the page leaves full screen", async () => {
    await load(s.driver, s.url("/"));
    // This session's window: the newest binary's, not one that an earlier
    // session is still closing.
    const pid = execFileSync("pgrep", ["-n", "-f", "sortivo-automation"], {
      encoding: "utf8",
    }).trim();
    const window = execFileSync(
      "xdotool",
      [
        "search",
        "--onlyvisible",
        "--pid",
        pid,
        "--name",
        "^Sortivo [|] Wexworks$",
      ],
      { encoding: "utf8" },
    ).split("\n")[0];
    const fullscreen = () =>
      execFileSync("xprop", ["-id", window, "_NET_WM_STATE"], {
        encoding: "utf8",
      }).includes("_NET_WM_STATE_FULLSCREEN");
    const until = async (wanted: boolean, what: string) => {
      for (let i = 0; i < 50 && fullscreen() !== wanted; i++) await sleep(100);
      expect(fullscreen(), what).toBe(wanted);
    };
    const button = await s.driver.executeScript<
      import("selenium-webdriver").WebElement
    >(`
      const b = document.createElement("button");
      b.textContent = "full screen";
      b.style = "position:fixed;top:300px;left:400px;z-index:99;padding:20px";
      b.addEventListener("click", () => document.documentElement.requestFullscreen());
      document.body.append(b); return b;`);
    // F11 leaves, each time: the item knew the page had put the window in
    // full screen (twice, so no state left from before can pass it).
    for (const round of [1, 2]) {
      await button.click(); // a user gesture, as the page needs
      await until(true, `the page's request ${round}`);
      execFileSync("xdotool", [
        "windowactivate",
        "--sync",
        window,
        "key",
        "F11",
      ]);
      await until(false, `F11 after the page's request ${round}`);
    }
    await button.click();
    await until(true, "the page's third request");
    await s.driver.executeScript("document.exitFullscreen()");
    await until(false, "the page leaving");
    // And F11 enters again: the item knew the page had left.
    execFileSync("xdotool", ["key", "F11"]);
    await until(true, "F11 after the page left");
    execFileSync("xdotool", ["key", "F11"]);
    await until(false, "F11 again");
  });
});
