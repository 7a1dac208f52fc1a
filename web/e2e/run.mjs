#!/usr/bin/env node
// Runs the browser suite. Serves the built ../dist on loopback the way the
// host does (every path that names no file gets the page), builds and serves
// the widget gallery fixture, then runs the tests against them.
//
//   npm run e2e [-- vitest args, e.g. a file filter]
//
// SORTIVO_E2E_BASE_URL set: test that origin instead of serving ../dist.
// SORTIVO_E2E_ENGINE=webkit: see e2e/support/session.ts for its settings.
import { spawn } from "node:child_process";
import {
  existsSync,
  mkdtempSync,
  readFileSync,
  rmSync,
  statSync,
} from "node:fs";
import { createServer } from "node:http";
import { tmpdir } from "node:os";
import { extname, join, normalize, resolve, sep } from "node:path";
import { fileURLToPath } from "node:url";

const here = fileURLToPath(new URL(".", import.meta.url));
const web = resolve(here, "..");
// SORTIVO_E2E_DIST: serve another build folder instead of ../dist.
const dist = resolve(web, process.env.SORTIVO_E2E_DIST ?? "../dist");

const MIME = {
  ".html": "text/html; charset=utf-8",
  ".js": "text/javascript; charset=utf-8",
  ".css": "text/css; charset=utf-8",
  ".jpg": "image/jpeg",
  ".png": "image/png",
  ".ico": "image/x-icon",
  ".svg": "image/svg+xml",
  ".json": "application/json",
};

/** Static files under `root`; anything that is not a file gets index.html. */
function serve(root) {
  const server = createServer((req, res) => {
    let path;
    try {
      path = decodeURIComponent(new URL(req.url ?? "/", "http://x").pathname);
    } catch {
      path = "/";
    }
    let file = normalize(join(root, path));
    if (!file.startsWith(root + sep) || !isFile(file)) {
      file = join(root, "index.html");
    }
    res.writeHead(200, {
      "content-type": MIME[extname(file)] ?? "application/octet-stream",
      "cache-control": "no-store",
    });
    res.end(readFileSync(file));
  });
  return new Promise((ok, fail) => {
    server.once("error", fail);
    server.listen(0, "127.0.0.1", () => {
      ok({ server, url: `http://127.0.0.1:${server.address().port}` });
    });
  });
}

function isFile(p) {
  try {
    return statSync(p).isFile();
  } catch {
    return false;
  }
}

const servers = [];
const env = { ...process.env, SE_OFFLINE: "true" };
let galleryOut;

try {
  if (!env.SORTIVO_E2E_BASE_URL) {
    if (!existsSync(join(dist, "index.html"))) {
      console.error(
        "e2e: ../dist/index.html is missing; run `npm run build` first",
      );
      process.exit(2);
    }
    const app = await serve(dist);
    servers.push(app.server);
    env.SORTIVO_E2E_BASE_URL = app.url;
  }

  // The gallery is served on loopback, so only the browser we start uses it.
  const chromium = (env.SORTIVO_E2E_ENGINE ?? "chromium") === "chromium";
  if (chromium && !env.SORTIVO_E2E_GALLERY_URL) {
    galleryOut = mkdtempSync(join(tmpdir(), "sortivo-gallery-"));
    process.env.SORTIVO_GALLERY_OUT = galleryOut;
    const { build } = await import("vite");
    await build({
      configFile: join(here, "gallery/vite.config.ts"),
      logLevel: "warn",
    });
    const gallery = await serve(galleryOut);
    servers.push(gallery.server);
    env.SORTIVO_E2E_GALLERY_URL = gallery.url;
  }

  console.log(
    `e2e: engine ${env.SORTIVO_E2E_ENGINE ?? "chromium"}, app ${env.SORTIVO_E2E_BASE_URL}, gallery ${env.SORTIVO_E2E_GALLERY_URL ?? "none"}`,
  );

  const vitest = join(web, "node_modules/vitest/vitest.mjs");
  const child = spawn(
    process.execPath,
    [
      vitest,
      "run",
      "--config",
      join(here, "vitest.config.ts"),
      ...process.argv.slice(2),
    ],
    { cwd: web, env, stdio: "inherit" },
  );
  const code = await new Promise((ok) => {
    child.on("exit", (c, signal) => ok(c ?? (signal ? 1 : 0)));
  });
  process.exitCode = code;
} finally {
  for (const s of servers) s.close();
  if (galleryOut) rmSync(galleryOut, { recursive: true, force: true });
}
